// Fixture designs opened, saved under another name, opened again and run in-process: the files
// written are the files read, and both designs give the same wire values.

#include "model/DesignFiles.h"
#include "model/RunCommand.h"
#include "model/Sheet.h"
#include "model/SideFiles.h"
#include "model/Workspace.h"
#include "support/RecordingReporter.h"
#include "support/SubDesignFixture.h"
#include "support/TempDir.h"
#include "support/WireValues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace tnw;
using namespace tnw::test;

namespace {

std::string Data(const std::string& name) {
    return std::string(TNW_TEST_DATA) + "/" + name;
}

// Gives each bare line feed a carriage return and leaves existing pairs alone, so "a\nb\r\n"
// becomes "a\r\nb\r\n". The comparison then works whichever line endings the fixture has, as long
// as the saved file uses CR LF.
std::string CrLf(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

TEST(DesignRoundTrip, SavedDesignsAreTheFilesReadAndRunAlike) {
    for (const char* name :
         {"add_real", "complex_long", "integer_product", "complex_double", "far_coordinates",
          "long_lines", "polar_roundtrip", "functions_double", "statistics_chain",
          "statistics_long", "signal_real", "signal_complex_long"}) {
        RecordingReporter rec;
        TempDir dir;
        Workspace ws;
        WorkspaceHost host(ws);
        // The simulator host is set for the whole process, so the one it replaces is kept and put
        // back at the end of each pass, before the local host goes out of scope.
        SimulatorHost* previous = SetSimulatorHost(&host);

        const std::string original = Data(std::string(name) + ".tnw");
        const OpenedDesign first = OpenDesign(ws, original);
        ASSERT_TRUE(first.Complete) << name;
        const std::string copy = dir.File("copy.tnw");
        ASSERT_TRUE(SaveDesign(*first.Sheet, copy)) << name;
        EXPECT_EQ(TempDir::Read(copy), CrLf(TempDir::Read(original))) << name;
        // A component's setup and data files are named after the design file and the instance, so
        // saving under a new name must write them again under that name.
        for (Component* c : first.Sheet->Nets->Components) {
            for (const auto& [from, to] : {std::pair{SetupFileName(original, c->InstanceName),
                                                     SetupFileName(copy, c->InstanceName)},
                                           std::pair{DataFileName(original, c->InstanceName),
                                                     DataFileName(copy, c->InstanceName)}}) {
                // Checked in both directions: a side file missing beside the copy fails, and so
                // does one that the original never had.
                EXPECT_EQ(std::filesystem::exists(from), std::filesystem::exists(to)) << to;
                if (std::filesystem::exists(from)) {
                    EXPECT_EQ(TempDir::Read(to), CrLf(TempDir::Read(from))) << to;
                }
            }
        }

        // The copy is read back before either design runs, so a run cannot affect what is loaded.
        const OpenedDesign second = OpenDesign(ws, copy);
        ASSERT_TRUE(second.Complete) << name;
        ASSERT_TRUE(RunSheet(ws, *first.Sheet)) << name;
        ASSERT_TRUE(RunSheet(ws, *second.Sheet)) << name;
        EXPECT_EQ(WireValues(*first.Sheet), WireValues(*second.Sheet)) << name;
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(rec.Errors().empty()) << name << ": " << rec.Errors().front();
        SetSimulatorHost(previous);
    }
}

using SubDesignRoundTrip = SubDesignFixture;

TEST_F(SubDesignRoundTrip, ContainersKeepTheirPinsThroughSaveAndReopen) {
    WorkspaceHost host(ws);
    SimulatorHost* previous = SetSimulatorHost(&host);
    const OpenedDesign first = Open("pin_order.tnw");
    ASSERT_TRUE(first.Complete);
    ASSERT_TRUE(SaveDesign(*first.Sheet, dir.File("copy.tnw")));
    const OpenedDesign second = Open("copy.tnw");
    ASSERT_TRUE(second.Complete);
    // The same checks run on the original and on the reopened copy, so a failure on the second
    // pass alone points to the save or the reopening.
    for (const OpenedDesign* opened : {&first, &second}) {
        const Component* user = opened->Sheet->FindInstanceByNumber(3);
        ASSERT_NE(user, nullptr);
        ASSERT_EQ(user->GetNumInputs(), 2);
        // The first input belongs to X2 and the second to X1. Code that rebuilt the pins in name
        // order would swap them and fail here.
        EXPECT_EQ(user->GetInputMap(0)->InstanceName, "X2");
        EXPECT_EQ(user->GetInputMap(1)->InstanceName, "X1");
        EXPECT_EQ(user->GetInputMap(0)->GetExternalInput(0)->GetName(), "pin1");
        ASSERT_TRUE(RunSheet(ws, *opened->Sheet));
    }
    // Both designs have run inside the loop by now, which the comparison of wire values relies on.
    EXPECT_EQ(WireValues(*first.Sheet), WireValues(*second.Sheet));
    EXPECT_TRUE(rec.Errors().empty()) << rec.Errors().front();
    SetSimulatorHost(previous);
}

} // namespace
