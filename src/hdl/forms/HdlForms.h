#pragma once
// The text editor and the component model viewer, made once at start-up after the main window
// like the families' dialogs, with the main window's commands and the Info-mode right click
// pointed at them; FamilyForm<Form>() is the one made. They print on the shell's printer and
// take the model templates from its start directory.

#include "ui/PropertiesDispatch.h"

namespace tnw {

FamilyDialogs HdlForms();

} // namespace tnw
