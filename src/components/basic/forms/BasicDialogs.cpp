#include "components/basic/forms/BasicDialogs.h"

#include "components/basic/forms/CopyDataDlg.h"
#include "components/basic/forms/GetSetDlg.h"
#include "components/basic/forms/PinMapDlg.h"
#include "components/basic/forms/ScaleAdjust.h"
#include "ui/MatrixEditor.h"

namespace tnw {

TPinMapForm* PinMapForm = nullptr;
TScaleDlg* ScaleDlg = nullptr;
TGetSetForm* GetSetForm = nullptr;
TCopyDataForm* CopyDataForm = nullptr;

namespace {

template <typename Form> void Create(Form*& form) {
    if (!form) form = new Form;
}

template <typename Form> void Destroy(Form*& form) {
    delete form;
    form = nullptr;
}

} // namespace

FamilyDialogs BasicDialogs() {
    FamilyDialogs family;
    family.Create = [](ShellContext&) {
        Create(PinMapForm);
        Create(ScaleDlg);
        Create(GetSetForm);
        Create(CopyDataForm);
    };
    family.Destroy = [] {
        Destroy(CopyDataForm);
        Destroy(GetSetForm);
        Destroy(ScaleDlg);
        Destroy(PinMapForm);
    };
    family.Rows = {
        {{"Constant"}, [](TMDIChild&, Component& c) { EditMatrix(&c); }},
        {{"Input", "Output"}, [](TMDIChild&, Component& c) { Edit(PinMapForm, c); }},
        {{"kA-b"}, [](TMDIChild&, Component& c) { Edit(ScaleDlg, c); }},
        {{"Set", "Get"}, [](TMDIChild&, Component& c) { Edit(GetSetForm, c); }},
        {{"Copy"}, [](TMDIChild&, Component& c) { Edit(CopyDataForm, c); }},
    };
    return family;
}

} // namespace tnw
