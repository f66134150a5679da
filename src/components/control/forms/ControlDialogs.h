#pragma once
// The control-flow family's properties dialogs and rows.

#include "ui/PropertiesDispatch.h"

class TNewCompDlg;
class TUserDlg;
class TForLoopCompDlg;
class TWhileLoopCompDlg;
class TForEachCompDlg;
class TIfDialogForm;

extern TUserDlg* UserDlg;
extern TNewCompDlg* NewCompDlg;
extern TForLoopCompDlg* ForLoopCompDlg;
extern TWhileLoopCompDlg* WhileLoopCompDlg;
extern TForEachCompDlg* ForEachCompDlg;
extern TIfDialogForm* IfDialogForm;

namespace tnw {

class TConnectToDlg;
extern TConnectToDlg* ConnectToDlg;

FamilyDialogs ControlDialogs();

// The instance's body sheet, found by its link, back into view in the shell's sheet windows.
void RestoreBodySheet(Component& instance);

} // namespace tnw
