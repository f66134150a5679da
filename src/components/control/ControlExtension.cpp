#include "components/control/ControlExtension.h"

#include "components/control/SubDesign.h"
#include "components/control/SubDesignLoader.h"
#include "core/Report.h"
#include "model/NetList.h"
#include "model/Sheet.h"
#include "model/SimulatorHost.h"
#include "model/Workspace.h"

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

void InstallControlFlow(Workspace& workspace) {
    static ControlExtension extension;
    Simulator::SetExtension(&extension);
    workspace.MakeSubDesign = MakeSubDesign;
}

} // namespace tnw
