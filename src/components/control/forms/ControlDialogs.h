#pragma once
// The control-flow family's properties dialogs and rows.

#include "ui/PropertiesDispatch.h"

class TNewCompDlg;
class TUserDlg;

extern TUserDlg* UserDlg;
extern TNewCompDlg* NewCompDlg;

namespace tnw {

FamilyDialogs ControlDialogs();

} // namespace tnw
