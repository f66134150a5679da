#include "model/RunCommand.h"
#include "components/basic/Constant.h"
#include "model/Component.h"
#include "model/Sheet.h"
#include "model/Simulator.h"
#include "model/Wire.h"
#include "model/Workspace.h"
#include "support/RecordingHost.h"
#include "support/RecordingReporter.h"
#include "support/SubDesignFixture.h"
#include "support/WireLooks.h"
#include "support/WireValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace tnw;
using namespace tnw::test;

namespace {

std::vector<std::string> Logs(const RecordingReporter& rec) {
    std::vector<std::string> out;
    for (const auto& m : rec.messages)
        if (m.rfind("log: ", 0) == 0 && m.rfind("log: Solving", 0) != 0) out.push_back(m);
    return out;
}

struct RunFixture : ::testing::Test {
    RecordingReporter rec;
    RecordingHost host;
    Workspace ws;
    SheetModel& sheet = *ws.NewSheet("design.tnw");

    // A constant wired into an output.
    Wire* Build(int rows = 2, int cols = 2) {
        auto* c = static_cast<ConstantComp*>(sheet.CreateInstance(0, 0, "Constant", 1, ""));
        c->ValueRows = rows;
        c->ValueCols = cols;
        c->FillOnes();
        Component* out = sheet.CreateInstance(0, 100, "Output", 2, "");
        return sheet.CreateWire(34, 36, 34, 102, c, out, "Wire1", 1);
    }
};

TEST_F(RunFixture, ASuccessfulRunLogsAndHandsItsSimulatorToTheViews) {
    Wire* w = Build(1, 3);
    ASSERT_NE(w, nullptr);
    host.message = true;
    EXPECT_TRUE(RunSheet(ws, sheet));
    EXPECT_EQ(Logs(rec),
              (std::vector<std::string>{"log: *******Simulation started**********",
                                        "log: **Pre-simulation pass complete**",
                                        "log: 1 Wires in design:", "log: 2 Instances in design",
                                        "log: Simulation complete"}));
    EXPECT_NE(ws.GetSimulator(), nullptr);
    EXPECT_EQ(host.resultsSimulator, ws.GetSimulator());
    EXPECT_EQ(host.plotSimulator, ws.GetSimulator());
    EXPECT_EQ(host.calls.back(), "cursor arrow");
    // The wires are laid out again in the colour of their value's shape.
    EXPECT_EQ(w->TopSegment.PenColour, colours::Yellow);

    // Every run makes a new current simulator; the old one stays alive where it is held.
    const auto first = ws.GetSimulator();
    rec.Clear();
    EXPECT_TRUE(RunSheet(ws, sheet));
    EXPECT_NE(ws.GetSimulator(), first);
    EXPECT_EQ(Logs(rec).front(), "log: *******Simulation started**********");
}

TEST_F(RunFixture, ARunPutsTheWireEndsOnThePinsAndRedrawsTheWiresAWindowShows) {
    Wire* w = Build(1, 3);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(ws.ActiveSheet, &sheet);
    w->Selected = true;
    w->X1 = w->Y1 = w->X2 = w->Y2 = 500;

    // No window follows the sheet: the ends are anchored, the pieces keep the run's colour.
    EXPECT_TRUE(RunSheet(ws, sheet));
    const int ends[] = {w->X1, w->Y1, w->X2, w->Y2};
    EXPECT_NE(ends[0], 500);
    EXPECT_EQ(w->TopSegment.PenColour, colours::Yellow);
    sheet.RedrawWires();
    EXPECT_EQ((std::vector<int>{w->X1, w->Y1, w->X2, w->Y2}), std::vector<int>(ends, ends + 4));
    const WireSegment laidOut = w->CenterSegment;

    // A window follows it: the selected wire is drawn red again, in the same place.
    sheet.LookChanged = [] {};
    w->TopSegment = w->CenterSegment = WireSegment{};
    EXPECT_TRUE(RunSheet(ws, sheet));
    EXPECT_EQ(w->TopSegment.PenColour, colours::Red);
    EXPECT_EQ(w->CenterSegment.Left, laidOut.Left);
    EXPECT_EQ(w->CenterSegment.Height, laidOut.Height);
    sheet.LookChanged = nullptr;
}

// A run skips anchoring (or drawing) the wires again only where doing it would change nothing:
// whatever moved before the run, anchoring or redrawing after it finds nothing left to do.
TEST_F(RunFixture, AfterARunAnchoringOrRedrawingTheWiresChangesNothing) {
    Wire* w = Build(1, 3);
    ASSERT_NE(w, nullptr);
    Component* source = w->Source;
    Component* dest = w->Dest;
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"nothing", [] {}},
        {"source end off its pin", [&] { w->X1 += 7; }},
        {"destination end off its pin", [&] { w->Y2 -= 3; }},
        {"source instance moved", [&] { source->X += 10; }},
        {"destination pin moved", [&] { dest->SetInPinPosition(0, 20, 2); }},
        {"laid out elsewhere", [&] { w->LaidOut.Valid = false; }},
        {"selected", [&] { w->Selected = !w->Selected; }},
        {"pieces cleared", [&] { w->TopSegment = WireSegment{}; }},
    };
    for (const bool window : {false, true}) {
        sheet.LookChanged = window ? std::function<void()>([] {}) : nullptr;
        for (const auto& c : cases) {
            // Twice: the first run of a change and the next, which finds it in place.
            for (int run = 0; run < 2; ++run) {
                if (run == 0) c.change();
                ASSERT_TRUE(RunSheet(ws, sheet)) << c.what;
                const std::string after = WireLooks(sheet);
                window ? sheet.RedrawWires() : sheet.AnchorWireEnds();
                EXPECT_EQ(WireLooks(sheet), after) << c.what << (window ? " (window)" : "");
            }
        }
    }
    sheet.LookChanged = nullptr;
}

