#pragma once
// The signal family's properties dialogs, each made once at start-up and reused for every
// instance.

#include "ui/PropertiesDispatch.h"

class TComparitorDlg;
class TDelaynDlg;
class TDigitalDlg;
class TGeneratorForm;
class TIntegratorDlg;
class TOpAmpDlg;
class TRegisterDlg;

extern TGeneratorForm* GeneratorForm;
extern TComparitorDlg* ComparitorDlg;
extern TOpAmpDlg* OpAmpDlg;
extern TDelaynDlg* DelaynDlg;
extern TIntegratorDlg* IntegratorDlg;
extern TRegisterDlg* RegisterDlg;
extern TDigitalDlg* DigitalDlg;

namespace tnw {

FamilyDialogs SignalDialogs();

} // namespace tnw
