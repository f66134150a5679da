#include "components/control/Loops.h"
#include "components/control/LastValue.h"
#include "components/control/LoopVar.h"
#include "core/Report.h"
#include "model/RunCommand.h"
#include "model/Simulator.h"
#include "model/Wire.h"
#include "support/RecordingHost.h"
#include "support/RunAsSaved.h"
#include "support/SheetEdits.h"
#include "support/SubDesignFixture.h"
#include "support/WireLooks.h"
#include "support/WireValues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace tnw::test {
namespace {

TEST(LoopVarTest, GivesZerosOfItsPinBeforeAnyLoopAndAsAComplexValue) {
    RecordingReporter rec;
    LoopVarComp var("X1", 1, 1);
    EXPECT_TRUE(var.IsSource);
    const RealDouble before =
        var.EvaluateRealDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(before.GetRows(), 2u);
    EXPECT_EQ(before.GetElement(1, 1), 0.0);
    RealDouble value(1, 1);
    value.SetElement(0, 0, 4.0);
    // Whatever pin a caller names, the only output takes the value's size.
    var.SetValueRealDouble(value, 1, 1, 1);
    EXPECT_EQ(var.GetOutPinRows(0), 1);
    EXPECT_EQ(
        var.EvaluateRealDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 0).GetElement(0, 0),
        4.0);
    const ComplexLong complex =
        var.EvaluateComplexLong(1, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(complex.GetRows(), 1u);
    EXPECT_EQ(complex.GetReal(0, 0), 0);
    EXPECT_TRUE(rec.messages.empty());
}

TEST(LastValueTest, PassesItsInputOnTheFirstPassAndItsHeldValueAfter) {
    LastValueComp last("X1", 2, 2);
    Wire in(1, 1, true, true, false);
    RealDouble three(1, 1);
    three.SetElement(0, 0, 3.0);
    in.SetRealDouble(three);
    // Outside a loop it passes its input through, whatever size it held.
    EXPECT_EQ(
        last.EvaluateRealDouble(1, &in, nullptr, nullptr, nullptr, nullptr, 0).GetElement(0, 0),
        3.0);
    last.SetFirstPass(false);
    RealDouble seven(1, 1);
    seven.SetElement(0, 0, 7.0);
    last.SetValueRealDouble(seven, 1, 1, 3);
    EXPECT_EQ(last.GetOutPinRows(0), 1);
    EXPECT_EQ(
        last.EvaluateRealDouble(1, &in, nullptr, nullptr, nullptr, nullptr, 0).GetElement(0, 0),
        7.0);
}

TEST(LoopSetupTest, FilesReadBackAndFailuresNameTheirKind) {
    RecordingReporter rec;
    TempDir dir;
    LastValueComp last("X1", 2, 2);
    last.ListIndex = 2;
    last.NetName = "sum";
    ForLoopComp loop("X2", 2, 2, 1, 1);
    loop.StartCount = 2;
    loop.MaxCount = 8;
    loop.CountDelta = 3;
    WhileLoopComp whileLoop("X3", 2, 2, 2, 1);
    whileLoop.Condition = 4;
    ASSERT_EQ(last.WriteSetup(dir.File("last.sup")), 1);
    ASSERT_EQ(loop.WriteSetup(dir.File("for.sup")), 1);
    ASSERT_EQ(whileLoop.WriteSetup(dir.File("while.sup")), 1);
    EXPECT_EQ(TempDir::Read(dir.File("last.sup")),
              "Selected list box index\r\n2\r\nSelcted net name\r\nsum\r\n");
    LastValueComp lastBack("X1", 2, 2);
    ForLoopComp loopBack("X2", 2, 2, 1, 1);
    WhileLoopComp whileBack("X3", 2, 2, 2, 1);
    EXPECT_EQ(lastBack.ReadSetup(dir.File("last.sup")), 1);
    EXPECT_EQ(loopBack.ReadSetup(dir.File("for.sup")), 1);
    EXPECT_EQ(whileBack.ReadSetup(dir.File("while.sup")), 1);
    EXPECT_EQ(lastBack.ListIndex, 2);
    EXPECT_EQ(lastBack.NetName, "sum");
    EXPECT_EQ(loopBack.StartCount, 2);
    EXPECT_EQ(loopBack.MaxCount, 8);
    EXPECT_EQ(loopBack.CountDelta, 3);
    EXPECT_EQ(whileBack.Condition, 4);
    EXPECT_TRUE(rec.Errors().empty());

    const std::string nowhere = dir.File("no/such/dir/x.sup");
    EXPECT_EQ(last.WriteSetup(nowhere), 0);
    EXPECT_EQ(last.ReadSetup(nowhere), 0);
    EXPECT_EQ(whileLoop.WriteSetup(nowhere), 0);
    EXPECT_EQ(whileLoop.ReadSetup(nowhere), 0);
    EXPECT_EQ(rec.Errors(), (std::vector<std::string>{
                                FileError("Cannot open LastValue setup file for write", nowhere),
                                FileError("Cannot open LastValue setup file for read", nowhere),
                                FileError("Cannot open WhileLoop setup file for write", nowhere),
                                FileError("Cannot open setup file for read", nowhere),
                            }));
}

TEST(LastValueTest, ItsNamedWireIsForgottenWhenTheWireGoes) {
    RecordingReporter rec;
    Workspace ws;
    SheetModel& sheet = *ws.NewSheet("NONAME1");
    Component* source = sheet.CreateInstance(0, 0, "Constant", 1, "");
    auto* last = dynamic_cast<LastValueComp*>(sheet.CreateInstance(0, 100, "LastValue", 2, ""));
    ASSERT_NE(last, nullptr);
    Wire* w = sheet.CreateWire(34, 36, 34, 102, source, last, "sum", 1);
    ASSERT_NE(w, nullptr);
    last->SetNamedWire(w);
    // Replaced by a kind of the same pins, the source hands its wires on: the wire stays.
    source->Selected = true;
    sheet.ReplaceSelected("Input");
    EXPECT_EQ(last->GetNamedWire(), w);
    w->Selected = true;
    sheet.DeleteSelected();
    EXPECT_EQ(last->GetNamedWire(), nullptr);
}

// The loop fixture designs beside the sub-design ones.
struct LoopRunTest : SubDesignFixture {
    RecordingHost host;
    LoopRunTest() {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(TNW_TEST_DATA) + "/loops"))
            std::filesystem::copy_file(entry.path(), dir.File(entry.path().filename().string()));
    }
    std::string Value(SheetModel& sheet, const std::string& wire) {
        for (const std::string& v : WireValues(sheet))
            if (v.rfind(wire + " ", 0) == 0) return v;
        return "";
    }
};

