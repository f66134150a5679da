#include "components/control/ControlExtension.h"

#include "components/control/ConnectTo.h"
#include "components/control/Feedback.h"
#include "components/control/FileIO.h"
#include "components/control/LastValue.h"
#include "components/control/LoopVar.h"
#include "components/control/Loops.h"
#include "components/control/SubDesign.h"
#include "components/control/SubDesignLoader.h"
#include "components/kit/ElementAccess.h"
#include "components/kit/Magnitude.h"
#include "core/Int32.h"
#include "core/Report.h"
#include "model/NetList.h"
#include "model/Sheet.h"
#include "model/SimulatorHost.h"
#include "model/Wire.h"
#include "model/Workspace.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <memory>
#include <string>

namespace tnw {

HostSheet* ControlExtension::FindBodySheet(const Component& container) {
    const auto* sub = dynamic_cast<const SubDesignComp*>(&container);
    const std::shared_ptr<SheetModel> body = sub ? sub->Body() : nullptr;
    return body ? &body->RunView() : nullptr;
}

bool ControlExtension::SimulateSubDesign(Simulator& outer, HostSheet& sheet) {
    SimulatorHost& host = CurrentSimulatorHost();
    const std::shared_ptr<NetList> nets = sheet.GetNetList();
    if (!nets) return false;
    auto nested = std::make_shared<Simulator>();
    host.ShowNetListView(host.NetListChecked(), *nets);
    const bool log = host.MessageChecked();
    host.ShowRunLog(log, colours::Red);
    if (log) LogLine("**Subdesign simulation started**");

    // The body is part of this design only while it runs: run by itself it has no outer wires.
    struct Parented {
        NetList& nets;
        ~Parented() { nets.SetParent(nullptr); }
    } parented{*nets};
    nets->SetParent(outer.GetNetList().get());

    bool ran = nested->PreSimulate(nets, 0.01, 0.01, 10);
    if (ran) {
        if (log) {
            LogLine("**Subdesign Pre-simulation pass complete**");
            LogLine(std::to_string(sheet.WireCount()) + " Wires in subdesign:");
            LogLine(std::to_string(sheet.InstanceCount()) + " Instances in subdesign");
        }
        ran = nested->Simulate();
    } else if (log) {
        LogLine("Subdesign Pre-Simulation pass failed");
    }
    if (!ran) {
        if (log) LogLine("Subdesign simulation pass failed");
        return false;
    }
    if (log) LogLine("**Subdesign Simulation complete**");
    sheet.RedrawWires();
    if (host.SubdesignResultsChecked()) {
        host.ResultsSetSimulator(nested);
        host.ShowResultsView(host.ResultsChecked(), "Subdesign simulation Tables");
        host.PlotSetSimulator(nested);
        host.ShowPlotView(host.PlotChecked(), "Subdesign simulation Plots");
    }
    return true;
}

namespace {

// Calls f with a null pointer of the matrix type the wire's flags name.
template <typename F> void WithTypeOf(const Wire& w, F&& f) {
    if (w.IsReal)
        w.IsLong ? f(static_cast<RealLong*>(nullptr)) : f(static_cast<RealDouble*>(nullptr));
    else
        w.IsLong ? f(static_cast<ComplexLong*>(nullptr)) : f(static_cast<ComplexDouble*>(nullptr));
}

template <typename M> void SetValueOf(Component& c, M value, int rows, int cols, int pin) {
    if constexpr (std::is_same_v<M, RealDouble>)
        c.SetValueRealDouble(std::move(value), rows, cols, pin);
    else if constexpr (std::is_same_v<M, RealLong>)
        c.SetValueRealLong(std::move(value), rows, cols, pin);
    else if constexpr (std::is_same_v<M, ComplexDouble>)
        c.SetValueComplexDouble(std::move(value), rows, cols, pin);
    else
        c.SetValueComplexLong(std::move(value), rows, cols, pin);
}

// Hands c the value of from, read in the type of typeOf.
void HandOver(Component& c, Wire* from, const Wire* typeOf) {
    if (!from || !typeOf) return;
    WithTypeOf(*typeOf, [&](auto* type) {
        using M = std::remove_pointer_t<decltype(type)>;
        SetValueOf(c, from->Get<M>(), from->Rows, from->Cols, 0);
    });
}

// Element (0, 0) of the wire read in typeOf's type: real as it is, complex as its modulus.
double Scalar(Wire& w, const Wire& typeOf) {
    double s = 0.0;
    WithTypeOf(typeOf, [&](auto* type) {
        using M = std::remove_pointer_t<decltype(type)>;
        const M value = w.Get<M>();
        if (!value.HasStorage()) return;
        if constexpr (std::is_same_v<M, RealDouble> || std::is_same_v<M, RealLong>) {
            s = static_cast<double>(value.GetElement(0, 0));
        } else {
            const double re = value.GetReal(0, 0);
            const double im = value.GetImag(0, 0);
            s = std::sqrt(re * re + im * im);
        }
    });
    return s;
}

struct Body {
    HostSheet* sheet = nullptr;
    std::shared_ptr<NetList> nets;
    LoopVarComp* loopVar = nullptr;
    std::vector<LastValueComp*> lastValues;
    std::vector<Component*> inputs;
    std::vector<Component*> outputs;
};

// The body of the simulator's current container, its loop variable (the last one) and its
// LastValues, each bound to the last wire of its name (or kept as it was) and set to start.
bool FindBody(Simulator& sim, Body& body, const char* missing) {
    body.sheet = sim.FindSubDesignSheet(sim.GetCurrent());
    body.nets = body.sheet ? body.sheet->GetNetList() : nullptr;
    if (!body.nets) {
        ReportError(missing);
        return false;
    }
    for (Component* c : body.nets->Components) {
        if (auto* var = dynamic_cast<LoopVarComp*>(c)) body.loopVar = var;
        if (auto* last = dynamic_cast<LastValueComp*>(c)) {
            if (Wire* named = body.nets->FindLastWire(last->GetNetName()))
                last->SetNamedWire(named);
            last->SetFirstPass(true);
            body.lastValues.push_back(last);
        }
        if (c->ModelName == "Input") body.inputs.push_back(c);
        if (c->ModelName == "Output") body.outputs.push_back(c);
    }
    return true;
}

void HandLoopValue(LoopVarComp* var, double v) {
    if (!var) return;
    RealDouble value(1, 1);
    value.SetElement(0, 0, v);
    var->SetValueRealDouble(std::move(value), 1, 1, 1);
}

// After a body run each LastValue holds what its named wire now holds.
void TakeLastValues(const Body& body) {
    for (LastValueComp* last : body.lastValues) {
        last->SetFirstPass(false);
        HandOver(*last, last->GetNamedWire(), last->GetInWire(0));
    }
}

} // namespace

bool ControlExtension::SimulateForLoop(Simulator& sim) {
    auto* loop = dynamic_cast<ForLoopComp*>(sim.GetCurrent());
    Body body;
    if (!loop || !FindBody(sim, body, "Cannot find For Loop design to simulate.")) return false;
    for (LastValueComp* last : body.lastValues) {
        Wire* in = last->GetInWire(0);
        if (in && in->Known) HandOver(*last, in, in);
    }
    const std::int64_t end = loop->GetMaxCount();
    const std::int64_t step = loop->GetCountDelta();
    for (std::int64_t v = loop->GetStartCount(); v <= end; v += step) {
        if (sim.IsAborted()) break;
        loop->SetLoopValue(v);
        HandLoopValue(body.loopVar, static_cast<double>(v));
        for (LastValueComp* last : body.lastValues) {
            Wire* in = last->GetInWire(0);
            if (in && in->Known) HandOver(*last, last->GetNamedWire(), in);
        }
        SimulateSubDesign(sim, *body.sheet);
        TakeLastValues(body);
        // A counter that does not grow would never pass the end.
        if (step <= 0) break;
    }
    return true;
}

bool ControlExtension::SimulateWhileLoop(Simulator& sim) {
    auto* loop = dynamic_cast<WhileLoopComp*>(sim.GetCurrent());
    Body body;
    if (!loop || !FindBody(sim, body, "Cannot find While Loop design to simulate.")) return false;
    Wire* a = sim.GetInput(0);
    Wire* b = sim.GetInput(1);
    if (loop->NumInputs < 2 || !a || !b || body.lastValues.empty() ||
        !body.lastValues[0]->GetNamedWire()) {
        ReportError("While loop must have two inputs and a LastValue component");
        return false;
    }
    for (LastValueComp* last : body.lastValues)
        HandOver(*last, a, a);
    double s = Scalar(*a, *a);
    const double limit = Scalar(*b, *a);
    const auto holds = [&] {
        switch (loop->GetCondition()) {
        case 0:
            return s < limit;
        case 1:
            return s <= limit;
        case 2:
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
        if (runs == WhileLoopComp::kMaxRuns) {
            ReportError("While loop count exceeded");
            break;
        }
        for (LastValueComp* last : body.lastValues)
            HandOver(*last, last->GetFirstPass() ? a : last->GetNamedWire(), a);
        SimulateSubDesign(sim, *body.sheet);
        for (LastValueComp* last : body.lastValues) {
            last->SetFirstPass(false);
            HandOver(*last, last->GetNamedWire(), a);
        }
        s = Scalar(*body.lastValues[0]->GetNamedWire(), *a);
    }
    return true;
}

void ControlExtension::ResizeResults(Simulator& sim, Component& forEach) {
    auto* each = dynamic_cast<ForEachComp*>(&forEach);
    (void)sim;
    // Without an input wire the results stay as they are.
    Wire* in = each ? each->GetInWire(0) : nullptr;
    if (in) each->ResizeResults(in->Rows, in->Cols);
}

bool ControlExtension::SimulateForEach(Simulator& sim) {
    auto* each = dynamic_cast<ForEachComp*>(sim.GetCurrent());
    Body body;
    if (!each || !FindBody(sim, body, "Cannot find ForEach design to simulate.")) return false;
    if (body.inputs.size() != 1 || body.outputs.size() != 1) {
        ReportError("Exactly one input or output must be used in ForEach design.");
        return false;
    }
    Component& input = *body.inputs[0];
    Component& output = *body.outputs[0];
    // Recorded, the body's Input takes the element handed to it instead of the outer wire.
    body.nets->SetForEachInput(&input);
    body.nets->SetForEachOutput(&output);
    Wire* outer = input.GetExternalInput(0);
    if (!outer) {
        ReportError("No input wire in ForEach design.");
        return false;
    }
    WithTypeOf(*outer, [&](auto* type) {
        using M = std::remove_pointer_t<decltype(type)>;
        const M value = outer->Get<M>();
        const int rows = static_cast<int>(value.GetRows());
        const int cols = static_cast<int>(value.GetColumns());
        each->ResizeResults(rows, cols);
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                if (sim.IsAborted()) return;
                M element(1, 1);
                if constexpr (std::is_same_v<M, RealDouble> || std::is_same_v<M, RealLong>)
                    element.SetElement(0, 0, value.GetElement(row, col));
                else
                    element.SetElement(0, 0, value.GetReal(row, col), value.GetImag(row, col));
                SetValueOf(input, std::move(element), 1, 1, 1);
                each->SetCurrentRow(row);
                HandLoopValue(body.loopVar, row);
                SimulateSubDesign(sim, *body.sheet);
                Wire* result = output.GetInWire(0);
                if (!result) continue;
                const M got = result->Get<M>();
                if (!got.HasStorage()) continue;
                if constexpr (std::is_same_v<M, RealDouble> || std::is_same_v<M, RealLong>)
                    each->Result<M>().SetElement(row, col, got.GetElement(0, 0));
                else
                    each->Result<M>().SetElement(row, col, got.GetReal(0, 0), got.GetImag(0, 0));
            }
        }
    });
    return true;
}

