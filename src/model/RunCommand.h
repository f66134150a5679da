#pragma once
// The Run command's work on a sheet, shared by the main window and tnwrun: a new simulator
// made the current one, the run in progress from the first log line to the last, the
// pre-simulation and simulation passes with their log lines, and on success the simulator
// handed to the result table and the plot window through the simulator host. Showing the
// netlist view, the run log and the result views is left to the caller's windows.

#include "model/SimulatorHost.h"

#include <memory>
#include <string>

namespace tnw {

class SheetModel;
class Workspace;

// True when the run completed.
bool RunSheet(Workspace& workspace, SheetModel& sheet);

// A simulator host over a workspace: the current simulator is kept in it. Its View items are
// plain flags.
class WorkspaceHost : public SimulatorHost {
public:
    explicit WorkspaceHost(Workspace& workspace) : m_workspace(workspace) {}

    bool MessageChecked() const override { return Message; }
    bool NetListChecked() const override { return NetListView; }
    bool ResultsChecked() const override { return Results; }
    bool PlotChecked() const override { return Plot; }
    bool SubdesignResultsChecked() const override { return SubdesignResults; }
    void SetCurrentSimulator(std::shared_ptr<Simulator> simulator) override;
    std::shared_ptr<Simulator> GetSimulator() const override;

    // The View menu's initial check marks.
    bool Message = false;
    bool NetListView = false;
    bool Results = true;
    bool Plot = false;
    bool SubdesignResults = false;

private:
    Workspace& m_workspace;
};

} // namespace tnw
