#pragma once
// The signal family's properties dialogs, each made once at start-up and reused for every
// instance; FamilyForm<Form>() is the one made.

#include "ui/PropertiesDispatch.h"

namespace tnw {

FamilyDialogs SignalDialogs();

} // namespace tnw
