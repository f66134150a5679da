#include "model/RunCommand.h"

#include "core/Report.h"
#include "model/Sheet.h"
#include "model/Simulator.h"
#include "model/Workspace.h"

namespace tnw {

bool RunSheet(Workspace& workspace, SheetModel& sheet) {
    SimulatorHost& host = CurrentSimulatorHost();
    auto simulator = std::make_shared<Simulator>();
    workspace.SetCurrentSimulator(simulator);
    host.SetCurrentSimulator(simulator);

    RunScope run;
    LogLine("*******Simulation started**********");
    bool completed = false;
    try {
        const bool prepared = simulator->PreSimulate(sheet.Nets, 0.01, 0.01, 10);
        host.SetBusyCursor(true);
        if (prepared) {
            LogLine("**Pre-simulation pass complete**");
            LogLine(std::to_string(sheet.WireCount) + " Wires in design:");
            LogLine(std::to_string(sheet.InstanceCount) + " Instances in design");
            completed = simulator->Simulate();
        } else {
            LogLine("Pre-Simulation pass failed");
        }
    } catch (const ConversionError& error) {
        // A number read during the run that does not convert abandons the run here.
        host.SetBusyCursor(false);
        ReportConversionError(error);
        return false;
    }
    // A Stop ends the run as stopped, whatever the passes did before it took effect.
    if (RunState::Stopped()) completed = false;
    if (completed) {
        if (const int errors = simulator->GetContinuedErrors(); errors > 0)
            LogLine(ContinuedErrorsText(errors) + "; results may not be valid.");
        LogLine("Simulation complete");
        // The sheet run, whichever sheet is active, has its wires drawn again in their new
        // colours for the window that shows it; a sheet no window follows keeps only its wire
        // ends current. The run saw whether either would change anything.
        const bool ran = sheet.Nets == simulator->GetNetList();
        if (sheet.LookChanged) {
            if (!ran || !simulator->WiresDrawnInPlace()) sheet.RedrawWires();
        } else if (!ran || !simulator->WireEndsOnPins()) {
            sheet.AnchorWireEnds();
        }
        host.ResultsSetSimulator(simulator);
        host.PlotSetSimulator(simulator);
    } else {
        LogLine(RunState::Stopped() ? "Simulation stopped" : "Simulation pass failed");
    }
    host.SetBusyCursor(false);
    return completed;
}

void WorkspaceHost::SetCurrentSimulator(std::shared_ptr<Simulator> simulator) {
    m_workspace.SetCurrentSimulator(std::move(simulator));
}

std::shared_ptr<Simulator> WorkspaceHost::GetSimulator() const {
    return m_workspace.GetSimulator();
}

} // namespace tnw
