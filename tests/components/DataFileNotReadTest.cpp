// Every kind with a data file, opened with that file not read (missing, refused, or not reached
// because an earlier file stopped the reading): its held value takes the size its setup file
// gave, so the sheet runs as the design saved from it and opened again runs, and the two side
// files saved agree.

#include "components/control/ControlExtension.h"
#include "components/control/Feedback.h"
#include "model/DesignFiles.h"
#include "model/RunCommand.h"
#include "model/Sheet.h"
#include "model/Workspace.h"
#include "support/RecordingHost.h"
#include "support/RecordingReporter.h"
#include "support/RunAsSaved.h"
#include "support/SheetEdits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tnw::test {
namespace {

Component* Drop(SheetModel& sheet, int x, int y, const char* type) {
    Component* c = sheet.DropInstance(x, y, type);
    EXPECT_NE(c, nullptr) << type;
    return c;
}

void ToOutput(SheetModel& sheet, Component* from, const std::string& wire) {
    ASSERT_NE(Draw(sheet, from, Drop(sheet, from->X, from->Y + 200, "Output"), 0, wire), nullptr);
}

// Builds the kind's design; returns the instance under test. Every design also holds S, a
// Constant read before it, whose data file can stop the reading.
using Build = std::function<Component*(SheetModel&)>;

Component* Stopper(SheetModel& sheet) {
    Component* s = Drop(sheet, 0, 0, "Constant");
    EnterInEditor(*s, MatrixType::RealDouble, 1, 1, {"4"});
    ToOutput(sheet, s, "s");
    return s;
}

// A real double 4 x 1 Constant feeding a filter whose output goes to an Output.
Component* Filtered(SheetModel& sheet, const char* type) {
    Component* source = Drop(sheet, 200, 0, "Constant");
    EnterInEditor(*source, MatrixType::RealDouble, 4, 1, {"1", "2", "3", "4"});
    Component* filter = Drop(sheet, 200, 200, type);
    EXPECT_NE(Draw(sheet, source, filter, 0, "x"), nullptr);
    ToOutput(sheet, filter, "y");
    return filter;
}

struct KindCase {
    const char* kind;
    Build build;
    // The held value saved: ones of the size the setup file gives.
    const char* savedData;
};

const KindCase kKinds[] = {
    {"Constant",
     [](SheetModel& sheet) {
         Component* c = Drop(sheet, 200, 0, "Constant");
         EnterInEditor(*c, MatrixType::RealLong, 1, 3, {"5", "6", "7"});
         ToOutput(sheet, c, "c");
         return c;
     },
     "1\t1\t1\t\r\n"},
    // One delay: y = x as opened; the 2 x 2 coefficients it was made with would add x(n - 1).
    {"FIR",
     [](SheetModel& sheet) {
         Component* f = Filtered(sheet, "FIR");
         EnterInEditor(*f, MatrixType::RealDouble, 1, 1, {"3"});
         return f;
     },
     "1\t\r\n"},
    {"IIR",
     [](SheetModel& sheet) {
         Component* f = Filtered(sheet, "IIR");
         EnterInEditor(*f, MatrixType::RealDouble, 1, 2, {"3", "2"});
         return f;
     },
     "1\t1\t\r\n"},
    // Its output plus a constant 1 is the fed-back wire "sum".
    {"Feedback",
     [](SheetModel& sheet) {
         Component* f = Drop(sheet, 200, 0, "Feedback");
         EnterInEditor(*f, MatrixType::RealDouble, 1, 1, {"4"});
         dynamic_cast<FeedbackComp&>(*f).FeedbackNetName = "sum";
         Component* one = Drop(sheet, 400, 0, "Constant");
         EnterInEditor(*one, MatrixType::RealDouble, 1, 1, {"1"});
         Component* adder = Drop(sheet, 300, 200, "+");
         EXPECT_NE(Draw(sheet, f, adder, 0, "fb"), nullptr);
         EXPECT_NE(Draw(sheet, one, adder, 1, "k"), nullptr);
         ToOutput(sheet, adder, "sum");
         return f;
     },
     "1\t\r\n"},
};

struct PathCase {
    const char* what;
    // Spoils the data files of the design saved as "design"; tested names the instance under
    // test.
    std::function<void(const TempDir&, const std::string& tested)> spoil;
};

const PathCase kPaths[] = {
    {"missing",
     [](const TempDir& dir, const std::string& tested) {
         std::filesystem::remove(dir.File("design." + tested + ".dat"));
     }},
    {"refused",
     [](const TempDir& dir, const std::string& tested) {
         TempDir::Write(dir.File("design." + tested + ".dat"), "x\t\r\n");
     }},
    {"not reached",
     [](const TempDir& dir, const std::string&) {
         TempDir::Write(dir.File("design.X1.dat"), "x\t\r\n");
     }},
};

TEST(DataFileNotRead, TheHeldValueTakesTheSetupsSizeAndRunsAsSaved) {
    RecordingHost host;
    for (const KindCase& kind : kKinds) {
        for (const PathCase& path : kPaths) {
            SCOPED_TRACE(std::string(kind.kind) + ", " + path.what);
            RecordingReporter rec;
            TempDir dir;
            std::string tested;
            {
                Workspace scratch;
                InstallControlFlow(scratch);
                SheetModel& sheet = *scratch.NewSheet("design");
                ASSERT_EQ(Stopper(sheet)->InstanceName, "X1");
                tested = kind.build(sheet)->InstanceName;
                ASSERT_TRUE(SaveDesign(sheet, dir.File("design.tnw")));
            }
            const std::string setup = TempDir::Read(dir.File("design." + tested + ".sup"));
            path.spoil(dir, tested);

            Workspace ws;
            InstallControlFlow(ws);
            const OpenedDesign opened = OpenDesign(ws, dir.File("design.tnw"));
            ASSERT_NE(opened.Sheet, nullptr);
            EXPECT_FALSE(opened.Complete);
            // The stopper is read first, so its file keeps the tested one from being read.
            std::vector<std::string> order;
            for (Component* c : opened.Sheet->Nets->Components)
                order.push_back(c->InstanceName);
            ASSERT_LT(std::find(order.begin(), order.end(), "X1"),
                      std::find(order.begin(), order.end(), tested));

            ExpectRunsAsSaved(ws, *opened.Sheet, dir.File("saved.tnw"), path.what);
            EXPECT_EQ(TempDir::Read(dir.File("saved." + tested + ".sup")), setup);
            EXPECT_EQ(TempDir::Read(dir.File("saved." + tested + ".dat")), kind.savedData);
        }
    }
}

} // namespace
} // namespace tnw::test
