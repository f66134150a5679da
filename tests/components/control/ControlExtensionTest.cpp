/*
 * Checks how a design runs the bodies of its containers, each in a simulator nested in the outer
 * run. The tests open a design from a file, which also loads its bodies as sheets of the
 * workspace, and run it with RunSheet. They then compare three traces: the log lines held by the
 * reporter, the view calls held by the host, and the values on the wires. Opening leaves traces of
 * its own, so tests that look at messages or calls clear them before the run.
 */
#include "components/control/ControlExtension.h"
#include "components/control/User.h"
#include "model/NetList.h"
#include "model/RunCommand.h"
#include "model/Simulator.h"
#include "model/Wire.h"
#include "support/RecordingHost.h"
#include "support/SubDesignFixture.h"
#include "support/WireValues.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tnw::test {
namespace {

struct BodyRunTest : SubDesignFixture {
    RecordingHost host;

    // The log lines from the run's first on.
    std::vector<std::string> RunLog() const {
        // Lines before the start line belong to opening the file and are skipped, as are the
        // "Solving" lines. The five characters cut off are the "log: " prefix.
        std::vector<std::string> lines;
        bool started = false;
        for (const std::string& m : rec.messages) {
            started = started || m == "log: *******Simulation started**********";
            if (started && m.rfind("log: ", 0) == 0 && m.rfind("log: Solving", 0) != 0)
                lines.push_back(m.substr(5));
        }
        return lines;
    }
    // Finds a wire's entry by its name and the blank after it, so that "result" does not match a
    // longer name beginning the same way. The text stays empty if no entry fits.
    std::string Value(SheetModel& sheet, const std::string& wire) {
        std::string text;
        for (const std::string& v : WireValues(sheet))
            if (v.rfind(wire + " ", 0) == 0) text = v;
        return text;
    }
};

TEST_F(BodyRunTest, ABodyRunsInANestedSimulatorWithItsLogLinesAndViews) {
    host.message = true;
    host.results = true;
    host.subdesignResults = true;
    SheetModel& design = *Open("pin_order.tnw").Sheet;
    auto* user = dynamic_cast<UserComp*>(design.FindInstanceByNumber(3));
    const std::shared_ptr<NetList> body = user->Body()->Nets;
    // The count includes the local copy just made. Taken before the run, it is the figure to which
    // the count must return once the nested simulator has gone.
    const long held = body.use_count();
    host.calls.clear();

    ASSERT_TRUE(RunSheet(ws, design));
    // The body's lines stand between the outer pre-simulation lines and the outer "Simulation
    // complete", since the body runs while the outer pass is under way.
    EXPECT_EQ(RunLog(), (std::vector<std::string>{
                            "*******Simulation started**********",
                            "**Pre-simulation pass complete**",
                            "3 Wires in design:",
                            "4 Instances in design",
                            "**Subdesign simulation started**",
                            "**Subdesign Pre-simulation pass complete**",
                            "3 Wires in subdesign:",
                            "4 Instances in subdesign",
                            "**Subdesign Simulation complete**",
                            "Simulation complete",
                        }));
    // Pin 1 is the body's newer Input, the subtrahend.
    EXPECT_EQ(Value(design, "result"), "result real double\n-4\t-5\t\r\n-6\t-7\t\r\n");
    // Only the first eight calls are compared, with cursor changes left out, so later calls do not
    // matter to this list.
    std::vector<std::string> views;
    for (const std::string& call : host.calls)
        if (call.rfind("cursor", 0) != 0 && views.size() < 8) views.push_back(call);
    EXPECT_EQ(views, (std::vector<std::string>{
                         "netlist view 0",
                         "run log 1 255 0 0",
                         "results netlist", // the nested pass's own hand-over
                         "results type 1 1 0",
                         "plot netlist",
                         "plot type 1 1 0 1 0",
                         "results simulator",
                         "results view 1 Subdesign simulation Tables",
                     }));
    // Searched for anywhere in the calls, as it falls outside the eight compared above.
    EXPECT_NE(
        std::find(host.calls.begin(), host.calls.end(), "plot view 0 Subdesign simulation Plots"),
        host.calls.end());
    EXPECT_EQ(host.listedNetList, body.get());
    // After the run: the body stands alone again, and its simulator is gone with the views'
    // hold on it.
    EXPECT_EQ(body->Parent, nullptr);
    // The nested run handed its own simulator to the results view, so the outer run has to hand
    // over the workspace's afterwards.
    EXPECT_EQ(host.resultsSimulator, ws.GetSimulator());
    EXPECT_EQ(body.use_count(), held);
}

TEST_F(BodyRunTest, WithoutTheViewItemsABodyRunShowsAndLogsNothing) {
    SheetModel& design = *Open("pin_order.tnw").Sheet;
    host.calls.clear();
    rec.Clear();
    ASSERT_TRUE(RunSheet(ws, design));
    // Leaving off the first letter lets one search find both "Subdesign" and "subdesign".
    for (const std::string& line : RunLog())
        EXPECT_EQ(line.find("ubdesign"), std::string::npos) << line;
    EXPECT_EQ(std::count_if(host.calls.begin(), host.calls.end(),
                            [](const std::string& c) {
                                return c.rfind("results simulator", 0) == 0 ||
                                       c.rfind("results view", 0) == 0;
                            }),
              1); // the top-level hand-over only
    // The first number is 0 here and 1 in the test that turns the view items on.
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "run log 0 255 0 0"),
              host.calls.end());
}

