#include "components/signal/forms/SignalDialogs.h"

#include "components/signal/forms/GeneratorEditor.h"
#include "components/signal/forms/KindForms.h"
#include "model/Component.h"
#include "ui/MatrixEditor.h"

TGeneratorForm* GeneratorForm = nullptr;
TComparitorDlg* ComparitorDlg = nullptr;
TOpAmpDlg* OpAmpDlg = nullptr;
TDelaynDlg* DelaynDlg = nullptr;
TIntegratorDlg* IntegratorDlg = nullptr;
TRegisterDlg* RegisterDlg = nullptr;
TDigitalDlg* DigitalDlg = nullptr;

namespace tnw {

FamilyDialogs SignalDialogs() {
    FamilyDialogs family;
    family.Create = [](ShellContext&) {
        CreateFamilyForm(GeneratorForm);
        CreateFamilyForm(ComparitorDlg);
        CreateFamilyForm(OpAmpDlg);
        CreateFamilyForm(DelaynDlg);
        CreateFamilyForm(IntegratorDlg);
        CreateFamilyForm(RegisterDlg);
        CreateFamilyForm(DigitalDlg);
    };
    family.Destroy = [] {
        DestroyFamilyForm(DigitalDlg);
        DestroyFamilyForm(RegisterDlg);
        DestroyFamilyForm(IntegratorDlg);
        DestroyFamilyForm(DelaynDlg);
        DestroyFamilyForm(OpAmpDlg);
        DestroyFamilyForm(ComparitorDlg);
        DestroyFamilyForm(GeneratorForm);
    };
    family.Rows = {
        {{"FIR", "IIR"}, [](TMDIChild&, Component& c) { EditMatrix(&c); }},
        {{"Generator"},
         [](TMDIChild&, Component& c) {
             if (!GeneratorForm) return;
             GeneratorForm->SetGenerator(&c);
             RunDialog(*GeneratorForm);
         }},
        {{"Delayn", "FourQuad"}, [](TMDIChild&, Component& c) { Edit(DelaynDlg, c); }},
        {{"Register"}, [](TMDIChild&, Component& c) { Edit(RegisterDlg, c); }},
        {{"OpAmp"}, [](TMDIChild&, Component& c) { Edit(OpAmpDlg, c); }},
        {{"Comparitor"}, [](TMDIChild&, Component& c) { Edit(ComparitorDlg, c); }},
        {{"Integrator", "Differentiator"},
         [](TMDIChild&, Component& c) {
             if (!IntegratorDlg) return;
             IntegratorDlg->SetComponent(&c);
             IntegratorDlg->setWindowTitle(c.ModelName == "Integrator"
                                               ? "Integrator Properties"
                                               : "Differentiator Properties");
             RunDialog(*IntegratorDlg);
         }},
    };
    return family;
}

} // namespace tnw