bool ControlExtension::WriteFileOut(Simulator& sim, Component& fileOut) {
    if (Wire* in = sim.GetInput(0)) WriteFileOutValue(fileOut.FileName, *in);
    return true;
}

// ---- Named bindings and the feedback relaxation

namespace {

Wire* FirstWireNamed(const Simulator& sim, const std::string& name) {
    const std::shared_ptr<NetList>& nets = sim.GetNetList();
    return nets ? nets->FindWire(name) : nullptr;
}

} // namespace

void ControlExtension::PrepareFeedback(Simulator& sim, Component& feedback) {
    auto* f = dynamic_cast<FeedbackComp*>(&feedback);
    if (!f) return;
    f->SetFirstPass(true);
    if (Wire* w = FirstWireNamed(sim, f->GetFeedbackNetName())) f->SetFeedbackWire(w);
}

void ControlExtension::BindConnectTo(Simulator& sim, Component& connectTo) {
    auto* c = dynamic_cast<ConnectToComp*>(&connectTo);
    if (!c) return;
    if (Wire* w = FirstWireNamed(sim, c->GetNetName())) c->SetBoundWire(w);
}

Wire* ControlExtension::BoundWire(const Component& connectTo) const {
    const auto* c = dynamic_cast<const ConnectToComp*>(&connectTo);
    return c ? c->GetBoundWire() : nullptr;
}