// The loops tell of every turn; a sink notes the turns and what the ForEach at hand was at.
struct TurnRecorder : RunState::ProgressSink {
    void Step(const char* what, std::int64_t count) override {
        // The passes of the loops' bodies tell of themselves too.
        if (std::string(what) == "Simulation pass") return;
        steps.push_back(std::string(what) + " " + std::to_string(count));
        if (each) rows.push_back(each->CurrentRow);
        // What the progress dialog's Stop does.
        if (static_cast<int>(steps.size()) == stopAt) RunState::Stop();
    }
    ForEachComp* each = nullptr;
    int stopAt = 0;
    std::vector<std::string> steps;
    std::vector<int> rows;
    RunState::ProgressSink* previous = RunState::SetProgressSink(this);
    ~TurnRecorder() override { RunState::SetProgressSink(previous); }
};

TEST_F(LoopRunTest, ACounterThatCannotPassItsEndRunsOnceAndAnEndBelowTheStartNever) {
    const struct {
        const char* setup;
        const char* total;
    } cases[] = {
        {"Start Count\r\n1\r\nMax Count\r\n5\r\nCount Delta\r\n-1\r\n",
         "total real double\n1\t\r\n"},
        // The counter does not wrap past the largest end.
        {"Start Count\r\n2147483647\r\nMax Count\r\n2147483647\r\nCount Delta\r\n1\r\n",
         "total real double\n2147483647\t\r\n"},
        // Never run: zeros of the output pin's size.
        {"Start Count\r\n5\r\nMax Count\r\n1\r\nCount Delta\r\n1\r\n",
         "total real double\n0\t0\t\r\n0\t0\t\r\n"},
    };
    for (const auto& c : cases) {
        TempDir::Write(dir.File("for_accumulate.X2.sup"), c.setup);
        SheetModel& design = *Open("for_accumulate.tnw").Sheet;
        ASSERT_TRUE(RunSheet(ws, design)) << c.setup;
        EXPECT_EQ(Value(design, "total"), c.total) << c.setup;
    }
    EXPECT_TRUE(rec.Errors().empty());
}

