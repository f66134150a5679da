/*
 * Builds the table that ties the model names of the signal family to what opens their properties:
 * the matrix editor for FIR and IIR, a form for the others. The forms outlive a single call and
 * are reused, so the editors here first point the form at the called instance and then run it.
 */
#include "components/signal/forms/SignalDialogs.h"

#include "components/signal/forms/GeneratorEditor.h"
#include "components/signal/forms/KindForms.h"
#include "model/Component.h"
#include "ui/MatrixEditor.h"

namespace tnw {

namespace {

void EditGenerator(TGeneratorForm& form, const PropertiesCall& call) {
    form.SetGenerator(&call.Instance);
    RunDialog(form);
}

// One dialog for both kinds, captioned for the one it edits.
void EditRc(TIntegratorDlg& dialog, const PropertiesCall& call) {
    dialog.SetComponent(&call.Instance);
    // The caption is set on each call because one dialog serves both names: after an Integrator, a
    // Differentiator would otherwise open under "Integrator Properties".
    dialog.setWindowTitle(call.Instance.ModelName == "Integrator" ? "Integrator Properties"
                                                                  : "Differentiator Properties");
    RunDialog(dialog);
}

} // namespace

FamilyDialogs SignalDialogs() {
    FamilyDialogs family;
    family.Lines = {
        Action({"FIR", "IIR"}, [](const PropertiesCall& call) { EditMatrix(&call.Instance); }),
        Dialog<TGeneratorForm>({"Generator"}, EditGenerator),
        Dialog<TDelaynDlg>({"Delayn", "FourQuad"}),
        Dialog<TRegisterDlg>({"Register"}),
        Dialog<TOpAmpDlg>({"OpAmp"}),
        Dialog<TComparitorDlg>({"Comparitor"}),
        Dialog<TIntegratorDlg>({"Integrator", "Differentiator"}, EditRc),
        MadeForm<TDigitalDlg>(),
    };
    return family;
}

} // namespace tnw
