// The signal family's dialogs: made once at start-up, and the rows of the properties table that
// open them from a right click on an instance label.

#include "components/signal/forms/SignalDialogs.h"

#include "components/signal/SignalKinds.h"
#include "components/signal/forms/GeneratorEditor.h"
#include "components/signal/forms/KindForms.h"
#include "model/Sheet.h"
#include "ui/ChildWin.h"
#include "ui/MatrixEditor.h"
#include "ui/PropertiesDispatch.h"
#include "ui/ScriptedDialogRunner.h"
#include "ui/SheetWindowFixture.h"

#include <QLabel>

namespace tnw::test {
namespace {

// Pairs each form with the caption it must have right after start-up, before a right click has
// opened it. IntegratorDlg serves two kinds, so the caption listed for it here is just its
// starting one.
TEST_F(MainFormTest, TheSignalFormsAreMadeOnceAtStartUp) {
    ExpectFormsMade({
        {FamilyForm<TGeneratorForm>(), "Generator Settings"},
        {FamilyForm<TComparitorDlg>(), "Comparitor Data"},
        {FamilyForm<TOpAmpDlg>(), "OpAmp Data"},
        {FamilyForm<TDelaynDlg>(), "Set delay properties"},
        {FamilyForm<TIntegratorDlg>(), "Integrator Properties"},
        {FamilyForm<TRegisterDlg>(), "Register Properties"},
        {FamilyForm<TDigitalDlg>(), "Dialog"},
    });
}

TEST(SignalDialogsTable, RowsForTheFamilysKinds) {
    // Flattens the rows' type lists in table order. Whole vectors are compared below, so moving a
    // row, repeating a type or adding one fails just as dropping one does.
    std::vector<std::string> names;
    for (const DialogLine& row : SignalDialogs().Lines)
        names.insert(names.end(), row.TypeNames.begin(), row.TypeNames.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"FIR", "IIR", "Generator", "Delayn", "FourQuad", "Register",
                                        "OpAmp", "Comparitor", "Integrator", "Differentiator"}));
    // Each name must also be a TypeName in SignalKinds, compared as text. The check runs one way:
    // a kind in SignalKinds without a dialog row is allowed.
    for (const std::string& type : names) {
        bool made = false;
        for (const FactoryRow& row : SignalKinds())
            made = made || type == row.TypeName;
        EXPECT_TRUE(made) << type;
    }
}

using SignalDialogsTest = SheetWindowTest;

TEST_F(SignalDialogsTest, EachRowOpensItsKindsDialogWithItsCaption) {
    const struct {
        const char* type;
        const char* form;
        const char* caption;
    } rows[] = {
        {"FIR", "MatrixEditorDlg", "Define or Edit Matrix"},
        {"IIR", "MatrixEditorDlg", "Define or Edit Matrix"},
        {"Generator", "GeneratorForm", "Generator Settings"},
        {"Delayn", "DelaynDlg", "Set delay properties"},
        {"FourQuad", "DelaynDlg", "Set delay properties"},
        {"Register", "RegisterDlg", "Register Properties"},
        {"OpAmp", "OpAmpDlg", "OpAmp Data"},
        {"Comparitor", "ComparitorDlg", "Comparitor Data"},
        {"Integrator", "IntegratorDlg", "Integrator Properties"},
        {"Differentiator", "IntegratorDlg", "Differentiator Properties"},
        // The caption follows the kind each time.
        {"Integrator", "IntegratorDlg", "Integrator Properties"},
    };
    for (const auto& row : rows) {
        // A new runner for each row starts with nothing shown, so the count of 1 below belongs to
        // this row's click alone.
        ScriptedDialogRunner dialogs;
        Component* instance = Model().DropInstance(0, 0, row.type);
        ASSERT_NE(instance, nullptr) << row.type;
        // The Cancel press is scripted before the click because the dialog has already come and
        // gone when LabelRightClick returns, which is why shown can be read straight after it.
        dialogs.Click("CancelBtn");
        LabelRightClick(*sheet, instance, false);
        // Ends the test if no dialog came, since shown[0] is read next.
        ASSERT_EQ(dialogs.shown.size(), 1u) << row.type;
        EXPECT_EQ(dialogs.shown[0].objectName, row.form);
        EXPECT_EQ(dialogs.shown[0].title, row.caption);
        EXPECT_EQ(sheet->Model().CurrentInstance, instance);
    }
    // Generator was the third row. Cancelling it and opening the eight dialogs that follow must
    // leave its form's EditedComponent set.
    EXPECT_NE(FamilyForm<TGeneratorForm>()->EditedComponent, nullptr);
}

} // namespace
} // namespace tnw::test