Component* DropConstant(SheetModel& sheet, int x, int y, double value) {
    Component* k = sheet.DropInstance(x, y, "Constant");
    RealDouble v(1, 1);
    v.SetElement(0, 0, value);
    k->SetValueRealDouble(v, 1, 1, 0);
    return k;
}

TEST_F(LoopRunTest, ABodyDrawnOnASheetNumbersItsPinsInTheOrderItsPortsWerePlaced) {
    // In1 - In2 and In1 + In2: Input A placed first, at the left, then Input B; the difference's
    // Output before the sum's.
    const std::string arith = Save("drawn_arith.tnw", [](SheetModel& s) {
        Component* a = s.DropInstance(0, 0, "Input");
        Component* b = s.DropInstance(200, 0, "Input");
        Component* minus = s.DropInstance(0, 100, "-");
        Component* plus = s.DropInstance(200, 100, "+");
        Component* difference = s.DropInstance(0, 200, "Output");
        Component* sum = s.DropInstance(200, 200, "Output");
        ASSERT_NE(Draw(s, a, minus, 0, "a1"), nullptr);
        ASSERT_NE(Draw(s, b, minus, 1, "b1"), nullptr);
        ASSERT_NE(Draw(s, a, plus, 0, "a2"), nullptr);
        ASSERT_NE(Draw(s, b, plus, 1, "b2"), nullptr);
        ASSERT_NE(Draw(s, minus, difference, 0, "d"), nullptr);
        ASSERT_NE(Draw(s, plus, sum, 0, "s"), nullptr);
    });
    // Opened and saved again, it writes the same file: the order survives any number of saves.
    const std::string first = TempDir::Read(arith);
    {
        Workspace again;
        InstallControlFlow(again);
        OpenedDesign opened = OpenDesign(again, arith);
        ASSERT_TRUE(opened.Complete);
        ASSERT_TRUE(SaveDesign(*opened.Sheet, arith));
    }
    EXPECT_EQ(TempDir::Read(arith), first);

    // A counter body: LastValue starts from A and keeps s, one more than itself; B is the limit.
    const std::string count = Save("drawn_count.tnw", [](SheetModel& s) {
        Component* a = s.DropInstance(0, 0, "Input");
        s.DropInstance(200, 0, "Input");
        auto* last = dynamic_cast<LastValueComp*>(s.DropInstance(0, 100, "LastValue"));
        ASSERT_NE(last, nullptr);
        last->NetName = "s";
        Component* one = DropConstant(s, 200, 100, 1);
        Component* plus = s.DropInstance(0, 200, "+");
        Component* out = s.DropInstance(0, 300, "Output");
        ASSERT_NE(Draw(s, a, last, 0, "a"), nullptr);
        ASSERT_NE(Draw(s, last, plus, 0, "held"), nullptr);
        ASSERT_NE(Draw(s, one, plus, 1, "one"), nullptr);
        ASSERT_NE(Draw(s, plus, out, 0, "s"), nullptr);
    });

    SheetModel& design = *ws.NewSheet("NONAME1");
    Component* ten = DropConstant(design, 0, 0, 10);
    Component* three = DropConstant(design, 200, 0, 3);
    ws.ChooseBodyFile = [&] { return arith; };
    Component* user = design.DropInstance(0, 100, "User");
    ASSERT_NE(user, nullptr);
    ASSERT_EQ(user->GetNumInputs(), 2);
    ASSERT_EQ(user->GetNumOutputs(), 2);
    ASSERT_NE(Draw(design, ten, user, 0, "ten"), nullptr);
    ASSERT_NE(Draw(design, three, user, 1, "three"), nullptr);
    // Each output pin of the User to an Output of its own.
    Component* firstOut = design.DropInstance(0, 200, "Output");
    Component* secondOut = design.DropInstance(200, 200, "Output");
    const SheetPoint p1 = user->GetOutPinPosition(0);
    const SheetPoint p2 = user->GetOutPinPosition(1);
    const SheetPoint in = firstOut->GetInPinPosition(0);
    ASSERT_NE(design.CreateWire(user->X + p1.X, user->Y + p1.Y, firstOut->X + in.X,
                                firstOut->Y + in.Y, user, firstOut, "pin1", 90),
              nullptr);
    ASSERT_NE(design.CreateWire(user->X + p2.X, user->Y + p2.Y, secondOut->X + in.X,
                                secondOut->Y + in.Y, user, secondOut, "pin2", 91),
              nullptr);

    Component* zero = DropConstant(design, 400, 0, 0);
    Component* limit = DropConstant(design, 600, 0, 3);
    ws.ChooseBodyFile = [&] { return count; };
    Component* loop = design.DropInstance(400, 100, "WhileLoop");
    ASSERT_NE(loop, nullptr);
    ASSERT_EQ(loop->GetNumInputs(), 2);
    ASSERT_NE(Draw(design, zero, loop, 0, "A"), nullptr);
    ASSERT_NE(Draw(design, limit, loop, 1, "B"), nullptr);
    ASSERT_NE(Draw(design, loop, design.DropInstance(400, 200, "Output"), 0, "counted"), nullptr);

    ASSERT_TRUE(RunSheet(ws, design));
    EXPECT_EQ(Value(design, "pin1"), "pin1 real double\n7\t\r\n");
    EXPECT_EQ(Value(design, "pin2"), "pin2 real double\n13\t\r\n");
    // s = 0, 1, 2 before the runs: A counted up to B.
    EXPECT_EQ(Value(design, "counted"), "counted real double\n3\t\r\n");
    EXPECT_TRUE(rec.Errors().empty()) << rec.Errors().front();
}

