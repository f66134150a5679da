// Writes a benchmark design into a directory and prints its design file:
//   tnw_make_design DIR chain ADDERS [nowires]
//   tnw_make_design DIR adder ROWS COLS
//   tnw_make_design DIR user ROWS COLS
//   tnw_make_design DIR for ITERATIONS
//   tnw_make_design DIR counter ITERATIONS
//   tnw_make_design DIR feedback ROWS COLS

#include "DesignGen.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace {

int Make(int argc, char** argv) {
    using namespace tnw::bench;
    const std::string kind = argc > 2 ? argv[2] : "";
    if (argc >= 4 && kind == "chain") {
        const bool wires = !(argc > 4 && std::string(argv[4]) == "nowires");
        std::cout << WriteAdderChain(argv[1], std::atoi(argv[3]), wires) << '\n';
        return 0;
    }
    if (argc == 5 && kind == "adder") {
        std::cout << WriteLargeAdder(argv[1], std::atoi(argv[3]), std::atoi(argv[4])) << '\n';
        return 0;
    }
    if (argc == 5 && kind == "user") {
        std::cout << WriteSubDesignAdder(argv[1], std::atoi(argv[3]), std::atoi(argv[4])) << '\n';
        return 0;
    }
    if (argc == 4 && kind == "for") {
        std::cout << WriteForLoopAdder(argv[1], std::atoi(argv[3])) << '\n';
        return 0;
    }
    if (argc == 4 && kind == "counter") {
        std::cout << WriteForLoopCounter(argv[1], std::atoi(argv[3])) << '\n';
        return 0;
    }
    if (argc == 5 && kind == "feedback") {
        std::cout << WriteFeedbackAdder(argv[1], std::atoi(argv[3]), std::atoi(argv[4])) << '\n';
        return 0;
    }
    std::cerr << "usage: tnw_make_design DIR chain ADDERS [nowires] | DIR adder|user|feedback ROWS "
                 "COLS | DIR for|counter ITERATIONS\n";
    return 2;
}

} // namespace

// Prints the design file only once it and its side files are written; the directory is made
// when missing.
int main(int argc, char** argv) {
    try {
        return Make(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tnw_make_design: " << error.what() << '\n';
        return 1;
    }
}
