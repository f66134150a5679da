#pragma once
// The basic family's properties dialogs, each made once at start-up and reused for every
// instance.

#include "ui/PropertiesDispatch.h"

class TCopyDataForm;
class TGetSetForm;
class TPinMapForm;
class TScaleDlg;

extern TPinMapForm* PinMapForm;
extern TScaleDlg* ScaleDlg;
extern TGetSetForm* GetSetForm;
extern TCopyDataForm* CopyDataForm;

namespace tnw {

FamilyDialogs BasicDialogs();

} // namespace tnw
