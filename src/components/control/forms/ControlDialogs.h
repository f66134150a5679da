#pragma once
// The control-flow family's properties dialogs and rows; FamilyForm<Form>() is the form made.

#include "ui/PropertiesDispatch.h"

namespace tnw {

FamilyDialogs ControlDialogs();

// The instance's body sheet, found by its link, back into view in the shell's sheet windows.
void RestoreBodySheet(Component& instance);

} // namespace tnw