namespace {

// The modulus that the convergence test compares: complex long squares are summed in 64 bits.
double Modulus(double re, double im) {
    return Magnitude(re, im);
}
double Modulus(std::int32_t re, std::int32_t im) {
    return std::sqrt(static_cast<double>(SquareSum(re, im)));
}

// One part of a relaxed element, g / (w + 1) x (w x a + b); long parts by the 32-bit rule.
template <typename T> T Relaxed(double g, double w, T a, T b) {
    const double v = g / (w + 1) * (w * static_cast<double>(a) + static_cast<double>(b));
    if constexpr (std::is_same_v<T, std::int32_t>)
        return DoubleToLong(v);
    else
        return v;
}

struct Relaxation {
    double accuracy;
    int passCount;
};

// One relaxation step of f in type M over a rows x cols fan-out wire: each element either
// moves toward the fed-back wire's value (counter down) or, having changed by no more than the
// accuracy since the step before, stays (counter up).
template <typename M>
void RelaxStep(FeedbackComp& f, Wire& fedBackWire, int rows, int cols, const Relaxation& run,
               int& counter) {
    using T = ElementType<M>;
    const double g = f.GetFeedbackFactor();
    const double w = f.GetLagValue();
    const M current = MatrixTraits<M>::GetValue(f, 1);
    M present(rows, cols);
    present = current;
    M next(rows, cols);
    const M fedBack = fedBackWire.Get<M>();
    const M previous = f.GetFedBack<M>();
    // Real double is relaxed unconditionally after the first pass, the others after two.
    const int unconditional = std::is_same_v<M, RealDouble> ? 1 : 2;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const auto row = static_cast<std::uint32_t>(r);
            const auto col = static_cast<std::uint32_t>(c);
            const Element<T> a = GetAt(current, row, col);
            const Element<T> b = GetAt(fedBack, row, col);
            const Element<T> prev = GetAt(previous, row, col);
            double change = 0.0;
            if constexpr (IsComplexMatrix<M>)
                change = Modulus(a.Re, a.Im) / (Modulus(prev.Re, prev.Im) + 1e-14);
            else
                change = static_cast<double>(a.Re) / (static_cast<double>(prev.Re) + 1e-14);
            change = std::fabs(1.0 - change) * 100.0;
            if (change > run.accuracy || run.passCount <= unconditional) {
                --counter;
                SetAt(next, row, col, {Relaxed(g, w, a.Re, b.Re), Relaxed(g, w, a.Im, b.Im)});
            } else {
                ++counter;
                SetAt(next, row, col, a);
            }
        }
    }
    f.SetFedBack<M>(std::move(present), rows, cols);
    MatrixTraits<M>::SetValue(f, std::move(next), rows, cols, 1);
}

} // namespace