TEST_F(BodyRunTest, AFailedBodyRunOnlyLogsAndTheOuterPassGoesOn) {
    host.message = true;
    SheetModel& design = *Open("failed_run.tnw").Sheet;
    rec.Clear();
    // The outer run still succeeds, although its body has no wires and reports an error.
    EXPECT_TRUE(RunSheet(ws, design));
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{"error: Cannot simulate. No wires in netlist"});
    const std::vector<std::string> log = RunLog();
    const auto started = std::find(log.begin(), log.end(), "**Subdesign simulation started**");
    // Without the start line the iterator would be the end of the log, and the two lines after it
    // could not be read.
    ASSERT_NE(started, log.end());
    EXPECT_EQ(std::vector<std::string>(started + 1, started + 3),
              (std::vector<std::string>{"Subdesign Pre-Simulation pass failed",
                                        "Subdesign simulation pass failed"}));
    // The unwired body Output: zeros of the container pin's own size.
    EXPECT_EQ(Value(design, "result"), "result real double\n0\t0\t\r\n0\t0\t\r\n");
}

TEST_F(BodyRunTest, BodiesAreFoundByTheirLinkNotByTheirCaption) {
    // Two designs whose containers are both X3, and bodies that number their own from X1.
    SheetModel& first = *Open("pin_order.tnw").Sheet;
    SheetModel& nested = *Open("nested.tnw").Sheet;
    SheetModel& second = *Open("pin_order.tnw").Sheet;
    // After this no sheet is called X3, so a search by caption would find no body for any of these
    // containers.
    for (const auto& sheet : ws.SheetList)
        if (sheet->Caption == "X3") sheet->Caption = "renamed";
    ASSERT_TRUE(RunSheet(ws, first));
    ASSERT_TRUE(RunSheet(ws, second));
    ASSERT_TRUE(RunSheet(ws, nested));
    // The values are read after all three runs, so a run that reached into another design's body
    // would show here.
    EXPECT_EQ(Value(first, "result"), "result real double\n-4\t-5\t\r\n-6\t-7\t\r\n");
    EXPECT_EQ(Value(second, "result"), Value(first, "result"));
    EXPECT_EQ(Value(nested, "result"), "result real double\n2\t5\t\r\n5\t8\t\r\n");
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(BodyRunTest, ABodyRunByItselfIsADesignOfItsOwn) {
    SheetModel& design = *Open("pin_order.tnw").Sheet;
    auto* user = dynamic_cast<UserComp*>(design.FindInstanceByNumber(3));
    // The outer run comes first, so the body has already been joined to outer wires once and must
    // have let go of them.
    ASSERT_TRUE(RunSheet(ws, design));
    SheetModel& body = *user->Body();
    ASSERT_TRUE(RunSheet(ws, body));
    // Its Inputs have no outer wires now: zeros.
    EXPECT_EQ(Value(body, "difference"), "difference real double\n0\t0\t\r\n0\t0\t\r\n");
}

TEST_F(BodyRunTest, AContainerWhoseBodyWasClosedCannotRun) {
    SheetModel& design = *Open("pin_order.tnw").Sheet;
    auto* user = dynamic_cast<UserComp*>(design.FindInstanceByNumber(3));
    SheetModel* body = user->Body().get();
    // Closing the sheet gives up the workspace's hold on it. This second owner keeps the design
    // alive for the RunSheet below.
    const std::shared_ptr<SheetModel> keep = ws.Shared(&design);
    ASSERT_TRUE(ws.CloseSheet(&design));
    // The body is a sheet in its own right: closing the design leaves it open, so it is closed
    // separately.
    ASSERT_TRUE(ws.CloseSheet(body));
    rec.Clear();
    EXPECT_FALSE(RunSheet(ws, design));
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: Cannot find SubDesign to simulate."});
}

} // namespace
} // namespace tnw::test
