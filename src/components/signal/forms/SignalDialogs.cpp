#include "components/signal/forms/SignalDialogs.h"

#include "components/signal/forms/GeneratorEditor.h"
#include "ui/MatrixEditor.h"

TGeneratorForm* GeneratorForm = nullptr;

namespace tnw {

FamilyDialogs SignalDialogs() {
    FamilyDialogs family;
    family.Create = [] {
        if (!GeneratorForm) GeneratorForm = new TGeneratorForm;
    };
    family.Destroy = [] {
        delete GeneratorForm;
        GeneratorForm = nullptr;
    };
    family.Rows = {
        {{"FIR", "IIR"}, [](TMDIChild&, Component& c) { EditMatrix(&c); }},
        {{"Generator"},
         [](TMDIChild&, Component& c) {
             if (!GeneratorForm) return;
             GeneratorForm->SetGenerator(&c);
             RunDialog(*GeneratorForm);
         }},
    };
    return family;
}

} // namespace tnw
