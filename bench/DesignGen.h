#pragma once
// Writes benchmark designs as design files with their side files, in the form File Save
// writes, so that they are read through the same path as any saved design. The directory is
// made when missing; a file that cannot be written throws std::runtime_error naming it.

#include <string>

namespace tnw::bench {

// Constant C0 feeds adder A1, adder Ak adds A(k-1) and its own constant Ck, and the last adder
// feeds an Output: 2n + 2 instances and 2n + 1 wires, every value 1 x 1 real double. Without
// wires the file holds the same instance records and no wire record. Returns the design file.
std::string WriteAdderChain(const std::string& directory, int adders, bool withWires);

// Two rows x cols real double Constants of ones feeding one adder, whose result goes to an
// Output.
std::string WriteLargeAdder(const std::string& directory, int rows, int cols);

// Two rows x cols real double Constants of ones feeding a User sub-design whose body adds its
// two inputs, its result going to an Output; the body is written beside it.
std::string WriteSubDesignAdder(const std::string& directory, int rows, int cols);

// A 1 x 1 Constant feeding a ForLoop of `iterations` turns whose body adds a 1 x 1 Constant to
// its input; the loop's result goes to an Output.
std::string WriteForLoopAdder(const std::string& directory, int iterations);

// A 1 x 1 Constant of 100 feeding a ForLoop of `iterations` turns whose body adds the loop
// value (LoopVar) to its input; the loop's result goes to an Output.
std::string WriteForLoopCounter(const std::string& directory, int iterations);

// A rows x cols Feedback (initial ones, factor 0.5, lag 0.01) of the wire "sum" that an adder
// makes of it and a Constant of ones; the sum goes to an Output.
std::string WriteFeedbackAdder(const std::string& directory, int rows, int cols);

// A fresh directory under the system's temporary directory, removed with its files.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace tnw::bench
