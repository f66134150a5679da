#include "ui/GuiSimulatorHost.h"

#include "ui/Main.h"
#include "ui/MatrixView.h"
#include "ui/Plotter.h"
#include "ui/ScreenCursor.h"

#include <QAction>

namespace tnw {

GuiSimulatorHost::GuiSimulatorHost(TMainForm& mainForm, Workspace& workspace)
    : WorkspaceHost(workspace), m_main(mainForm) {}

bool GuiSimulatorHost::MessageChecked() const {
    return m_main.MessageItem->isChecked();
}
bool GuiSimulatorHost::NetListChecked() const {
    return m_main.NetListItem->isChecked();
}
bool GuiSimulatorHost::ResultsChecked() const {
    return m_main.ResultsItem->isChecked();
}
bool GuiSimulatorHost::PlotChecked() const {
    return m_main.PlotItem->isChecked();
}
bool GuiSimulatorHost::SubdesignResultsChecked() const {
    return m_main.SubdesignResultsItem->isChecked();
}

void GuiSimulatorHost::SetBusyCursor(bool busy) {
    SetScreenCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
}

void GuiSimulatorHost::ResultsSetNetList(std::shared_ptr<NetList> nets) {
    if (ResultsForm) ResultsForm->SetNetList(std::move(nets));
}

void GuiSimulatorHost::ResultsSetType(bool isReal, bool isDouble, bool isLong) {
    if (ResultsForm) ResultsForm->SetType(isReal, isDouble, isLong);
}

void GuiSimulatorHost::ResultsSetSimulator(std::shared_ptr<Simulator> simulator) {
    if (ResultsForm) ResultsForm->SetSimulator(std::move(simulator));
}

void GuiSimulatorHost::PlotSetNetList(std::shared_ptr<NetList> nets) {
    if (PlotForm1) PlotForm1->SetNetList(std::move(nets));
}

void GuiSimulatorHost::PlotSetPlotType(bool isReal, bool isDouble, bool isLong, bool byColumns,
                                       bool byRows) {
    if (PlotForm1) PlotForm1->SetPlotType(isReal, isDouble, isLong, byColumns, byRows);
}

void GuiSimulatorHost::PlotSetSimulator(std::shared_ptr<Simulator> simulator) {
    if (PlotForm1) PlotForm1->SetSimulator(std::move(simulator));
}

} // namespace tnw
