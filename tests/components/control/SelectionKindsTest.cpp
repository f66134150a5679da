/*
 * Checks the two selection components, If and Case, through evaluated matrices, pin sizes, pin
 * layout and setup files. If compares A with B and takes its result from True or False; Case
 * passes on one of its case inputs as its second output and a reduced control as its first. Input
 * matrices sit on wires held by a WireSet and reach a component as a list of slots, and results
 * are compared as text, so shape and values are checked together. Where a test declares a
 * RecordingReporter, its error list shows which inputs are reported and which are accepted
 * silently.
 */
#include "components/control/Case.h"
#include "components/control/If.h"
#include "model/Factory.h"
#include "support/KindTestSupport.h"
#include "support/TempDir.h"

#include <cmath>
#include <limits>

namespace tnw::test {
namespace {

template <typename M> M Scalar(double v) {
    return Reals<M>(1, 1, {v});
}

// ---- If

TEST(If, ConditionsOverScalarsNaNAndUnknownValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Conditions 0 to 4 act as less, less or equal, equal, greater or equal, and greater: 2
    // against 3 gives True's 10 for the first two and False's 20 for the rest, and 3 against 3
    // separates the strict ones. NaN does not follow the usual floating-point comparison: in these
    // rows conditions 0, 1 and 2 take True, while 3 and 4 take False. A condition outside the
    // range, such as 7 or -1, takes True.
    const struct {
        double a, b;
        int condition;
        double out;
    } cases[] = {
        {2, 3, 0, 10},   {2, 3, 1, 10},   {2, 3, 2, 20},   {2, 3, 3, 20},   {2, 3, 4, 20},
        {3, 3, 0, 20},   {3, 3, 1, 10},   {3, 3, 2, 10},   {3, 3, 3, 10},   {3, 3, 4, 20},
        {nan, 3, 0, 10}, {nan, 3, 1, 10}, {3, nan, 2, 10}, {nan, 3, 3, 20}, {3, nan, 4, 20},
        {5, 3, 7, 10},   {5, 3, -1, 10},
    };
    for (const auto& c : cases) {
        RecordingReporter rec;
        WireSet w;
        IfComp comp("X1", 2, 2);
        comp.Condition = c.condition;
        // The slots are A, B, True and False in that order; If has no fifth input, so the last
        // slot is null.
        const InWires in{w.Add(Scalar<RealDouble>(c.a)), w.Add(Scalar<RealDouble>(c.b)),
                         w.Add(Scalar<RealDouble>(10)), w.Add(Scalar<RealDouble>(20)), nullptr};
        EXPECT_EQ(Text(Solve<RealDouble>(comp, in)), Text(Scalar<RealDouble>(c.out)))
            << c.a << " " << c.b << " condition " << c.condition;
        EXPECT_TRUE(rec.Errors().empty());
    }
}

template <typename M> class IfTyped : public ::testing::Test {};
TYPED_TEST_SUITE(IfTyped, AllMatrixTypes);

// A's size drives the loop; the output has True's size and its elements outside A stay 0.
TYPED_TEST(IfTyped, ElementByElementInEveryType) {
    using M = TypeParam;
    RecordingReporter rec;
    WireSet w;
    IfComp comp("X1", 2, 2);
    // No condition is set, so this also pins the one a new IfComp starts with: 1 against 3 takes
    // True's 10 and 5 against 3 takes False's 20.
    const InWires in{w.Add(Reals<M>(1, 2, {1, 5})), w.Add(Reals<M>(1, 2, {3, 3})),
                     w.Add(Mat<M>(2, 2, {10, 10, 10, 10})), w.Add(Mat<M>(1, 2, {20, 20})), nullptr};
    EXPECT_EQ(Text(Solve<M>(comp, in)), Expect<M>(2, 2, {10, 20, 0, 0}));
    EXPECT_EQ(OutSize(comp), "2x2");
    EXPECT_TRUE(rec.Errors().empty());
}

TEST(If, ComplexElementsCompareByMagnitude) {
    // The last row needs magnitudes kept beyond 32 bits: A's is about 3037000499.98 and B's about
    // 3037000498.56, so A is still larger by one after truncation, condition 0 fails and False is
    // taken. The most negative value is written as a subtraction because 2147483648 does not fit a
    // 32-bit int.
    const struct {
        ComplexLong a, b;
        int condition;
        int expectTrue;
    } cases[] = {
        // Both truncate to 3: equal.
        {Cx<ComplexLong>(1, 1, {{3, 1}}), Cx<ComplexLong>(1, 1, {{3, 0}}), 2, 1},
        // sqrt(2) * (2^31 - 1) is beyond 32 bits, and larger than 2^31.
        {Cx<ComplexLong>(1, 1, {{2147483647, 2147483647}}),
         Cx<ComplexLong>(1, 1, {{-2147483647 - 1, 0}}), 4, 1},
        {Cx<ComplexLong>(1, 1, {{-2147483647 - 1, -2147483647 - 1}}),
         Cx<ComplexLong>(1, 1, {{2147483647, 2147483647}}), 0, 0},
    };
    for (const auto& c : cases) {
        RecordingReporter rec;
        WireSet w;
        IfComp comp("X1", 2, 2);
        comp.Condition = c.condition;
        const InWires in{w.Add(c.a), w.Add(c.b), w.Add(Cx<ComplexLong>(1, 1, {{1, 2}})),
                         w.Add(Cx<ComplexLong>(1, 1, {{3, 4}})), nullptr};
        EXPECT_EQ(Text(Solve<ComplexLong>(comp, in)), c.expectTrue ? "[1+2i]" : "[3+4i]")
            << Text(c.a) << " " << Text(c.b);
    }
    // In doubles 3+4i has magnitude 5 and so equals 5+0i, although neither part matches; condition
    // 2 therefore takes True.
    WireSet w;
    IfComp comp("X1", 2, 2);
    comp.Condition = 2;
    const InWires in{w.Add(Cx<ComplexDouble>(1, 1, {{3, 4}})), w.Add(Scalar<ComplexDouble>(5)),
                     w.Add(Scalar<ComplexDouble>(1)), w.Add(Scalar<ComplexDouble>(2)), nullptr};
    EXPECT_EQ(Text(Solve<ComplexDouble>(comp, in)), "[1+0i]");
}

TEST(If, ConstructionAndSetupFile) {
    RecordingReporter rec;
    std::unique_ptr<Component> made = MakeComponent("If", "X");
    // The cast only gives a typed view; made still owns the component and has to outlive every use
    // of comp.
    auto* comp = dynamic_cast<IfComp*>(made.get());
    ASSERT_NE(comp, nullptr);
    EXPECT_EQ(comp->LibraryName, "Default");
    const char* names[] = {"A", "B", "True", "False"};
    const int xs[] = {4, 24, 46, 66};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(comp->GetInPinName(i), names[i]);
        EXPECT_EQ(comp->GetInPinPosition(i).X, xs[i]);
    }
    EXPECT_EQ(comp->GetOutPinName(0), "Out");
    EXPECT_NE(comp->Description.find("compared to  input B"), std::string::npos);

