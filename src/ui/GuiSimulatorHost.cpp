#include "ui/GuiSimulatorHost.h"

#include "core/Report.h"
#include "ui/FormSupport.h"
#include "ui/MatrixView.h"
#include "ui/Message.h"
#include "ui/NetListTextView.h"
#include "ui/Plotter.h"
#include "ui/ScreenCursor.h"

#include <QAction>

namespace tnw {

GuiSimulatorHost::GuiSimulatorHost(Workspace& workspace, RunViewItems items)
    : WorkspaceHost(workspace), m_items(items) {}

bool GuiSimulatorHost::MessageChecked() const {
    return m_items.Message.isChecked();
}
bool GuiSimulatorHost::NetListChecked() const {
    return m_items.NetList.isChecked();
}
bool GuiSimulatorHost::ResultsChecked() const {
    return m_items.Results.isChecked();
}
bool GuiSimulatorHost::PlotChecked() const {
    return m_items.Plot.isChecked();
}
bool GuiSimulatorHost::SubdesignResultsChecked() const {
    return m_items.SubdesignResults.isChecked();
}

void GuiSimulatorHost::SetBusyCursor(bool busy) {
    SetScreenCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
}

void GuiSimulatorHost::SetCurrentSimulator(std::shared_ptr<Simulator> simulator) {
    WorkspaceHost::SetCurrentSimulator(std::move(simulator));
    if (ResultsForm) ResultsForm->SetSimulator(nullptr);
    if (PlotForm1) PlotForm1->SetSimulator(nullptr);
}

void GuiSimulatorHost::ResultsSetNetList(const std::shared_ptr<NetList>& nets) {
    if (ResultsForm) ResultsForm->SetNetList(nets);
}

void GuiSimulatorHost::ResultsSetType(bool isReal, bool isDouble, bool isLong) {
    if (ResultsForm) ResultsForm->SetType(isReal, isDouble, isLong);
}

void GuiSimulatorHost::ResultsSetSimulator(std::shared_ptr<Simulator> simulator) {
    if (ResultsForm) ResultsForm->SetSimulator(std::move(simulator));
}

void GuiSimulatorHost::PlotSetNetList(const std::shared_ptr<NetList>& nets) {
    if (PlotForm1) PlotForm1->SetNetList(nets);
}

void GuiSimulatorHost::PlotSetPlotType(bool isReal, bool isDouble, bool isLong, bool byColumns,
                                       bool byRows) {
    if (PlotForm1) PlotForm1->SetPlotType(isReal, isDouble, isLong, byColumns, byRows);
}

void GuiSimulatorHost::PlotSetSimulator(std::shared_ptr<Simulator> simulator) {
    if (PlotForm1) PlotForm1->SetSimulator(std::move(simulator));
}

void GuiSimulatorHost::ShowNetListView(bool visible, const std::shared_ptr<NetList>& nets) {
    if (!NetListTextViewForm) return;
    // A loop's body asks at every turn: the view is shown or hidden once and lists the last
    // netlist once per turn of the event loop.
    if (!RunState::InRun() || visible != NetListTextViewForm->isVisible()) {
        if (visible)
            BringForward(*NetListTextViewForm);
        else
            NetListTextViewForm->hide();
    }
    NetListTextViewForm->ShowNetListSoon(nets);
}

void GuiSimulatorHost::ShowRunLog(bool visible, Rgb textColour) {
    if (!MessageForm) return;
    // As above: within a run the log is shown, raised and coloured once.
    if (RunState::InRun() && visible == MessageForm->isVisible() && textColour == m_logColour)
        return;
    m_logColour = textColour;
    // The log stays where the user put it.
    if (visible)
        BringForward(*MessageForm);
    else
        MessageForm->hide();
    QPalette palette = MessageForm->Memo1->palette();
    palette.setColor(QPalette::Text, QColor(textColour.Red, textColour.Green, textColour.Blue));
    MessageForm->Memo1->setPalette(palette);
}

void GuiSimulatorHost::ShowResultsView(bool visible, const std::string& caption) {
    // Within a run (a body's run shown on its way) the table is drawn at the next turn of the
    // event loop, and at once when the Run command ends.
    if (ResultsForm) ResultsForm->ShowRun(visible, caption);
}

void GuiSimulatorHost::ShowPlotView(bool visible, const std::string& caption) {
    if (PlotForm1) PlotForm1->ShowRun(visible, caption);
}

void GuiSimulatorHost::DrawDueViews() {
    if (ResultsForm) ResultsForm->DrawDue();
    if (PlotForm1) PlotForm1->DrawDue();
}

} // namespace tnw