bool ControlExtension::RelaxFeedback(Simulator& sim) {
    const std::shared_ptr<NetList> nets = sim.GetNetList();
    if (!nets) return true;
    sim.RefillPending();
    for (Component* c : nets->Components)
        if (auto* f = c->IsFeedback ? dynamic_cast<FeedbackComp*>(c) : nullptr)
            f->SetFirstPass(false);

    const Relaxation run{sim.GetRelativeAccuracy(), sim.GetPassCount()};
    // The verdict of the last fan-out wire relaxed; with none relaxed the outputs stand.
    bool converged = true;
    FeedbackComp* relaxed = nullptr;
    Wire* fedBackWire = nullptr;
    for (Component* c : sim.GetPending()) {
        if (sim.IsAborted()) return false;
        if (c->ComponentName == "Feedback") {
            relaxed = dynamic_cast<FeedbackComp*>(c);
            fedBackWire = relaxed ? relaxed->GetFeedbackWire() : nullptr;
        }
        if (!c->IsFeedback || !relaxed || !fedBackWire) continue;
        const int outputs = std::min<int>(c->NumOutputs, static_cast<int>(c->OutPins.size()));
        for (int p = 1; p <= outputs; ++p) {
            int counter = 0;
            sim.CollectFanout(*c, p);
            for (int j = 0; j < sim.GetFanoutCount(); ++j) {
                const Wire* out = sim.GetFanout(p, j);
                if (!out) continue;
                ForTypes<RealLong, ComplexLong, RealDouble, ComplexDouble>([&](auto tag) {
                    using M = typename decltype(tag)::Type;
                    if (FlagsSelect<M>(*relaxed))
                        RelaxStep<M>(*relaxed, *fedBackWire, out->Rows, out->Cols, run, counter);
                });
                converged = counter > 0;
            }
        }
    }
    if (converged || sim.IsAborted()) return converged;
    sim.Simulate();
    return false;
}

void InstallControlFlow(Workspace& workspace) {
    static ControlExtension extension;
    Simulator::SetExtension(&extension);
    workspace.MakeSubDesign = MakeSubDesign;
}

} // namespace tnw
