#pragma once
// The basic family's properties dialogs, each made once at start-up and reused for every
// instance.

#include "ui/PropertiesDispatch.h"

namespace tnw {

class TCopyDataForm;
class TGetSetForm;
class TPinMapForm;
class TScaleDlg;

extern TPinMapForm* PinMapForm;
extern TScaleDlg* ScaleDlg;
extern TGetSetForm* GetSetForm;
extern TCopyDataForm* CopyDataForm;

FamilyDialogs BasicDialogs();

} // namespace tnw
