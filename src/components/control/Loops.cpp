/*
 * Runs a body sheet again and again for the For, While and ForEach containers. Each RunStep finds
 * the body, hands it the values for the turn, lets SimulateBody run it and picks up what the turn
 * left. For and While carry values from one turn to the next through the body's LastValue
 * components, and clear the body-ran flag first so that their outputs read as zeros until a turn
 * has finished. ForEach carries nothing between turns: it feeds one element at a time and gathers
 * the answers in its own matrices, one per numeric type. A failed check is reported and still
 * returns true.
 */
#include "components/control/Loops.h"

#include "components/control/BodyRun.h"
#include "components/control/LastValue.h"
#include "components/control/LoopVar.h"
#include "components/control/New.h"
#include "components/kit/ElementAccess.h"
#include "components/kit/SetupFile.h"
#include "core/Report.h"
#include "model/NetList.h"
#include "model/SideFiles.h"
#include "model/Simulator.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace tnw {

namespace {

// The row index is the pin count, so row 3 places three inputs at 4, 34 and 66. Row 0 is empty to
// let the count index the table directly.
const SubDesignComp::PinPlaces kWhileInputX = {{
    {},
    {34},
    {4, 66},
    {4, 34, 66},
    {4, 24, 46, 66},
    {4, 18, 34, 50, 50},
}};

const SubDesignComp::PinPlaces kWhileOutputX = {{
    {},
    {34},
    {4, 66},
    {4, 34, 66},
    {4, 24, 48, 66},
    {4, 18, 34, 50, 66},
}};

// The constructor asks for one pin on each side whatever it is given, so row 1 is the one read.
// The rows after it hold a single place and could not serve more pins.
const SubDesignComp::PinPlaces kForEachX = {{{}, {34}, {34}, {34}, {34}, {34}}};

} // namespace

ForLoopComp::ForLoopComp(const std::string& instanceName, int rows, int cols, int inputs,
                         int outputs)
    : UserComp(instanceName, rows, cols, inputs, outputs, NewPinPlaces(), NewPinPlaces()) {
    ComponentName = "For";
    ModelName = "ForLoop";
    Description = std::string("This For loop component provides a link to a file containing.") +
                  " the loop. The properties dialog sets the start," +
                  " end, and increment values. There can be one to five" +
                  " input variables and one to five output variables";
}

// The labels and their order match the list in ReadSetup; change the two together. A bool result
// becomes 1 for success and 0 for failure.
int ForLoopComp::WriteSetup(const std::string& fileName) {
    return WriteSetupInts(fileName, {{"Start Count", &StartCount},
                                     {"Max Count", &MaxCount},
                                     {"Count Delta", &CountDelta}})
               ? 1
               : 0;
}

int ForLoopComp::ReadSetup(const std::string& fileName) {
    return ReadSetupFields(fileName, {{"Start Count", &StartCount},
                                      {"Max Count", &MaxCount},
                                      {"Count Delta", &CountDelta}})
               ? 1
               : 0;
}

WhileLoopComp::WhileLoopComp(const std::string& instanceName, int rows, int cols, int inputs,
                             int outputs)
    : UserComp(instanceName, rows, cols, inputs, outputs, kWhileInputX, kWhileOutputX) {
    ComponentName = "While";
    ModelName = "WhileLoop";
    Description =
        std::string("This While loop component provides a link to a file containing.") +
        " the loop. The properties dialog sets the condition" +
        " UNLIKE OTHER DESIGN SHEETS THE WHILE LOOP SHHET MUST" +
        " HAVE AT LEAST TWO INPUT COMPONENTS AND A LAST VALUE COMPONENT FOR A." +
        " Input A(In1) is compared" + " to input B(In2). A and B are the condition variables" +
        " in the property dialog." + " The loop will continue while the condition is satisfied." +
        " One to three inputs are used for data." +
        " There can be one to five outputs. A and B should be scalars. If A or B are" +
        " a matrix or vector only the first element will be used in comparison. For complex A "
        "and B" +
        " the magnitude is compred.";
}

