#pragma once
// What a run tells the windows of the application: the View items are the View menu's check
// marks, the cursor is the screen cursor, the result table and the plot window take the
// netlist, the value type and the simulator, and the run shows or hides them.

#include "model/RunCommand.h"

class QAction;

namespace tnw {

// The View menu's items that a run reads.
struct RunViewItems {
    const QAction& Message;
    const QAction& NetList;
    const QAction& Results;
    const QAction& Plot;
    const QAction& SubdesignResults;
};

class GuiSimulatorHost : public WorkspaceHost {
public:
    GuiSimulatorHost(Workspace& workspace, RunViewItems items);

    bool MessageChecked() const override;
    bool NetListChecked() const override;
    bool ResultsChecked() const override;
    bool PlotChecked() const override;
    bool SubdesignResultsChecked() const override;

    void SetBusyCursor(bool busy) override;
    // A new run: the result views let go of the last one, so a run that fails shows nothing
    // that it did not produce.
    void SetCurrentSimulator(std::shared_ptr<Simulator> simulator) override;

    void ResultsSetNetList(const std::shared_ptr<NetList>& nets) override;
    void ResultsSetType(bool isReal, bool isDouble, bool isLong) override;
    void ResultsSetSimulator(std::shared_ptr<Simulator> simulator) override;
    void PlotSetNetList(const std::shared_ptr<NetList>& nets) override;
    void PlotSetPlotType(bool isReal, bool isDouble, bool isLong, bool byColumns,
                         bool byRows) override;
    void PlotSetSimulator(std::shared_ptr<Simulator> simulator) override;

    void ShowNetListView(bool visible, const std::shared_ptr<NetList>& nets) override;
    void ShowRunLog(bool visible, Rgb textColour) override;
    void ShowResultsView(bool visible, const std::string& caption) override;
    void ShowPlotView(bool visible, const std::string& caption) override;
    // The result table and the plot window draw at once what a run handed them (within a run
    // they draw at the next turn of the event loop).
    void DrawDueViews();

private:
    RunViewItems m_items;
    // The run log's text colour as last set.
    Rgb m_logColour;
};

} // namespace tnw
