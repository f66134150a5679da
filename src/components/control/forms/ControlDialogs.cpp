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
#include "ui/DialogRunner.h"
#include "ui/ShellContext.h"

namespace tnw {

namespace {

// What the shell handed the family's dialogs when they were made.
ShellContext* g_shell = nullptr;

// The numbers of a new blank component once OK took them; none when the dialog was cancelled.
std::optional<PinCounts> AskNewPinCounts() {
    TNewCompDlg* dialog = FamilyForm<TNewCompDlg>();
    if (!dialog || RunDialog(*dialog) != QDialog::Accepted) return std::nullopt;
    return dialog->Counts();
}

// The sheet's wire names only when it has wires.
void EditConnection(TConnectToDlg& dialog, const PropertiesCall& call) {
    dialog.SetComponent(&call.Instance);
    NetList* nets = call.Sheet.Nets.get();
    if (nets && !nets->Wires.IsEmpty()) dialog.SetNetList(nets);
    RunDialog(dialog);
}

// A file dialog of the sheet names the instance's file; Cancel leaves it.
void ChooseFileName(const ChooseFile& choose, Component& instance) {
    if (const std::optional<std::string> chosen = choose()) instance.FileName = *chosen;
}

} // namespace

void RestoreBodySheet(Component& instance) {
    RestoreBodySheet(g_shell ? &g_shell->Sheets : nullptr, instance);
}

FamilyDialogs ControlDialogs() {
    FamilyDialogs family;
    family.Lines = {
        MadeForm<TUserDlg>(),
        Dialog<TNewCompDlg>({"New"}),
        Action({"User"}, [](const PropertiesCall& call) { RestoreBodySheet(call.Instance); }),
        Dialog<TForLoopCompDlg>({"ForLoop"}),
        Dialog<TWhileLoopCompDlg>({"WhileLoop"}),
        Dialog<TForEachCompDlg>({"ForEach"}),
        Dialog<TConnectToDlg>({"LastValue", "Feedback", "ConnectTo"}, EditConnection),
        Dialog<TIfDialogForm>({"If"}),
        Action({"FileOut"},
               [](const PropertiesCall& call) {
                   ChooseFileName(call.ChooseDataFileToSave, call.Instance);
               }),
        Action({"FileIn"},
               [](const PropertiesCall& call) {
                   ChooseFileName(call.ChooseDataFileToOpen, call.Instance);
               }),
    };
    family.Created = [](ShellContext& shell) {
        g_shell = &shell;
        FamilyForm<TForLoopCompDlg>()->Sheets = &shell.Sheets;
        FamilyForm<TWhileLoopCompDlg>()->Sheets = &shell.Sheets;
        shell.Designs.AskNewPinCounts = AskNewPinCounts;
    };
    family.Destroying = [] {
        if (g_shell) g_shell->Designs.AskNewPinCounts = {};
        g_shell = nullptr;
    };
    return family;
}

} // namespace tnw