// One message serves both a file that cannot be opened and a write that fails.
int WhileLoopComp::WriteSetup(const std::string& fileName) {
    static const char* const kWrite = "Cannot open WhileLoop setup file for write";
    return WriteSetupFields(fileName, {{"While condition", &Condition}}, true,
                            SetupMessages{.OpenForWrite = kWrite, .Write = kWrite})
               ? 1
               : 0;
}

int WhileLoopComp::ReadSetup(const std::string& fileName) {
    return ReadSetupFields(fileName, {{"While condition", &Condition}}) ? 1 : 0;
}

// The two pin counts are ignored in favour of one input and one output. The end indexes are
// inclusive, so 2 rows give RowEnd 1. The results start at rows x cols and are replaced when a run
// learns the real size.
ForEachComp::ForEachComp(const std::string& instanceName, int rows, int cols, int, int)
    : SubDesignComp(instanceName, rows, cols, 1, 1, kForEachX, kForEachX), RowEnd(rows - 1),
      ColEnd(cols - 1), m_results{{RealDouble(rows, cols), RealLong(rows, cols),
                                   ComplexDouble(rows, cols), ComplexLong(rows, cols)}} {
    InPins[0].Name = "In1";
    ComponentName = "ForEach";
    ModelName = "ForEach";
    Description = std::string("This component provides a link to a file containing ") +
                  " an operation to be performed on every element " +
                  " of the input matrix. The properties dialog sets the start," +
                  " and end index for the operation. There must be only one " +
                  " input variable and one output variable. The input (In1) " +
                  " will be indexed starting with the first element and proceeding " +
                  " to the last element. The design sheet will be solved once for each " +
                  " element of the matrix. The modified matrix will be at the output";
}

// Reports success whatever the base mapping returned.
bool ForEachComp::MapInputPin(Component* inner, int pin) {
    Component::MapInputPin(inner, pin);
    return true;
}

bool ForEachComp::MapOutputPin(Component* inner, int pin) {
    Component::MapOutputPin(inner, pin);
    return true;
}

void ForEachComp::ResizeResults(int rows, int cols) {
    // Swapped in: a matrix assigned another of a different size refuses it.
    ForEachType([&](auto tag) {
        using M = typename decltype(tag)::Type;
        ReplaceMatrix(Result<M>(), rows, cols);
    });
}

// The RealDouble result answers for all four types, because the constructor and ResizeResults give
// them one common size, also when the input is complex.
int ForEachComp::GetOutPinRows(int) const {
    return static_cast<int>(m_results.Get<RealDouble>().GetRows());
}
int ForEachComp::GetOutPinCols(int) const {
    return static_cast<int>(m_results.Get<RealDouble>().GetColumns());
}

// RunStep fills only the matrix of the input wire's type. Asked for in another type, the output is
// that type's matrix as ResizeResults left it, not a conversion.
ComplexLong ForEachComp::EvaluateComplexLong(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Result<ComplexLong>();
}
ComplexDouble ForEachComp::EvaluateComplexDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Result<ComplexDouble>();
}
RealLong ForEachComp::EvaluateRealLong(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Result<RealLong>();
}
RealDouble ForEachComp::EvaluateRealDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Result<RealDouble>();
}

// outPin counts from 1 and the pin setters from 0, so output 1 sets index 0. Unlike the base
// class, this stores the size in the pin.
bool ForEachComp::PropagateSize(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*) {
    SetOutPinRows(outPin - 1, GetOutPinRows(outPin - 1));
    SetOutPinCols(outPin - 1, GetOutPinCols(outPin - 1));
    return true;
}

int ForEachComp::WriteSetup(const std::string& fileName) {
    return WriteSetupLines(fileName, {}) ? 1 : 0;
}

// Success means only that the file could be opened; nothing is parsed from it.
int ForEachComp::ReadSetup(const std::string& fileName) {
    return OpenSetupForRead(fileName) ? 1 : 0;
}

// ---- The runners