// Opening a design with a body leaves the body's sheet active; a run of the design itself
// draws again or anchors the wires of the sheet it ran, not those of the active sheet.
struct RunOpenedFixture : SubDesignFixture {
    RecordingHost host;
};

TEST_F(RunOpenedFixture, TheSheetRunIsTheOneDrawnAgainWhicheverSheetIsActive) {
    for (const bool window : {false, true}) {
        SheetModel& design = *Open("pin_order.tnw").Sheet;
        ASSERT_NE(ws.ActiveSheet, &design);
        ASSERT_FALSE(design.Nets->Wires.IsEmpty());
        Wire* w = *design.Nets->Wires.begin();
        w->X2 += 7;
        design.LookChanged = window ? std::function<void()>([] {}) : nullptr;
        ASSERT_TRUE(RunSheet(ws, design));
        const std::string after = WireLooks(design);
        window ? design.RedrawWires() : design.AnchorWireEnds();
        EXPECT_EQ(WireLooks(design), after) << (window ? "window" : "no window");
        design.LookChanged = nullptr;
    }
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(RunFixture, AFailedPreSimulationLogsBothFailureLines) {
    sheet.CreateInstance(0, 0, "Constant", 1, "");
    EXPECT_FALSE(RunSheet(ws, sheet));
    EXPECT_EQ(rec.messages, (std::vector<std::string>{"log: *******Simulation started**********",
                                                      "error: Cannot simulate. No wires in netlist",
                                                      "log: Pre-Simulation pass failed",
                                                      "log: Simulation pass failed"}));
    EXPECT_NE(ws.GetSimulator(), nullptr);
    EXPECT_EQ(host.resultsSimulator, nullptr);
    EXPECT_EQ(host.calls.back(), "cursor arrow");
}

// Sizes that do not add, 1 x 2 and 2 x 1, into an output.
void BuildMismatch(SheetModel& sheet) {
    auto* a = static_cast<ConstantComp*>(sheet.CreateInstance(0, 0, "Constant", 1, ""));
    a->ValueRows = 1;
    a->FillOnes();
    auto* b = static_cast<ConstantComp*>(sheet.CreateInstance(100, 0, "Constant", 2, ""));
    b->ValueCols = 1;
    b->FillOnes();
    Component* add = sheet.CreateInstance(50, 100, "+", 3, "");
    ASSERT_NE(sheet.CreateWire(34, 36, 54, 102, a, add, "a", 1), nullptr);
    ASSERT_NE(sheet.CreateWire(134, 36, 116, 102, b, add, "b", 2), nullptr);
    Component* out = sheet.CreateInstance(50, 200, "Output", 4, "");
    ASSERT_NE(sheet.CreateWire(84, 136, 84, 202, add, out, "sum", 3), nullptr);
}

TEST_F(RunFixture, CancelInTheErrorDialogFailsTheRun) {
    ASSERT_NO_FATAL_FAILURE(BuildMismatch(sheet));
    rec.cancelAll = true;
    EXPECT_FALSE(RunSheet(ws, sheet));
    EXPECT_EQ(rec.messages.back(), "log: Simulation pass failed");
    EXPECT_EQ(rec.errorCount, 1);
}

// Errors answered Continue leave the run complete with the values their Parts give, and the
// run says how many there were just before it completes; its simulator keeps the count for the
// views.
TEST(ContinuedErrors, ARunSaysHowManyErrorsItWentOnPast) {
    const struct {
        const char* what;
        std::function<void(SheetModel&)> build;
        int errors;
        std::vector<std::string> lastLines;
        // The last wire holds the value of the first.
        bool passedOn = false;
    } cases[] = {
        {"no error",
         [](SheetModel& sheet) {
             Component* k = sheet.CreateInstance(0, 0, "Constant", 1, "");
             Component* out = sheet.CreateInstance(0, 100, "Output", 2, "");
             sheet.CreateWire(34, 36, 34, 102, k, out, "value", 1);
         },
         0,
         {"log: 2 Instances in design", "log: Simulation complete"}},
        // A 2 x 2 of ones has no inverse (its last pivot is 0): the Invert hands on a copy of
        // its input.
        {"a singular Invert",
         [](SheetModel& sheet) {
             Component* k = sheet.CreateInstance(0, 0, "Constant", 1, "");
             Component* invert = sheet.CreateInstance(0, 100, "Invert", 2, "");
             Component* out = sheet.CreateInstance(0, 200, "Output", 3, "");
             sheet.CreateWire(34, 36, 34, 102, k, invert, "ones", 1);
             sheet.CreateWire(34, 136, 34, 202, invert, out, "value", 2);
         },
         1,
         {"error: Attempt to divide by zero in Inverse",
          "log: Continued after 1 error; results may not be valid.", "log: Simulation complete"},
         true},
        {"sizes that do not add",
         BuildMismatch,
         2,
         {"error: Equate Real Matrix sizes do not match",
          "log: Continued after 2 errors; results may not be valid.", "log: Simulation complete"}},
    };
    for (const auto& c : cases) {
        RecordingReporter rec;
        RecordingHost host;
        Workspace ws;
        SheetModel& sheet = *ws.NewSheet("design.tnw");
        c.build(sheet);
        ASSERT_TRUE(RunSheet(ws, sheet)) << c.what;
        std::vector<std::string> last;
        for (const std::string& m : rec.messages)
            if (m.rfind("log: Solving", 0) != 0) last.push_back(m);
        last.erase(last.begin(), last.end() - static_cast<std::ptrdiff_t>(c.lastLines.size()));
        EXPECT_EQ(last, c.lastLines) << c.what;
        EXPECT_EQ(rec.errorCount, c.errors) << c.what;
        ASSERT_NE(host.resultsSimulator, nullptr) << c.what;
        EXPECT_EQ(host.resultsSimulator->GetContinuedErrors(), c.errors) << c.what;
        EXPECT_EQ(host.plotSimulator->GetContinuedErrors(), c.errors) << c.what;
        if (c.passedOn) {
            const std::vector<std::string> values = WireValues(sheet);
            EXPECT_EQ(values.back().substr(values.back().find(' ')),
                      values.front().substr(values.front().find(' ')))
                << c.what;
        }
    }
}

// What the progress dialog's Stop does, at the first pass.
struct StopAtFirstStep : RunState::ProgressSink {
    void Step(const char*, std::int64_t) override {
        if (++steps == 1) RunState::Stop();
    }
    int steps = 0;
    RunState::ProgressSink* previous = RunState::SetProgressSink(this);
    ~StopAtFirstStep() override { RunState::SetProgressSink(previous); }
};

// A Stop aborts the run as Cancel does, but the run ends saying it was stopped, not that it
// failed; the next run is not stopped.
TEST_F(RunFixture, AStoppedRunEndsSayingSo) {
    ASSERT_NE(Build(), nullptr);
    {
        StopAtFirstStep stop;
        EXPECT_FALSE(RunSheet(ws, sheet));
        EXPECT_EQ(stop.steps, 1);
    }
    EXPECT_EQ(rec.messages.back(), "log: Simulation stopped");
    EXPECT_EQ(std::count(rec.messages.begin(), rec.messages.end(), "log: Simulation pass failed"),
              0);
    EXPECT_EQ(host.resultsSimulator, nullptr);
    EXPECT_FALSE(RunState::Stopped());
    EXPECT_TRUE(RunSheet(ws, sheet));
    EXPECT_EQ(rec.messages.back(), "log: Simulation complete");
}

// A command's error while the run lets the windows handle their events, at its first step: the
// command's alone, whichever the answer; the run's own errors are counted and answered as ever.
TEST(ContinuedErrors, ACommandsErrorDuringARunIsNotTheRuns) {
    struct CommandErrorAtFirstStep : RunState::ProgressSink {
        void Step(const char*, std::int64_t) override {
            if (++steps != 1) return;
            const RunPause pause;
            ReportError("Cannot print to /nowhere/sheet.pdf");
        }
        int steps = 0;
        RunState::ProgressSink* previous = RunState::SetProgressSink(this);
        ~CommandErrorAtFirstStep() override { RunState::SetProgressSink(previous); }
    };
    const auto plain = [](SheetModel& sheet) {
        Component* k = sheet.CreateInstance(0, 0, "Constant", 1, "");
        Component* out = sheet.CreateInstance(0, 100, "Output", 2, "");
        sheet.CreateWire(34, 36, 34, 102, k, out, "value", 1);
    };
    // A 2 x 2 of ones: the Invert's one error of its own.
    const auto singular = [](SheetModel& sheet) {
        Component* k = sheet.CreateInstance(0, 0, "Constant", 1, "");
        Component* invert = sheet.CreateInstance(0, 100, "Invert", 2, "");
        Component* out = sheet.CreateInstance(0, 200, "Output", 3, "");
        sheet.CreateWire(34, 36, 34, 102, k, invert, "ones", 1);
        sheet.CreateWire(34, 136, 34, 202, invert, out, "value", 2);
    };
    const struct {
        const char* what;
        std::function<void(SheetModel&)> build;
        // The errors answered Cancel, in order: the command's is the first.
        std::set<int> cancelled;
        bool completed;
        int continued;
        std::string lastButOne;
    } cases[] = {
        {"the command's answered Continue", plain, {}, true, 0,
         "error: Cannot print to /nowhere/sheet.pdf"},
        {"the command's answered Cancel", plain, {1}, true, 0,
         "error: Cannot print to /nowhere/sheet.pdf"},
        {"the command's answered Cancel, the run's Continue", singular, {1}, true, 1,
         "log: Continued after 1 error; results may not be valid."},
        {"the command's answered Continue, the run's Cancel", singular, {2}, false, 0,
         "error: Attempt to divide by zero in Inverse"},
    };
    for (const auto& c : cases) {
        RecordingReporter rec;
        rec.cancelErrorNumbers = c.cancelled;
        RecordingHost host;
        Workspace ws;
        SheetModel& sheet = *ws.NewSheet("design.tnw");
        c.build(sheet);
        CommandErrorAtFirstStep command;
        EXPECT_EQ(RunSheet(ws, sheet), c.completed) << c.what;
        ASSERT_GE(command.steps, 1) << c.what;
        EXPECT_EQ(rec.messages.front(), "log: *******Simulation started**********") << c.what;
        EXPECT_NE(std::find(rec.messages.begin(), rec.messages.end(),
                            "error: Cannot print to /nowhere/sheet.pdf"),
                  rec.messages.end())
            << c.what;
        std::vector<std::string> messages;
        for (const std::string& m : rec.messages)
            if (m.rfind("log: Solving", 0) != 0) messages.push_back(m);
        ASSERT_GE(messages.size(), 2u) << c.what;
        EXPECT_EQ(messages[messages.size() - 2], c.lastButOne) << c.what;
        EXPECT_EQ(messages.back(),
                  c.completed ? "log: Simulation complete" : "log: Simulation pass failed")
            << c.what;
        if (c.completed) {
            ASSERT_EQ(host.resultsSimulator, ws.GetSimulator()) << c.what;
            EXPECT_EQ(host.resultsSimulator->GetContinuedErrors(), c.continued) << c.what;
        } else {
            EXPECT_EQ(host.resultsSimulator, nullptr) << c.what;
        }
    }
}

TEST(WorkspaceHost, KeepsTheCurrentSimulator) {
    Workspace ws;
    WorkspaceHost host(ws);
    auto sim = std::make_shared<Simulator>();
    host.SetCurrentSimulator(sim);
    EXPECT_EQ(ws.GetSimulator(), sim);
    EXPECT_EQ(host.GetSimulator(), sim);
    EXPECT_FALSE(host.MessageChecked());
    EXPECT_TRUE(host.ResultsChecked());
}

} // namespace
