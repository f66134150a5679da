#pragma once
// The text editor and the component model viewer, made once at start-up after the main window,
// with the main window's commands and the Info-mode right click pointed at them.

namespace tnw {

void CreateHdlForms();
void DestroyHdlForms();

} // namespace tnw