namespace {

// Element (0, 0) of the wire read in typeOf's type: real as it is, complex as its modulus.
double Scalar(Wire& w, const Wire& typeOf) {
    // Stays 0 when the matrix has no storage, since there is then no element (0, 0) to read.
    double s = 0.0;
    WithTypeOf(typeOf, [&](auto tag) {
        using M = typename decltype(tag)::Type;
        const M value = w.Get<M>();
        if (!value.HasStorage()) return;
        const auto e = GetAt(value, 0, 0);
        const double re = static_cast<double>(e.Re);
        const double im = static_cast<double>(e.Im);
        // A complex 3 + 4i gives 5, while a real -5 stays -5: the sign counts for real values
        // only.
        s = IsComplexMatrix<M> ? std::sqrt(re * re + im * im) : re;
    });
    return s;
}

} // namespace

// Start 1, end 5 and step 2 run the body with 1, 3 and 5. A step of 0 or less runs it once, with
// the start value. A start beyond the end runs nothing, and the outputs stay zeros.
bool ForLoopComp::RunStep(Simulator& sim) {
    SetBodyRan(false);
    LoopBody body;
    if (!FindBody(sim, body, "Cannot find For Loop design to simulate.")) return true;
    // Seeds each LastValue from its own input before the first turn. Inputs that are missing or
    // not yet known are passed over.
    for (LastValueComp* last : body.lastValues) {
        Wire* in = last->GetInWire(0);
        if (in && in->Known) HandOver(*last, in, in);
    }
    // The counter is 64 bits wide so that it can step past a 32-bit end: with an end of 2147483647
    // and step 1 it reaches 2147483648 and the loop stops, where 32 bits would overflow.
    const std::int64_t end = GetMaxCount();
    const std::int64_t step = GetCountDelta();
    std::int64_t turn = 0;
    for (std::int64_t v = GetStartCount(); v <= end; v += step) {
        if (sim.IsAborted()) break;
        RunState::Progress("For Loop", ++turn);
        // Asked again because an abort may arrive during the Progress call; the body then does not
        // start.
        if (sim.IsAborted()) break;
        SetLoopValue(v);
        HandLoopValue(body.loopVar, static_cast<double>(v));
        // The source is now the LastValue's named wire instead of its input, which is how a value
        // from one turn reaches the next.
        for (LastValueComp* last : body.lastValues) {
            Wire* in = last->GetInWire(0);
            if (in && in->Known) HandOver(*last, last->GetNamedWire(), in);
        }
        SimulateBody(sim, *body.sheet, BodySimulator());
        SetBodyRan(true);
        TakeLastValues(body);
        // A counter that does not grow would never pass the end.
        if (step <= 0) break;
    }
    return true;
}

// The condition is tested before the first run, with A itself. With A = 5, B = 3 and condition 0,
// 5 < 3 fails at once, the body never runs and the outputs stay zeros.
bool WhileLoopComp::RunStep(Simulator& sim) {
    SetBodyRan(false);
    LoopBody body;
    if (!FindBody(sim, body, "Cannot find While Loop design to simulate.")) return true;
    Wire* a = sim.GetInput(0);
    Wire* b = sim.GetInput(1);
    // The named wire of the first LastValue is read after every run to renew the compared value,
    // so it has to exist before the loop starts.
    if (NumInputs < 2 || !a || !b || body.lastValues.empty() ||
        !body.lastValues[0]->GetNamedWire()) {
        ReportError("While loop must have two inputs and a LastValue component");
        return true;
    }
    for (LastValueComp* last : body.lastValues)
        HandOver(*last, a, a);
    double s = Scalar(*a, *a);
    // Read once, so B stays fixed for the whole loop. It is read in A's type so that both sides
    // compare alike: with a complex A, B counts by its modulus too.
    const double limit = Scalar(*b, *a);
    // Captures s by reference, so the value stored at the end of a turn is the one the next test
    // sees.
    const auto holds = [&] {
        switch (GetCondition()) {
        case 0:
            return s < limit;
        case 1:
            return s <= limit;
        case 2:
            // An exact comparison: a computed 0.1 + 0.2 does not equal 0.3 in doubles.
            return s == limit;
        case 3:
            return s >= limit;
        case 4:
            return s > limit;
        default:
            return false;
        }
    };
    for (int runs = 0; holds() && !sim.IsAborted(); ++runs) {
        // Reached only while the condition still holds, so a loop that ends by itself after
        // exactly kMaxRuns runs gives no error.
        if (runs == kMaxRuns) {
            ReportError("While loop count exceeded");
            break;
        }
        RunState::Progress("While Loop", runs + 1);
        if (sim.IsAborted()) break;
        for (LastValueComp* last : body.lastValues)
            HandOver(*last, last->GetFirstPass() ? a : last->GetNamedWire(), a);
        SimulateBody(sim, *body.sheet, BodySimulator());
        SetBodyRan(true);
        // Clearing the first-pass flag makes the next turn start from the named wires instead of
        // A.
        for (LastValueComp* last : body.lastValues) {
            last->SetFirstPass(false);
            HandOver(*last, last->GetNamedWire(), a);
        }
        // Only the first LastValue decides whether the loop goes on; the others just carry data.
        s = Scalar(*body.lastValues[0]->GetNamedWire(), *a);
    }
    return true;
}