TEST_F(LoopRunTest, ALoopWhoseBodyDoesNotRunThisTimeHoldsZerosNotTheLastRunsResult) {
    TempDir::Write(dir.File("for_accumulate.X2.sup"),
                   "Start Count\r\n1\r\nMax Count\r\n3\r\nCount Delta\r\n1\r\n");
    SheetModel& design = *Open("for_accumulate.tnw").Sheet;
    TurnRecorder turns;
    ASSERT_TRUE(RunSheet(ws, design));
    EXPECT_EQ(turns.steps, (std::vector<std::string>{"For Loop 1", "For Loop 2", "For Loop 3"}));
    const std::string ran = Value(design, "total");
    EXPECT_NE(ran, "total real double\n0\t\r\n");
    auto* loop = dynamic_cast<ForLoopComp*>(design.FindInstanceByNumber(2));
    ASSERT_NE(loop, nullptr);
    loop->StartCount = 5;
    loop->MaxCount = 1;
    ASSERT_TRUE(RunSheet(ws, design));
    // Zeros of the pin's own size, not of the size the last run's body gave.
    EXPECT_EQ(Value(design, "total"), "total real double\n0\t0\t\r\n0\t0\t\r\n");
    // Running again, it gives what its body computes once more.
    loop->StartCount = 1;
    loop->MaxCount = 3;
    ASSERT_TRUE(RunSheet(ws, design));
    EXPECT_EQ(Value(design, "total"), ran);
    EXPECT_TRUE(rec.Errors().empty());
}

// Nothing of a body run of an earlier run decides a size in a later one: a loop run, edited so
// that its body no longer runs (or runs over another input), and run again gives what the same
// design saved and opened fresh gives.
TEST_F(LoopRunTest, ALoopRunAfterAnEditGivesWhatTheSavedDesignGives) {
    const struct {
        const char* design;
        std::function<void(SheetModel&)> edit;
        std::vector<std::string> expected;
    } cases[] = {
        // |3 + 4i| below 10: the body ran; a 3 x 2 start of 20 stops it.
        {"while_modulus.tnw",
         [](SheetModel& s) { ResizeInEditor(*s.FindInstanceByNumber(1), "3", "2", "20+i0"); },
         {"limit complex double\n0+i0\t0+i0\t\r\n0+i0\t0+i0\t\r\n",
          "s complex double\n0+i0\t0+i0\t\r\n0+i0\t0+i0\t\r\n"}},
        {"for_accumulate.tnw",
         [](SheetModel& s) {
             auto* loop = dynamic_cast<ForLoopComp*>(s.FindInstanceByNumber(2));
             ASSERT_NE(loop, nullptr);
             loop->StartCount = 5;
             loop->MaxCount = 1;
         },
         {"total real double\n0\t0\t\r\n0\t0\t\r\n"}},
        {"foreach_complex.tnw",
         [](SheetModel& s) { ResizeInEditor(*s.FindInstanceByNumber(1), "1", "2"); },
         {"result complex long\n2+i4\t6+i8\t\r\n"}},
    };
    for (const auto& c : cases) {
        SheetModel& design = *Open(c.design).Sheet;
        ASSERT_TRUE(RunSheet(ws, design)) << c.design;
        c.edit(design);
        const std::vector<std::string> fresh =
            ExpectRunsAsSaved(ws, design, dir.File(std::string("edited_") + c.design), c.design);
        for (const std::string& value : c.expected)
            EXPECT_NE(std::find(fresh.begin(), fresh.end(), value), fresh.end())
                << c.design << ": " << value;
    }
}

