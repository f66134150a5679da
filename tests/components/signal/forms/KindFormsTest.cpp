/*
 * Runs the property dialogs of several signal kinds and checks both directions: what the edits
 * show for an instance and what OK writes back to it. EditWith does the common part, giving the
 * dialog its component, then reading, typing and clicking inside a scripted run, and returns the
 * texts as they were before typing. Several tests use one dialog for two instances in a row, to
 * prove that nothing of the first shows up in or is changed by the second. The last test needs no
 * component and checks the texts a dialog is built with.
 */
#include "components/signal/forms/KindForms.h"

#include "components/signal/Analog.h"
#include "components/signal/Delayn.h"
#include "components/signal/Digital.h"
#include "components/signal/Placeholders.h"
#include "support/RecordingReporter.h"
#include "ui/ScriptedDialogRunner.h"
#include "ui/UpDown.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>

namespace tnw::test {
namespace {

using Texts = std::map<std::string, std::string>;

// Shows the dialog for the instance through the runner, records the edits as shown, types
// the given texts and clicks OK (or Cancel).
Texts EditWith(TFieldsDialog& dlg, Component& instance, const Texts& typed,
               const char* button = "OKBtn") {
    Texts shown;
    ScriptedDialogRunner runner;
    runner.Then([&](QDialog& d) {
        // All edits are read before the first text is typed, so the result holds what the dialog
        // loaded. Tests that compare the whole map thereby also check that there are no further
        // edits.
        for (QLineEdit* e : d.findChildren<QLineEdit*>())
            shown[e->objectName().toStdString()] = e->text().toStdString();
        for (const auto& [name, text] : typed)
            dlg.Edit(name.c_str())->setText(QString::fromStdString(text));
        d.findChild<QPushButton*>(button)->click();
        return d.result();
    });
    // The component has to be set before the run, because the step reads the edits as soon as the
    // dialog is open.
    dlg.SetComponent(&instance);
    RunDialog(dlg);
    return shown;
}

TEST(KindForms, EachDialogShowsAndStoresItsKindsValues) {
    RecordingReporter rec;
    TOpAmpDlg opAmpDlg;
    OpAmpComp amp("X", 2, 2);
    // The sum is stored as 0.30000000000000004, a value that 15 digits cannot show. The offset is
    // not typed, so its change to 0.3 proves that OK writes back untouched edits too.
    amp.Offset = 0.1 + 0.2;
    Texts shown = EditWith(opAmpDlg, amp, {{"GainEdit", "2e5"}, {"NegFeedbackRatioEdit", "-0.5"}});
    EXPECT_EQ(opAmpDlg.windowTitle(), "OpAmp Data");
    EXPECT_EQ(shown, (Texts{{"GainEdit", "10000"},
                            {"OffsetEdit", "0.3"},
                            {"OutputResistanceEdit", "10"},
                            {"MaxOutCurrentEdit", "0.01"},
                            {"BandwidthEdit", "10000000"},
                            {"OutputLoadEdit", "10000"},
                            {"SupplyPlusEdit", "5"},
                            {"SupplyMinusEdit", "-5"},
                            {"NegFeedbackRatioEdit", "1"}}));
    EXPECT_EQ(amp.Gain, 2e5);
    EXPECT_EQ(amp.NegativeGainFactor, -0.5);
    EXPECT_EQ(amp.Offset, 0.3); // 15 digits shown, 15 digits stored back

    TComparitorDlg comparitorDlg;
    ComparitorComp cmp("X", 2, 2);
    shown = EditWith(comparitorDlg, cmp, {{"SupplyMinusEdit", "-12"}});
    EXPECT_EQ(shown.at("SupplyMinusEdit"), "-5");
    EXPECT_EQ(cmp.SupplyMinus, -12);

    TRegisterDlg registerDlg;
    RegisterComp reg("X", 2, 2);
    shown =
        EditWith(registerDlg, reg,
                 {{"ThresholdEdit", "0.5"}, {"NumberStagesEdit", "50"}, {"FallDelayEdit", "-2"}});
    EXPECT_EQ(shown, (Texts{{"LowLevelEdit", "0"},
                            {"HighLevelEdit", "2.5"},
                            {"RiseDelayEdit", "1"},
                            {"FallDelayEdit", "1"},
                            {"NumberBitsEdit", "32"},
                            {"ThresholdEdit", "1.25"},
                            {"NumberStagesEdit", "1"}}));
    EXPECT_EQ(reg.Threshold, 0.5);
    EXPECT_EQ(reg.NumStages, 50); // beyond the arrows' 20
    // The delay edit accepts a negative number as well; OK applies no lower limit to it.
    EXPECT_EQ(reg.FallDelay, -2);

    // Cancel stores nothing.
    EditWith(registerDlg, reg, {{"ThresholdEdit", "9"}}, "CancelBtn");
    EXPECT_EQ(reg.Threshold, 0.5);
    EXPECT_TRUE(rec.messages.empty());
}

TEST(KindForms, DelayDialogTakesNegativeDelaysAndLeavesAFourQuadAlone) {
    RecordingReporter rec;
    TDelaynDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Set delay properties");
    DelaynComp delay("X", 2, 2);
    delay.InitialValue = 2.5;
    Texts shown = EditWith(dlg, delay, {{"DelayEdit", "-3"}, {"InitValueEdit", "1e-3"}});
    EXPECT_EQ(shown, (Texts{{"DelayEdit", "1"}, {"InitValueEdit", "2.5"}}));
    EXPECT_EQ(delay.Delay, -3);
    EXPECT_EQ(delay.InitialValue, 1e-3);
    // The arrows stop at 0.
    dlg.Edit("DelayEdit")->setText("0");
    dlg.Arrow("UpDown1")->StepDown();
    EXPECT_EQ(dlg.Edit("DelayEdit")->text(), "0");

    // A FourQuad has neither value: the design texts, and OK converts nothing.
    FourQuadComp quad("X", 2, 2);
    // The dialog last held the delay with -3 and 0.001. Neither may remain in the edits, and
    // "junk" would cause a conversion message if it were read.
    shown = EditWith(dlg, quad, {{"DelayEdit", "junk"}});
    EXPECT_EQ(shown, (Texts{{"DelayEdit", "0"}, {"InitValueEdit", "0"}}));
    EXPECT_EQ(delay.Delay, -3);
    EXPECT_TRUE(rec.messages.empty());
}

// A delay is a whole number: a fraction stores nothing, before it or after it.
TEST(KindForms, AFractionForAWholeNumberStoresNothing) {
    RecordingReporter rec;
    TRegisterDlg dlg;
    RegisterComp reg("X", 2, 2);
    // The other two texts are valid, so storing field by field would leave 0.5 or 8 in the
    // instance instead of the 0 and 32 expected below.
    EditWith(dlg, reg,
             {{"LowLevelEdit", "0.5"}, {"RiseDelayEdit", "1.5"}, {"NumberBitsEdit", "8"}});
    EXPECT_EQ(reg.LowLevel, 0);
    EXPECT_EQ(reg.RiseDelay, 1);
    EXPECT_EQ(reg.NumBits, 32);
    EXPECT_EQ(rec.messages,
              std::vector<std::string>{"conversion: '1.5' is not a valid whole number"});

    // The bits arrows are not attached: they never change the edit.
    dlg.Edit("NumberBitsEdit")->setText("5");
    dlg.Arrow("NumberBitsUpDown")->StepUp();
    EXPECT_EQ(dlg.Edit("NumberBitsEdit")->text(), "5");
    dlg.Edit("NumberStagesEdit")->setText("20");
    // 20 is the arrows' upper end, so a step up changes nothing, although a larger number can be
    // typed.
    dlg.Arrow("NumberStagesUpDown")->StepUp();
    EXPECT_EQ(dlg.Edit("NumberStagesEdit")->text(), "20");
}

TEST(KindForms, IntegratorDialogEditsADifferentiatorWithoutInitialValue) {
    RecordingReporter rec;
    TIntegratorDlg dlg;
    IntegratorComp integ("X", 2, 2);
    Texts shown = EditWith(dlg, integ, {{"InitialValueEdit", "0.25"}, {"ResistorEdit", "1e6"}});
    EXPECT_EQ(shown.at("CapacitorEdit"), "1e-05");
    EXPECT_EQ(integ.InitialValue, 0.25);
    EXPECT_EQ(integ.Resistor, 1e6);

    DifferentiatorComp diff("X", 2, 2);
    // A differentiator has no initial value, so this text is not converted and gives no message,
    // while the capacitor beside it is stored.
    shown = EditWith(dlg, diff, {{"InitialValueEdit", "junk"}, {"CapacitorEdit", "2e-6"}});
    // The text "0.0" is the one the dialog was designed with; the 0.25 of the integrator edited
    // before is gone.
    EXPECT_EQ(shown.at("InitialValueEdit"), "0.0");
    EXPECT_EQ(shown.at("ResistorEdit"), "10000"); // this instance's, not the one before
    EXPECT_EQ(diff.Capacitor, 2e-6);
    EXPECT_TRUE(rec.messages.empty());
}

TEST(KindForms, TheDigitalDialogHasItsDesignTexts) {
    TDigitalDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Dialog");
    EXPECT_EQ(dlg.Edit("HighLevelEdit")->text(), "2.5");
    EXPECT_EQ(dlg.Edit("ThresholdEdit")->text(), "1.0");
    // Here the bits arrows are attached to their edit, unlike those of the register dialog.
    EXPECT_EQ(dlg.Arrow("NumberBitsUpDown")->Associated(), dlg.Edit("NumberBitsEdit"));
}

} // namespace
} // namespace tnw::test