void ForEachComp::PrepareRun(Simulator&) {
    // Without an input wire the results stay as they are.
    if (Wire* in = GetInWire(0)) ResizeResults(in->Rows, in->Cols);
}

// The body-ran flag is not touched here, because the sizes and values of this container come from
// m_results and not from a body wire.
bool ForEachComp::RunStep(Simulator& sim) {
    LoopBody body;
    if (!FindBody(sim, body, "Cannot find ForEach design to simulate.")) return true;
    if (body.inputs.size() != 1 || body.outputs.size() != 1) {
        ReportError("Exactly one input or output must be used in ForEach design.");
        return true;
    }
    Component& input = *body.inputs[0];
    Component& output = *body.outputs[0];
    // Recorded, the body's Input takes the element handed to it instead of the outer wire.
    body.nets->SetElementInput(&input);
    body.nets->SetElementOutput(&output);
    Wire* outer = input.GetExternalInput(0);
    if (!outer) {
        ReportError("No input wire in ForEach design.");
        return true;
    }
    // The outer wire's type decides the type of the elements, of the body's answer and of the
    // result matrix filled.
    WithTypeOf(*outer, [&](auto tag) {
        using M = typename decltype(tag)::Type;
        const M value = outer->Get<M>();
        const int rows = static_cast<int>(value.GetRows());
        const int cols = static_cast<int>(value.GetColumns());
        // Sized from the value actually read. This also drops the previous run's results, so an
        // aborted run does not mix old elements with new ones.
        ResizeResults(rows, cols);
        std::int64_t turn = 0;
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                // Leaves only the lambda: elements finished so far are kept and RunStep still
                // returns true.
                if (sim.IsAborted()) return;
                RunState::Progress("ForEach", ++turn);
                if (sim.IsAborted()) return;
                const auto r = static_cast<std::uint32_t>(row);
                const auto c = static_cast<std::uint32_t>(col);
                // A fresh 1 x 1 matrix each turn, as the last one was moved into the input. A 2 x
                // 3 value takes six turns, row by row.
                M element(1, 1);
                SetAt(element, 0, 0, GetAt(value, r, c));
                MatrixTraits<M>::SetValue(input, std::move(element), 1, 1, 1);
                SetCurrentRow(row);
                // The loop variable gets the row alone: for a 2 x 3 input it reads 0, 0, 0, 1, 1,
                // 1.
                HandLoopValue(body.loopVar, row);
                SimulateBody(sim, *body.sheet, BodySimulator());
                Wire* result = output.GetInWire(0);
                if (!result) continue;
                // Read in place; a wire of another type gives the reader's message and zeros.
                const M* held = result->HeldValue<M>();
                // Filled only when the value cannot be read in place, and declared out here so
                // that the reference below stays valid.
                std::optional<M> got;
                if (!held) got.emplace(result->Get<M>());
                const M& read = held ? *held : *got;
                if (!read.HasStorage()) continue;
                // Only element (0, 0) of the body's answer is used, however large it is. Turns
                // skipped above leave their place as ResizeResults made it.
                SetAt(Result<M>(), r, c, GetAt(read, 0, 0));
            }
        }
    });
    return true;
}

} // namespace tnw
