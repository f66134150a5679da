#include "components/control/forms/ControlDialogs.h"

#include "components/control/SubDesign.h"
#include "components/control/forms/ConnectToDlg.h"
#include "components/control/forms/IfEditor.h"
#include "components/control/forms/LoopDialogs.h"
#include "components/control/forms/NewCompEditor.h"
#include "components/control/forms/UserDlg.h"
#include "model/Component.h"
#include "model/NetList.h"
#include "model/Sheet.h"
#include "ui/ChildWin.h"
#include "ui/DialogRunner.h"
#include "ui/ShellContext.h"

#include <QFileDialog>

TUserDlg* UserDlg = nullptr;
TNewCompDlg* NewCompDlg = nullptr;
TForLoopCompDlg* ForLoopCompDlg = nullptr;
TWhileLoopCompDlg* WhileLoopCompDlg = nullptr;
TForEachCompDlg* ForEachCompDlg = nullptr;
TIfDialogForm* IfDialogForm = nullptr;

namespace tnw {

TConnectToDlg* ConnectToDlg = nullptr;

namespace {

// What the shell handed the family's dialogs when they were made.
ShellContext* g_shell = nullptr;

// The numbers of a new blank component, whichever button closes the dialog.
std::optional<PinCounts> AskNewPinCounts() {
    if (!NewCompDlg) return std::nullopt;
    RunDialog(*NewCompDlg);
    return NewCompDlg->Counts();
}

// The sheet's wire names only when it has wires.
void EditConnection(TMDIChild& sheet, Component& c) {
    if (!ConnectToDlg) return;
    ConnectToDlg->SetComponent(&c);
    NetList* nets = sheet.Model().Nets.get();
    if (nets && !nets->Wires.IsEmpty()) ConnectToDlg->SetNetList(nets);
    RunDialog(*ConnectToDlg);
}

// A file dialog of the sheet names the instance's file; Cancel leaves it.
void ChooseFileName(QFileDialog& dialog, Component& instance) {
    if (RunDialog(dialog) != QDialog::Accepted) return;
    const QStringList chosen = dialog.selectedFiles();
    if (!chosen.isEmpty()) instance.FileName = chosen.front().toStdString();
}

} // namespace

void RestoreBodySheet(Component& instance) {
    RestoreBodySheet(g_shell ? &g_shell->Sheets : nullptr, instance);
}

FamilyDialogs ControlDialogs() {
    FamilyDialogs family;
    family.Create = [](ShellContext& shell) {
        g_shell = &shell;
        CreateFamilyForm(UserDlg);
        CreateFamilyForm(ConnectToDlg);
        CreateFamilyForm(NewCompDlg);
        CreateFamilyForm(IfDialogForm);
        CreateFamilyForm(ForLoopCompDlg);
        CreateFamilyForm(WhileLoopCompDlg);
        CreateFamilyForm(ForEachCompDlg);
        ForLoopCompDlg->Sheets = &shell.Sheets;
        WhileLoopCompDlg->Sheets = &shell.Sheets;
        shell.Designs.AskNewPinCounts = AskNewPinCounts;
    };
    family.Destroy = [] {
        if (g_shell) g_shell->Designs.AskNewPinCounts = {};
        g_shell = nullptr;
        DestroyFamilyForm(ForEachCompDlg);
        DestroyFamilyForm(WhileLoopCompDlg);
        DestroyFamilyForm(ForLoopCompDlg);
        DestroyFamilyForm(IfDialogForm);
        DestroyFamilyForm(NewCompDlg);
        DestroyFamilyForm(ConnectToDlg);
        DestroyFamilyForm(UserDlg);
    };
    family.Rows = {
        {{"New"}, [](TMDIChild&, Component& c) { Edit(NewCompDlg, c); }},
        {{"User"}, [](TMDIChild&, Component& c) { RestoreBodySheet(c); }},
        {{"ForLoop"}, [](TMDIChild&, Component& c) { Edit(ForLoopCompDlg, c); }},
        {{"WhileLoop"}, [](TMDIChild&, Component& c) { Edit(WhileLoopCompDlg, c); }},
        {{"ForEach"}, [](TMDIChild&, Component& c) { Edit(ForEachCompDlg, c); }},
        {{"LastValue", "Feedback", "ConnectTo"}, EditConnection},
        {{"If"}, [](TMDIChild&, Component& c) { Edit(IfDialogForm, c); }},
        {{"FileOut"},
         [](TMDIChild& sheet, Component& c) { ChooseFileName(sheet.SaveDialog(), c); }},
        {{"FileIn"},
         [](TMDIChild& sheet, Component& c) { ChooseFileName(sheet.OpenDataDialog(), c); }},
    };
    return family;
}

} // namespace tnw
