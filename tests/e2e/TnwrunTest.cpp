// Fixture designs of tests/data run through tnwrun; the output must match tests/data/expected.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    std::string output;
    int status = -1;
};

Outcome RunTnw(const std::string& args) {
    Outcome r;
    const std::string command = std::string(TNWRUN_PATH) + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer;
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        r.output.append(buffer.data(), n);
    const int wait = pclose(pipe);
    r.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return r;
}

std::string Data(const std::string& name) {
    return std::string(TNW_TEST_DATA) + "/" + name;
}

std::string Expected(const std::string& name) {
    std::ifstream in(Data("expected/" + name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Case {
    const char* design;
    const char* options;
    const char* expected;
    int status;
};

// Designs that run: values of every wire, newest first, with their log lines.
const Case kRuns[] = {
    {"add_real", "", "add_real", 0},
    {"complex_long", "", "complex_long", 0},       // integer and complex constants
    {"integer_product", "", "integer_product", 0}, // line feeds only, in every file
    {"complex_double", "", "complex_double", 0},
    {"size_mismatch", "", "size_mismatch", 0},
    {"size_mismatch", "--answer cancel", "size_mismatch.cancel", 1},
    {"add_real", "--answer continue --relative-accuracy 0.5", "add_real", 0},
    {"bad_wires", "", "bad_wires", 1},
    {"unknown_type", "", "unknown_type", 0},
    {"long_lines", "", "long_lines", 0},
    {"far_coordinates", "", "far_coordinates", 0},
    // Structure kinds with Scale, Invert and Determinate in real double.
    {"structure_real", "", "structure_real", 0},
    // Element access, shift, diagonal, Set and Get in real long; a real double row index
    // makes its GetElement evaluate in real double.
    {"element_long", "", "element_long", 0},
    {"compound_complex", "", "compound_complex", 0},
    // A Copy block ending at 2147483647 stops at the first Cancel.
    {"copy_abort", "--answer cancel", "copy_abort.cancel", 1},
    // FIR and IIR with coefficients from their data files, FFT and IFFT magnitudes, IntegPoly.
    {"signal_real", "", "signal_real", 0},
    // Complex long: the transform's values truncated; complex filter taps.
    {"signal_complex_long", "", "signal_complex_long", 0},
    // Generators synthesised from their setup files; a point count of 0 is refused.
    {"signal_generator", "", "signal_generator", 0},
};

// Designs and side files that cannot be read: a message, nothing run.
const Case kUnreadable[] = {
    {"truncated", "", "truncated", 2},
    {"empty", "", "empty", 2},
    {"bad_number", "", "bad_number", 2},
    {"huge_counts", "", "huge_counts", 2},
    {"missing_side_files", "", "missing_side_files", 2},
    {"bad_setup", "", "bad_setup", 2},
    {"huge_setup", "", "huge_setup", 2},
    {"bad_data", "", "bad_data", 2},
    {"short_data", "", "short_data", 2},
    {"bad_complex_data", "", "bad_complex_data", 2},
};

void Check(const Case& c) {
    const Outcome r = RunTnw(std::string(c.options) + " " + Data(std::string(c.design) + ".tnw"));
    EXPECT_EQ(r.status, c.status) << c.design << " " << c.options;
    EXPECT_EQ(r.output, Expected(std::string(c.expected) + ".out")) << c.design << " " << c.options;
}

TEST(Tnwrun, FixtureDesignsRunEndToEnd) {
    for (const Case& c : kRuns)
        Check(c);
}

TEST(Tnwrun, UnreadableDesignsAndSideFilesStopBeforeTheRun) {
    for (const Case& c : kUnreadable) {
        Check(c);
        EXPECT_EQ(Expected(std::string(c.expected) + ".out").find("Simulation started"),
                  std::string::npos);
    }
    const Outcome garbage = RunTnw(Data("garbage.tnw"));
    EXPECT_EQ(garbage.status, 2);
    EXPECT_EQ(garbage.output.rfind("error: '", 0), 0u);

    const Outcome missing = RunTnw(Data("no-such-design.tnw"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.output, "error: Cannot open Database file for read\n"
                              "error: Could not read database file\n");
}

TEST(Tnwrun, WrongArgumentsAreRefused) {
    for (const char* args : {"", "--answer maybe x.tnw", "--relative-accuracy abc x.tnw",
                             "--verbose x.tnw", "a.tnw b.tnw"}) {
        const Outcome r = RunTnw(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.output, "") << args;
    }
}

} // namespace
