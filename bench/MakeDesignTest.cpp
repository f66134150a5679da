// The design writer run as the scripts run it: it prints a design file only once written.

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    std::string out;
    int status = -1;
};

// Standard error goes where `errors` sends it.
Outcome MakeDesign(const std::string& args, const std::string& errors) {
    Outcome r;
    const std::string command = std::string(TNW_MAKE_DESIGN_PATH) + " " + args + " 2>" + errors;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer;
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        r.out.append(buffer.data(), n);
    const int wait = pclose(pipe);
    r.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return r;
}

TEST(MakeDesign, MakesAMissingFolder) {
    const tnw::test::TempDir dir;
    const std::string folder = dir.File("new/deeper");
    const Outcome r = MakeDesign("'" + folder + "' feedback 2 2", "/dev/null");
    EXPECT_EQ(r.status, 0);
    const std::string design = folder + "/feedback2x2.tnw";
    EXPECT_EQ(r.out, design + "\n");
    EXPECT_EQ(tnw::test::TempDir::Read(design).rfind("Start of NetList\r\n", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(folder + "/feedback2x2.X1.dat"));
}

// Under a plain file no folder can be made, whoever runs it.
TEST(MakeDesign, AFolderThatCannotBeMadeIsToldAndFails) {
    const tnw::test::TempDir dir;
    const std::string folder = dir.Put("plain", "") + "/sub";
    const Outcome r = MakeDesign("'" + folder + "' chain 3", "'" + dir.File("errors") + "'");
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(tnw::test::TempDir::Read(dir.File("errors")),
              "tnw_make_design: cannot write " + folder + "/chain3.tnw\n");
}

} // namespace