// A body's wires are drawn again after its runs only where that changes them: whatever was
// moved on the body sheet before a run, a redraw after it finds nothing left to do.
TEST_F(LoopRunTest, AfterALoopRunsRedrawingItsBodysWiresChangesNothing) {
    SheetModel& design = *Open("for_accumulate.tnw").Sheet;
    auto* loop = dynamic_cast<ForLoopComp*>(design.FindInstanceByNumber(2));
    ASSERT_NE(loop, nullptr);
    ASSERT_TRUE(RunSheet(ws, design));
    SheetModel& body = *loop->Body();
    ASSERT_FALSE(body.Nets->Wires.IsEmpty());
    Wire* w = *body.Nets->Wires.begin();
    const std::function<void()> changes[] = {
        [] {},
        [&] { w->X2 += 5; },
        [&] { w->Source->Y -= 8; },
        [&] { w->LaidOut.Valid = false; },
        [&] { w->Selected = true; },
    };
    for (const auto& change : changes) {
        change();
        ASSERT_TRUE(RunSheet(ws, design));
        const std::string after = WireLooks(body);
        body.RedrawWires();
        EXPECT_EQ(WireLooks(body), after);
    }
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(LoopRunTest, AStopDuringALoopEndsItAtThatTurn) {
    const struct {
        const char* design;
        const char* setupFile;
        const char* setup;
        const char* what;
    } cases[] = {
        {"for_accumulate.tnw", "for_accumulate.X2.sup",
         "Start Count\r\n2\r\nMax Count\r\n2147483647\r\nCount Delta\r\n1\r\n", "For Loop 3"},
        // 3 + 4i grows for ever while its modulus is at least 0.
        {"while_modulus.tnw", "while_modulus.X3.sup", "While condition\r\n3\r\n", "While Loop 3"},
    };
    TempDir::Write(dir.File("while_modulus.X2.dat"), "0+i0\t\r\n");
    for (const auto& c : cases) {
        TempDir::Write(dir.File(c.setupFile), c.setup);
        SheetModel& design = *Open(c.design).Sheet;
        TurnRecorder turns;
        turns.stopAt = 3;
        EXPECT_FALSE(RunSheet(ws, design)) << c.design;
        EXPECT_EQ(turns.steps.size(), 3u) << c.design;
        EXPECT_EQ(turns.steps.back(), c.what);
        EXPECT_EQ(rec.messages.back(), "log: Simulation stopped") << c.design;
    }
    SheetModel& design = *Open("foreach_complex.tnw").Sheet;
    TurnRecorder turns;
    turns.stopAt = 2;
    EXPECT_FALSE(RunSheet(ws, design));
    EXPECT_EQ(turns.steps, (std::vector<std::string>{"ForEach 1", "ForEach 2"}));
    EXPECT_EQ(rec.messages.back(), "log: Simulation stopped");
}

// Errors answered Continue in the body runs of a loop count for the run that holds them.
TEST_F(LoopRunTest, ErrorsContinuedInTheBodyRunsCountForTheWholeRun) {
    host.message = true;
    SheetModel& design = *Open("for_cancel.tnw").Sheet;
    rec.Clear();
    ASSERT_TRUE(RunSheet(ws, design));
    const int errors = rec.errorCount;
    // Two in each of the five body runs.
    EXPECT_EQ(errors, 10);
    std::vector<std::string> lines;
    for (const std::string& m : rec.messages)
        if (m.rfind("log: Solving", 0) != 0) lines.push_back(m);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"log: **Subdesign Simulation complete**",
                                        "log: Continued after 10 errors; results may not be valid.",
                                        "log: Simulation complete"}));
    EXPECT_EQ(host.resultsSimulator->GetContinuedErrors(), errors);
}

