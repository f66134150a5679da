#pragma once
// The control-flow family's properties dialogs and rows.

#include "ui/PropertiesDispatch.h"

namespace tnw {

FamilyDialogs ControlDialogs();

} // namespace tnw
