// Fixture designs of tests/data run through tnwrun; the output must match tests/data/expected.

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    std::string output;
    int status = -1;
};

// Standard error is dropped unless `errors` sends it elsewhere. With a working directory the
// program runs there (relative file names of FileIn and FileOut are taken from it).
Outcome RunTnw(const std::string& args, const char* errors = "2>/dev/null",
               const std::string& workDir = "") {
    Outcome r;
    const std::string command = (workDir.empty() ? "" : "cd '" + workDir + "' && ") +
                                std::string(TNWRUN_PATH) + " " + args + " " + errors;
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
    // Under the data folder. The design is named relative to it, as a user working there
    // names it, so that messages naming its side files read the same wherever the data is.
    const char* workDir = nullptr;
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
    // An empty column range with an end row of 2147483647 copies nothing at once.
    {"copy_empty", "", "copy_empty", 0},
    // ToPolar into ToRect gives the complex value back.
    {"polar_roundtrip", "", "polar_roundtrip", 0},
    // Real long: SquareRt warns once per wire; 32-bit edges of Remainder and Absolute.
    {"functions_long", "", "functions_long", 0},
    // Real double, with hypCosine and arcTangent2, which come only from design files.
    {"functions_double", "", "functions_double", 0},
    // An X of another type than Y: a message per element, or the run stops at a Cancel.
    {"power_mismatch", "", "power_mismatch", 0},
    {"power_mismatch", "--answer cancel", "power_mismatch.cancel", 1},
    // Sub-designs, their bodies beside them: container pins follow the body's list order,
    // whatever its Inputs' setup files say.
    {"sub/pin_order", "", "sub/pin_order", 0},
    // A body holding a sub-design of its own, both numbered from X1.
    {"sub/nested", "", "sub/nested", 0},
    // A body that cannot run logs two lines; the outer run goes on with zeros.
    {"sub/failed_run", "", "sub/failed_run", 0},
    // A blank component takes its pins from its stored records and gives 1 x 1 zeros.
    {"sub/new_blank", "", "sub/new_blank", 0},
    // Loops: a For loop carrying its sum through a LastValue from 2 to 8 by 3; a freshly
    // placed one (1, 1, 0) running once; a body fed only by its LoopVar.
    {"loops/for_accumulate", "", "loops/for_accumulate", 0},
    {"loops/for_fresh", "", "loops/for_fresh", 0},
    {"loops/for_var_only", "", "loops/for_var_only", 0},
    // A While loop comparing complex double moduli; one whose body has no LastValue is skipped.
    {"loops/while_modulus", "", "loops/while_modulus", 0},
    {"loops/while_no_last", "", "loops/while_no_last", 0},
    // ForEach visits every element of a 2 x 3 complex long matrix, rows outer.
    {"loops/foreach_complex", "", "loops/foreach_complex", 0},
    // Cancel in the first body run ends the loop and the run.
    {"loops/for_cancel", "--answer cancel", "loops/for_cancel", 1},
    // Feedback: an adder loop converging after 8 passes, its setup file without the element
    // type; one that never converges ("Pass count exceeded" once, the last pass's values); a
    // complex double one as saved, converging after 16 passes.
    {"feedback/converge", "", "feedback/converge", 0},
    {"feedback/never_converges", "", "feedback/never_converges", 0},
    {"feedback/complex", "", "feedback/complex", 0},
    // Two adder loops, 2 x 2 and 1 x 1, the smaller one's Feedback under another component name:
    // each converges over its own wires as the loop of feedback/converge does.
    {"feedback/two_feedbacks", "", "feedback/two_feedbacks", 0},
    // A ConnectTo across the sheet, evaluated after the wire it names, in its type.
    {"feedback/connect_to", "", "feedback/connect_to", 0},
    // CumSum into Sum, Prod and Max; Sort into MeanCol; StdDivCol, in real double.
    {"statistics_chain", "", "statistics_chain", 0},
    // ">=" with a 1 x 1 threshold, Not, Or, the truncated Mean and Variance and Sort in real long.
    {"statistics_long", "", "statistics_long", 0},
    // MaxElements (ties give B), Prod and "<" in complex double; Mean's size message once per
    // output wire; Sort and Max of large complex long elements by their true magnitudes.
    {"statistics_complex", "", "statistics_complex", 0},
    // A product too big to hold is refused and its wire left 0 x 0: the Transpose after it
    // sees an empty matrix instead of reporting each of two billion missing elements.
    {"refused_product", "", "refused_product", 0},
    // FIR and IIR with coefficients from their data files, FFT and IFFT magnitudes, IntegPoly.
    {"signal_real", "", "signal_real", 0},
    // Complex long: the transform's values truncated; complex filter taps.
    {"signal_complex_long", "", "signal_complex_long", 0},
    // Filters whose coefficients were entered as real double, fed by a real long and a complex
    // double input: the coefficients converted to the input's type (0.5 rounded to 1, -0.5 to
    // -1, 2.5 to 3; imaginary parts 0).
    {"filter_types", "", "filter_types", 0},
    // Generators synthesised from their setup files; a point count of 0 is refused.
    {"signal_generator", "", "signal_generator", 0},
    // A register on two output wires (the second starts from what the first latched), a delay
    // of -1, a multiplexer and a demultiplexer, all with their setup files.
    {"digital", "", "digital", 0},
    // Op-amp, comparator and integrator from their setup files; a FourQuad computes zeros.
    {"analog", "", "analog", 0},
    // If: a NaN takes True for "A<B" and False for "A>=B"; complex long magnitudes beyond 32
    // bits compared whole.
    {"select/if_nan_complex", "", "select/if_nan_complex", 0},
    // Two Case2 blocks in a row select one of three: element by element in real double, whole
    // cases of their own sizes in real long.
    {"select/case_chained", "", "select/case_chained", 0},
    // Text that is no number in a FileIn's file: the conversion message, the run failed.
    {"select/file_in_malformed", "", "select/file_in_malformed", 1, "select"},
};