// A view may still hold a body's simulator when the loop that lent it is gone with its design
// (after a run that failed later on, say): what it ran stays readable, and letting go of it
// then frees it and the rest of the loop's simulators (the sanitizer run sees no leak and
// nothing read once freed).
TEST_F(LoopRunTest, ABodysSimulatorAViewHoldsOutlivesItsLoop) {
    struct KeepingHost : RecordingHost {
        std::shared_ptr<Simulator> body;
        void ResultsSetSimulator(std::shared_ptr<Simulator> s) override {
            if (s && s != current) body = s;
            RecordingHost::ResultsSetSimulator(std::move(s));
        }
    } views;
    views.subdesignResults = true;
    std::weak_ptr<NetList> outer;
    {
        SheetModel& design = *Open("for_accumulate.tnw").Sheet;
        ASSERT_TRUE(RunSheet(ws, design));
        outer = views.current->GetNetList();
        auto* loop = dynamic_cast<SubDesignComp*>(design.FindInstanceByNumber(2));
        ASSERT_NE(loop, nullptr);
        SheetModel* body = loop->Body().get();
        ASSERT_TRUE(ws.CloseSheet(&design));
        ASSERT_TRUE(ws.CloseSheet(body));
    }
    ws.SetCurrentSimulator(nullptr);
    views.current.reset();
    views.resultsSimulator.reset();
    views.plotSimulator.reset();
    views.resultsNetList.reset();
    views.plotNetList.reset();
    ASSERT_TRUE(outer.expired()) << "the loop is gone";
    ASSERT_NE(views.body, nullptr);
    EXPECT_EQ(views.body->GetWireRealDouble("sum").GetElement(0, 0), 15.0);
    views.body.reset();
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(LoopRunTest, AWhileLoopRunsWhileItsConditionHolds) {
    // A is 3 + 4i (modulus 5), each run adds 1 to it; B as given.
    const std::string zeros = "s complex double\n0+i0\t0+i0\t\r\n0+i0\t0+i0\t\r\n";
    const struct {
        const char* condition;
        const char* b;
        std::string s;
        int runs;
    } cases[] = {
        {"0", "5+i0", zeros, 0},                          // 5 < 5 fails at once
        {"1", "5+i0", "s complex double\n4+i4\t\r\n", 1}, // 5 <= 5, then 5.66 is not
        {"2", "5+i0", "s complex double\n4+i4\t\r\n", 1}, // 5 = 5, then no more
        {"2", "6+i0", zeros, 0},
        {"4", "5+i0", zeros, 0}, // 5 > 5 fails: strictly greater
        {"4", "4+i0", "", -1},   // greater for ever: stopped at the run limit
        {"7", "0+i0", zeros, 0}, // no such condition: never runs
        {"-1", "0+i0", zeros, 0},
    };
    for (const auto& c : cases) {
        Edit("while_modulus.X3.sup", "0", c.condition);
        TempDir::Write(dir.File("while_modulus.X2.dat"), std::string(c.b) + "\t\r\n");
        SheetModel& design = *Open("while_modulus.tnw").Sheet;
        rec.Clear();
        TurnRecorder turns;
        RunSheet(ws, design);
        if (c.runs < 0) {
            EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: While loop count exceeded"});
            EXPECT_EQ(turns.steps.size(), std::size_t{WhileLoopComp::kMaxRuns});
        } else {
            EXPECT_TRUE(rec.Errors().empty()) << c.condition << " " << c.b;
            EXPECT_EQ(Value(design, "s"), c.s) << c.condition << " " << c.b;
            EXPECT_EQ(turns.steps.size(), std::size_t(c.runs)) << c.condition << " " << c.b;
        }
        // Back to the stored condition for the next case.
        Edit("while_modulus.X3.sup", c.condition, "0");
    }
}

TEST_F(LoopRunTest, AForEachLoopVarSeesTheRowIndexRowsOuter) {
    Save("row_body.tnw", [](SheetModel& s) {
        s.CreateInstance(0, 0, "Input", 1, "");
        Component* var = s.CreateInstance(100, 0, "LoopVar", 2, "");
        Component* out = s.CreateInstance(100, 100, "Output", 3, "");
        ASSERT_NE(Draw(s, var, out, 0, "row"), nullptr);
    });
    SheetModel& sheet = *ws.NewSheet("NONAME1");
    Component* k = sheet.CreateInstance(0, 0, "Constant", 1, "");
    k->SetValueRealDouble(RealDouble(2, 3), 2, 3, 0);
    auto* each = dynamic_cast<ForEachComp*>(
        sheet.CreateInstance(200, 0, "ForEach", 2, dir.File("row_body.tnw")));
    ASSERT_NE(each, nullptr);
    Component* out = sheet.CreateInstance(400, 0, "Output", 3, "");
    ASSERT_NE(Draw(sheet, k, each, 0, "in"), nullptr);
    ASSERT_NE(Draw(sheet, each, out, 0, "rows"), nullptr);
    TurnRecorder turns;
    turns.each = each;
    ASSERT_TRUE(RunSheet(ws, sheet));
    EXPECT_EQ(Value(sheet, "rows"), "rows real double\n0\t0\t0\t\r\n1\t1\t1\t\r\n");
    // Each turn tells of itself before it sets its row: the row of the turn before.
    EXPECT_EQ(turns.rows, (std::vector<int>{0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(turns.steps.back(), "ForEach 6");
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(LoopRunTest, ALoopWithoutItsBodyOrWithABodyItCannotRunSaysSo) {
    const struct {
        const char* design;
        int instance;
        const char* message;
    } cases[] = {
        {"for_accumulate.tnw", 2, "Cannot find For Loop design to simulate."},
        {"while_modulus.tnw", 3, "Cannot find While Loop design to simulate."},
        {"foreach_complex.tnw", 2, "Cannot find ForEach design to simulate."},
    };
    for (const auto& c : cases) {
        SheetModel& design = *Open(c.design).Sheet;
        auto* loop = dynamic_cast<SubDesignComp*>(design.FindInstanceByNumber(c.instance));
        ASSERT_NE(loop, nullptr) << c.design;
        loop->SetBody(nullptr);
        rec.Clear();
        // The outer pass goes on.
        EXPECT_TRUE(RunSheet(ws, design)) << c.design;
        EXPECT_EQ(rec.Errors(), std::vector<std::string>{std::string("error: ") + c.message});
    }

    SheetModel& design = *Open("foreach_complex.tnw").Sheet;
    auto* each = dynamic_cast<ForEachComp*>(design.FindInstanceByNumber(2));
    ASSERT_NE(each, nullptr);
    SheetModel& body = *each->Body();
    Component* input = nullptr;
    for (Component* c : body.Nets->Components)
        if (c->ModelName == "Input") input = c;
    ASSERT_NE(input, nullptr);
    // The outer wire no longer reaches the body's Input.
    Wire* outer = input->GetExternalInput(0);
    input->SetExternalInput(nullptr, 0);
    rec.Clear();
    RunSheet(ws, design);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: No input wire in ForEach design."});
    input->SetExternalInput(outer, 0);
    // A second Input in the body.
    body.CreateInstance(300, 300, "Input", body.NextInstanceNumber(), "");
    rec.Clear();
    RunSheet(ws, design);
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{
                  "error: Exactly one input or output must be used in ForEach design."});
}

TEST_F(LoopRunTest, AForEachBodyNeedsExactlyOneInputAndOneOutput) {
    Save("two_outputs.tnw", [](SheetModel& s) {
        s.CreateInstance(0, 0, "Input", 1, "");
        s.CreateInstance(100, 0, "Output", 2, "");
        s.CreateInstance(200, 0, "Output", 3, "");
    });
    SheetModel& sheet = *ws.NewSheet("NONAME1");
    EXPECT_EQ(sheet.CreateInstance(0, 0, "ForEach", 1, dir.File("two_outputs.tnw")), nullptr);
    EXPECT_EQ(rec.Errors(), (std::vector<std::string>{
                                "error: ForEach loop must have only one input and output",
                                "error: Instance cannot be created.",
                            }));
    rec.Clear();
    auto* each = dynamic_cast<ForEachComp*>(
        sheet.CreateInstance(0, 0, "ForEach", 2, dir.File("foreach_complex_body.tnw")));
    ASSERT_NE(each, nullptr);
    EXPECT_EQ(each->InPins[0].Name, "In1");
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(LoopRunTest, AWhileLoopThatNeverFailsStopsAtItsRunLimit) {
    // 3 + 4i grows for ever while its modulus is at least 0.
    Edit("while_modulus.X3.sup", "0", "3");
    TempDir::Write(dir.File("while_modulus.X2.dat"), "0+i0\t\r\n");
    SheetModel& design = *Open("while_modulus.tnw").Sheet;
    RunSheet(ws, design);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: While loop count exceeded"});
    EXPECT_EQ(Value(design, "s"), "s complex double\n100003+i4\t\r\n");
}

} // namespace
} // namespace tnw::test
