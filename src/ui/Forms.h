#pragma once
// The long-lived forms of the program, each created once at start-up, main window first.

namespace tnw {

// The program's name and icon. Window titles are the forms' captions alone.
void NameApplication();
// Creates every form not yet made, in the start-up order (the shell's forms, then the
// component families' registered dialogs), and installs the GUI reporter.
void CreateForms();
// Deletes them again, last made first, and restores the default reporter.
void DestroyForms();

} // namespace tnw
