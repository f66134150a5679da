#pragma once
// The signal family's properties dialogs, each made once at start-up and reused for every
// instance.

#include "ui/PropertiesDispatch.h"

class TGeneratorForm;

extern TGeneratorForm* GeneratorForm;

namespace tnw {

FamilyDialogs SignalDialogs();

} // namespace tnw
