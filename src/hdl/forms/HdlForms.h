#pragma once
// The text editor and the component model viewer, made once at start-up after the main window,
// with the main window's commands and the Info-mode right click pointed at them. They print
// on the shell's printer and take the model templates from its start directory.

namespace tnw {

struct ShellContext;

void CreateHdlForms(ShellContext& shell);
void DestroyHdlForms();

} // namespace tnw
