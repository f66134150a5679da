#pragma once
// The long-lived forms of the program, each created once at start-up, main window first.

class TCopyDataForm;
class TGetSetForm;
class TPinMapForm;
class TScaleDlg;
class TSimOptionsDlg;

// The form objects of the dialogs whose units declare none of their own.
extern TSimOptionsDlg* SimOptionsDlg;
extern TPinMapForm* PinMapForm;
extern TScaleDlg* ScaleDlg;
extern TGetSetForm* GetSetForm;
extern TCopyDataForm* CopyDataForm;

namespace tnw {

// The program's name and icon. Window titles are the forms' captions alone.
void NameApplication();
// Creates every form not yet made, in the start-up order, and installs the GUI reporter.
void CreateForms();
// Deletes them again, last made first, and restores the default reporter.
void DestroyForms();

} // namespace tnw