    TempDir dir;
    comp->Condition = 3;
    EXPECT_EQ(comp->WriteSetup(dir.File("if.sup")), 1);
    // The setup file is a label line and then the number, both ended by CR LF. Reading and writing
    // return 1 on success.
    EXPECT_EQ(TempDir::Read(dir.File("if.sup")), "Condition Selection state\r\n3\r\n");
    IfComp other("X2", 2, 2);
    // Reading stores 7 as it stands instead of forcing it into 0 to 4; evaluation is what copes
    // with an unknown condition.
    TempDir::Write(dir.File("seven.sup"), "Condition Selection state\r\n7\r\n");
    EXPECT_EQ(other.ReadSetup(dir.File("seven.sup")), 1);
    EXPECT_EQ(other.Condition, 7);
    EXPECT_EQ(other.ReadSetup(dir.File("missing.sup")), 0);
    EXPECT_EQ(other.WriteSetup(dir.File("no/such/dir.sup")), 0);
    // Each failed open returns 0 and adds one report, in call order. The successful calls before
    // them add nothing.
    EXPECT_EQ(rec.Errors(),
              (std::vector<std::string>{
                  FileError("Cannot open setup file for read", dir.File("missing.sup")),
                  FileError("Cannot open setup file for write", dir.File("no/such/dir.sup"))}));
}

// ---- Case

std::unique_ptr<CaseComp> MakeCase(const char* type) {
    // Ownership moves in two steps: made lets go only once the cast has succeeded, so a component
    // of another kind is still destroyed by made and the caller gets null.
    std::unique_ptr<Component> made = MakeComponent(type, "X");
    auto* comp = dynamic_cast<CaseComp*>(made.get());
    if (!comp) return nullptr;
    made.release();
    return std::unique_ptr<CaseComp>(comp);
}

TEST(Case, TheTypeNameMakesTheKind) {
    // A type with N cases has N + 1 inputs, because Control takes input 0 and Case0 starts at
    // input 1. The kinds share one ModelName and differ in ComponentName.
    const struct {
        const char* type;
        int inputs;
        std::vector<int> xs;
    } kinds[] = {{"Case2", 3, {4, 34, 66}},
                 {"Case3", 4, {4, 24, 46, 66}},
                 {"Case4", 5, {4, 18, 34, 52, 66}}};
    for (const auto& k : kinds) {
        std::unique_ptr<CaseComp> comp = MakeCase(k.type);
        ASSERT_NE(comp, nullptr) << k.type;
        EXPECT_EQ(comp->ComponentName, k.type);
        EXPECT_EQ(comp->InstanceName, k.type);
        EXPECT_EQ(comp->ModelName, "Case");
        EXPECT_EQ(comp->LibraryName, "Math");
        ASSERT_EQ(comp->GetNumInputs(), k.inputs);
        for (int i = 0; i < k.inputs; ++i) {
            EXPECT_EQ(comp->GetInPinPosition(i).X, k.xs[i]) << k.type << " " << i;
            EXPECT_EQ(comp->GetInPinName(i), i == 0 ? "Control" : "Case" + std::to_string(i - 1));
        }
        EXPECT_EQ(comp->GetOutPinName(0), "ControlOut");
        EXPECT_EQ(comp->GetOutPinPosition(0).X, 4);
        EXPECT_EQ(comp->GetOutPinName(1), "DataOut");
        EXPECT_EQ(comp->GetOutPinPosition(1).X, 66);
    }
}

// Evaluates both outputs as the simulator does, sizes first; returns "ControlOut | DataOut".
template <typename M> std::string Both(CaseComp& comp, const InWires& in) {
    std::string text;
    for (int p = 1; p <= 2; ++p) {
        // Ports count from 1 here and in Evaluate, but output pins count from 0, hence p - 1
        // below. The size printed is the one propagated to the pin, which can differ from the
        // shape of the evaluated matrix.
        comp.PropagateSize(p, in[0], in[1], in[2], in[3], in[4]);
        text += (p == 1 ? "" : " | ") + Text(Evaluate<M>(comp, p, in)) + " " +
                std::to_string(comp.GetOutPinRows(p - 1)) + "x" +
                std::to_string(comp.GetOutPinCols(p - 1));
    }
    return text;
}

TEST(Case, AWholeCaseIsSelectedAndTheControlPassedOn) {
    // ControlOut is the control less the index of the last case, but not below 0: Case3 with 5
    // gives 5 - 2 = 3, and Case4 with 3 gives 0. A control that names no case, whether too large
    // or negative, takes the last case.
    const struct {
        const char* type;
        double control;
        std::string expected;
    } cases[] = {
        {"Case3", 1, "[0] 1x1 | [2 2] 1x2"},     {"Case3", 5, "[3] 1x1 | [3 3 3] 1x3"},
        {"Case3", -1, "[0] 1x1 | [3 3 3] 1x3"},  {"Case4", 3, "[0] 1x1 | [4 4 4 4] 1x4"},
        {"Case4", 4, "[1] 1x1 | [4 4 4 4] 1x4"}, {"Case2", 2, "[1] 1x1 | [2 2] 1x2"},
    };
    for (const auto& c : cases) {
        RecordingReporter rec;
        WireSet w;
        std::unique_ptr<CaseComp> comp = MakeCase(c.type);
        // Case k is k + 1 repeated k + 1 times: a case of its own size is passed on whole.
        InWires in{w.Add(Scalar<RealLong>(c.control))};
        for (int k = 0; k < comp->Cases(); ++k) {
            RealLong value(1, k + 1);
            value.Fill(k + 1);
            in[1 + k] = w.Add(value);
        }
        EXPECT_EQ(Both<RealLong>(*comp, in), c.expected) << c.type << " " << c.control;
        EXPECT_TRUE(rec.Errors().empty()) << c.type << " " << c.control;
    }
}

TEST(Case, RealDoubleSelectsElementByElement) {
    RecordingReporter rec;
    WireSet w;
    std::unique_ptr<CaseComp> comp = MakeCase("Case2");
    // With doubles each control element chooses for its own position: 0 takes 10 from Case0 and 1
    // takes 21 from Case1.
    InWires in{w.Add(Reals<RealDouble>(1, 2, {0, 1})), w.Add(Reals<RealDouble>(1, 2, {10, 11})),
               w.Add(Reals<RealDouble>(1, 2, {20, 21}))};
    EXPECT_EQ(Both<RealDouble>(*comp, in), "[0 0] 1x2 | [10 21] 1x2");
    WireSet l;
    // The same numbers as integers select one whole case by the first control element, so 0 brings
    // all of Case0. ControlOut evaluates to a single value although its pin is sized 1x2.
    InWires longs{l.Add(Reals<RealLong>(1, 2, {0, 1})), l.Add(Reals<RealLong>(1, 2, {10, 11})),
                  l.Add(Reals<RealLong>(1, 2, {20, 21}))};
    EXPECT_EQ(Both<RealLong>(*comp, longs), "[0] 1x2 | [10 11] 1x2");
    // 2.5 names no case: the last one; the control passed on keeps its fraction.
    in[0] = w.Add(Scalar<RealDouble>(2.5));
    // The last index of Case2 is 1, so ControlOut is 2.5 - 1 = 1.5.
    in[1] = w.Add(Scalar<RealDouble>(10));
    in[2] = w.Add(Scalar<RealDouble>(20));
    EXPECT_EQ(Both<RealDouble>(*comp, in), "[1.5] 1x1 | [20] 1x1");
    // A control smaller than Case0: the elements outside it read 0 and come from Case0.
    in[0] = w.Add(Scalar<RealDouble>(1));
    // Element 0 has control 1 and takes 20 from Case1; element 1 has no control and takes 11 from
    // Case0.
    in[1] = w.Add(Reals<RealDouble>(1, 2, {10, 11}));
    in[2] = w.Add(Reals<RealDouble>(1, 2, {20, 21}));
    EXPECT_EQ(Both<RealDouble>(*comp, in), "[0] 1x1 | [20 11] 1x2");
    // The reporter has listened since the top of the test, so a single entry also shows that the
    // earlier evaluations reported nothing.
    EXPECT_EQ(rec.Errors(), Errors({"Attempt to access an element not in the range"}));
}

TEST(Case, ComplexControlsSelectByTheirRealPart) {
    RecordingReporter rec;
    WireSet w;
    std::unique_ptr<CaseComp> comp = MakeCase("Case2");
    // The real part 3.5 is past index 1, so the last case is taken and ControlOut is 2.5 with the
    // imaginary 9 dropped. Case1 comes through whole although the control is 1x1: complex doubles
    // do not select element by element as real doubles do.
    const InWires in{w.Add(Cx<ComplexDouble>(1, 1, {{3.5, 9}})),
                     w.Add(Cx<ComplexDouble>(1, 1, {{1, 1}})),
                     w.Add(Cx<ComplexDouble>(2, 1, {{2, 2}, {5, 5}}))};
    EXPECT_EQ(Both<ComplexDouble>(*comp, in), "[2.5+0i] 1x1 | [2+2i; 5+5i] 2x1");
    EXPECT_TRUE(rec.Errors().empty());
}

// A design file may store another kind's component name: the last case stays on the block.
TEST(Case, TheLastCaseFollowsTheComponentNameWithinTheBlock) {
    std::unique_ptr<CaseComp> comp = MakeCase("Case4");
    EXPECT_EQ(comp->SelectedCase(9), 3);
    comp->ComponentName = "Case2";
    // The name only decides where a control that fits no input goes: 9 now falls to index 1, yet 2
    // still selects index 2 because the block has that input.
    EXPECT_EQ(comp->SelectedCase(9), 1);
    EXPECT_EQ(comp->SelectedCase(2), 2);
    std::unique_ptr<CaseComp> small = MakeCase("Case2");
    small->ComponentName = "Case4";
    // The name alone would give index 3, which this two-case block lacks, so the result is held to
    // 1. NaN is treated like any control that names no case.
    EXPECT_EQ(small->SelectedCase(-3), 1);
    EXPECT_EQ(small->SelectedCase(std::numeric_limits<double>::quiet_NaN()), 1);
}

} // namespace
} // namespace tnw::test
