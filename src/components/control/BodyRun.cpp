#include "components/control/BodyRun.h"

#include "components/control/Containers.h"
#include "components/control/LastValue.h"
#include "components/control/LoopVar.h"
#include "components/control/SubDesign.h"
#include "core/Report.h"
#include "model/NetList.h"
#include "model/Sheet.h"
#include "model/Simulator.h"
#include "model/SimulatorHost.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tnw {

HostSheet* FindBodySheet(const Component& container) {
    const auto* sub = dynamic_cast<const SubDesignComp*>(&container);
    return sub ? FindBodySheet(*sub) : nullptr;
}

HostSheet* FindBodySheet(const SubDesignComp& container) {
    const std::shared_ptr<SheetModel> body = container.Body();
    return body ? &body->RunView() : nullptr;
}

struct BodySimulators::Kept {
    // A running simulator and one the views hold are all a body's runs need at once.
    static constexpr std::size_t kMost = 2;
    std::vector<std::unique_ptr<Simulator>> Free;
};

BodySimulators::BodySimulators() : m_kept(std::make_shared<Kept>()) {
    // Coming back never allocates.
    m_kept->Free.reserve(Kept::kMost);
}

std::shared_ptr<Simulator> BodySimulators::Take() {
    std::unique_ptr<Simulator> taken;
    if (!m_kept->Free.empty()) {
        taken = std::move(m_kept->Free.back());
        m_kept->Free.pop_back();
    } else {
        taken = std::make_unique<Simulator>();
    }
    // The pool lives while anything taken from it does.
    return std::shared_ptr<Simulator>(taken.release(), [kept = m_kept](Simulator* simulator) {
        std::unique_ptr<Simulator> back(simulator);
        if (kept->Free.size() >= Kept::kMost) return;
        back->Renew();
        kept->Free.push_back(std::move(back));
    });
}

bool SimulateBody(Simulator& outer, HostSheet& sheet, BodySimulators& kept) {
    SimulatorHost& host = CurrentSimulatorHost();
    const std::shared_ptr<NetList> nets = sheet.GetNetList();
    if (!nets) return false;
    // Taken while it runs, so that a run of the same body inside this one takes another.
    std::shared_ptr<Simulator> nested = kept.Take();
    host.ShowNetListView(host.NetListChecked(), nets);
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
    // A body run at every turn of a loop mostly leaves its wires as they were drawn.
    if (!nested->WiresDrawnInPlace()) sheet.RedrawWires();
    if (host.SubdesignResultsChecked()) {
        // Made once: a loop hands its body over at every turn.
        static const std::string tables = "Subdesign simulation Tables";
        static const std::string plots = "Subdesign simulation Plots";
        host.ResultsSetSimulator(nested);
        host.ShowResultsView(host.ResultsChecked(), tables);
        // The run's own hold on it goes to the last view given it.
        host.PlotSetSimulator(std::move(nested));
        host.ShowPlotView(host.PlotChecked(), plots);
    }
    return true;
}

void HandOver(Component& c, Wire* from, const Wire* typeOf) {
    if (!from || !typeOf) return;
    WithTypeOf(*typeOf, [&](auto tag) {
        using M = typename decltype(tag)::Type;
        // Shared, not copied: the receiver holds it until it is handed another.
        MatrixTraits<M>::SetValue(c, from->GetShared<M>(), from->Rows, from->Cols, 0);
    });
}

bool FindBody(Simulator& sim, LoopBody& body, const char* missing) {
    const Component* container = sim.GetCurrent();
    body.sheet = container ? FindBodySheet(*container) : nullptr;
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
        if (c->ModelName == kBodyInputName) body.inputs.push_back(c);
        if (c->ModelName == kBodyOutputName) body.outputs.push_back(c);
    }
    return true;
}

void HandLoopValue(LoopVarComp* var, double v) {
    if (!var) return;
    RealDouble value(1, 1);
    value.SetElement(0, 0, v);
    var->SetValueRealDouble(std::move(value), 1, 1, 1);
}

void TakeLastValues(const LoopBody& body) {
    for (LastValueComp* last : body.lastValues) {
        last->SetFirstPass(false);
        HandOver(*last, last->GetNamedWire(), last->GetInWire(0));
    }
}

} // namespace tnw
