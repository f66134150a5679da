#pragma once
// The long-lived forms of the program, each created once at start-up, main window first.

class TPinMapForm;
class TSimOptionsDlg;

// The form objects of the two dialogs whose units declare none of their own.
extern TSimOptionsDlg* SimOptionsDlg;
extern TPinMapForm* PinMapForm;

namespace tnw {

// Creates every form not yet made, in the start-up order, and installs the GUI reporter.
void CreateForms();
// Deletes them again, last made first, and restores the default reporter.
void DestroyForms();

} // namespace tnw