// Designs and side files that cannot be read: a message, nothing run.
const Case kUnreadable[] = {
    {"truncated", "", "truncated", 2},
    {"empty", "", "empty", 2},
    {"bad_number", "", "bad_number", 2},
    {"huge_counts", "", "huge_counts", 2},
    {"missing_side_files", "", "missing_side_files", 2, "."},
    {"bad_setup", "", "bad_setup", 2},
    {"huge_setup", "", "huge_setup", 2, "."},
    {"bad_data", "", "bad_data", 2},
    {"short_data", "", "short_data", 2},
    {"bad_complex_data", "", "bad_complex_data", 2},
    // A body that cannot be read, and one that is the design itself.
    {"sub/failed_body", "", "sub/failed_body", 2},
    {"sub/self", "", "sub/self", 2},
};

void Check(const Case& c) {
    std::string design = Data(std::string(c.design) + ".tnw");
    if (c.workDir) design = std::filesystem::relative(design, Data(c.workDir)).string();
    const Outcome r = RunTnw(std::string(c.options) + " " + design, "2>/dev/null",
                             c.workDir ? Data(c.workDir) : "");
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
    // Its bytes are quoted printable and cut short, after its name and the line.
    EXPECT_EQ(garbage.output, "error: garbage.tnw is not a design file: line 3: '" +
                                  std::string(21, '?') +
                                  " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEF...' is not a valid "
                                  "whole number\n");

    const Outcome missing = RunTnw(Data("no-such-design.tnw"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.output, "error: Cannot open Database file for read\n"
                              "error: Could not read database file\n");
}

// FileOut writes "temp.dat" into the working directory, where the next run's FileIn reads
// it; before it exists the FileIn reports it and gives its ones.
TEST(Tnwrun, FileOutThenFileInAcrossTwoRuns) {
    const tnw::test::TempDir dir;
    const auto run = [&](const char* design, const char* expected) {
        const Outcome r =
            RunTnw(Data(std::string("select/") + design + ".tnw"), "2>/dev/null", dir.Path());
        EXPECT_EQ(r.status, 0) << expected;
        EXPECT_EQ(r.output, Expected(std::string("select/") + expected + ".out")) << expected;
    };
    run("file_in", "file_in.missing");
    run("file_out", "file_out");
    EXPECT_EQ(tnw::test::TempDir::Read(dir.File("temp.dat")),
              "1\t0.5\t-2.25\t\r\n1234567.8\t1e-05\t0\t\r\n");
    EXPECT_EQ(tnw::test::TempDir::Read(dir.File("complex.dat")), "7-i2147483648\t0+i3\t\r\n");
    run("file_in", "file_in");
}

// The VHDL export alone, with the model templates of tests/data/vhdl/Vhdl; nothing is run.
TEST(Tnwrun, VhdlExportsFixtureDesignsWithTheirTemplates) {
    const struct {
        const char* startDir;
        const char* design;
        const char* expected;
    } cases[] = {
        // Ports in list order, a wireless input without a port line, templates with LF and
        // CR LF ends, one without a last line end, placeholders of pins that do not exist.
        {"vhdl", "vhdl/ports", "vhdl_ports"},
        // Wire names holding placeholders are put in once, never rewritten.
        {"vhdl", "vhdl/names", "vhdl_names"},
        // No Vhdl folder under the start directory: the frame alone.
        {"", "vhdl/ports", "vhdl_no_templates"},
    };
    for (const auto& c : cases) {
        const Outcome r =
            RunTnw("--vhdl " + Data(c.startDir) + " " + Data(std::string(c.design) + ".tnw"));
        EXPECT_EQ(r.status, 0) << c.expected;
        EXPECT_EQ(r.output, Expected(std::string(c.expected) + ".out")) << c.expected;
    }
    // What was not found is told on standard error, once, after the reading's log.
    const auto warnings = [](const std::string& startDir) {
        const std::string out =
            RunTnw("--vhdl " + Data(startDir) + " " + Data("vhdl/ports.tnw"), "2>&1 >/dev/null")
                .output;
        const std::size_t at = out.find("warning: ");
        return at == std::string::npos ? std::string() : out.substr(at);
    };
    EXPECT_EQ(warnings(""),
              "warning: Warning: VHDL model folder not found: " + Data("Vhdl") + "\n");
    EXPECT_EQ(warnings("vhdl"), "warning: Warning: VHDL model template not found in " +
                                    Data("vhdl/Vhdl") + ": Output.vhd\n");
    // A design that cannot be read exports nothing; its messages go to standard error.
    const Outcome missing = RunTnw("--vhdl " + Data("vhdl") + " " + Data("no-such-design.tnw"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.output, "");
    const Outcome messages =
        RunTnw("--vhdl " + Data("vhdl") + " " + Data("no-such-design.tnw"), "2>&1 >/dev/null");
    EXPECT_EQ(messages.output, "error: Cannot open Database file for read\n"
                               "error: Could not read database file\n");
}

TEST(Tnwrun, WrongArgumentsAreRefused) {
    for (const char* args : {"", "--answer maybe x.tnw", "--relative-accuracy abc x.tnw",
                             "--verbose x.tnw", "a.tnw b.tnw", "--vhdl", "--vhdl dir"}) {
        const Outcome r = RunTnw(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.output, "") << args;
    }
}

} // namespace
