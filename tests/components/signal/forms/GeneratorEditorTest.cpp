/*
 * Drives the generator dialog through its own widgets and checks what reaches the edited
 * GeneratorComp. Showing the form copies the instance into the edits, the radio group and the
 * check box; nothing flows back until OK, which converts the texts, computes the waveform and
 * stores the parameters. If a text or the point count is refused, the dialog stays open and the
 * instance keeps its old state. The tests therefore set the instance, show the form, type and
 * click, press a button, and then read the instance, its held values and the recorded messages.
 */
#include "components/signal/forms/GeneratorEditor.h"

#include "components/basic/Constant.h"
#include "components/signal/Generator.h"
#include "support/KindTestSupport.h"
#include "ui/RadioGroup.h"
#include "ui/ScriptedDialogRunner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace tnw::test {
namespace {

// Each test gets a new fixture, so gen starts from the same defaults: Sine, levels -1 and 1,
// period 100, 200 points and a 2x1 output of ones. rec is the first member, so it is constructed
// before the form and the generator and outlives them.
class GeneratorFormTest : public ::testing::Test {
protected:
    // show() on a form that is still visible raises no new show event, so a test that wants the
    // instance read again without pressing a button has to hide the form first.
    void Show() {
        form.SetGenerator(&gen);
        form.show();
    }
    // The order matters: it gives each position in the Enabled() strings and in the lists of
    // expected texts its meaning, and it is the expected tab order too.
    std::vector<QLineEdit*> Edits() const {
        return {form.LevelMinusEdit, form.LevelPlusEdit, form.PeriodEdit,
                form.WidthEdit,      form.PhaseEdit,     form.FMEdit,
                form.RiseEdit,       form.FallEdit,      form.PointsEdit};
    }
    // "y" or "-" per edit in Edits() order, as enabled; each label goes with its edit.
    std::string Enabled() const {
        // As an example, "yy----yyy" means Min and Max enabled, Period, Width, Phase and FM
        // disabled, and Rise, Fall and Points enabled.
        std::string out;
        for (QLineEdit* e : Edits()) {
            // The label is found through the object name, PeriodEdit leading to PeriodLabel, so
            // the two names of a pair have to keep this pattern.
            auto* label = form.findChild<QLabel*>(e->objectName().replace("Edit", "Label"));
            EXPECT_EQ(label->isEnabled(), e->isEnabled()) << e->objectName().toStdString();
            out += e->isEnabled() ? "y" : "-";
        }
        return out;
    }

    RecordingReporter rec;
    TGeneratorForm form;
    GeneratorComp gen{"X", 2, 1};
};

TEST_F(GeneratorFormTest, Layout) {
    EXPECT_EQ(form.windowTitle(), "Generator Settings");
    QStringList items;
    for (int i = 0; i < 6; ++i)
        items << form.TypeRadioGroup->Item(i)->text();
    EXPECT_EQ(items, QStringList({"Sine", "Pulse", "Ramp", "Expotential", "Noise", "Sweep"}));
    EXPECT_EQ(form.TypeRadioGroup->ItemIndex(), 0);
    QStringList labels;
    for (QLabel* l :
         {form.LevelMinusLabel, form.LevelPlusLabel, form.PeriodLabel, form.WidthLabel,
          form.PhaseLabel, form.FMLabel, form.RiseLabel, form.FallLabel, form.PointsLabel})
        labels << l->text();
    EXPECT_EQ(labels, QStringList({"Min", "Max", "Period", "Width", "Phase", "FM ", "Rise", "Fall",
                                   "Points"}));
    EXPECT_EQ(form.ComplexCheckBox->text(), "Complex");
    EXPECT_TRUE(form.OKBtn->isDefault());
    EXPECT_EQ(form.CancelBtn->text(), "Cancel");
    // Tab order: the edits, the check box, OK, Cancel.
    const std::vector<QLineEdit*> edits = Edits();
    std::vector<QWidget*> expected(edits.begin(), edits.end());
    expected.insert(expected.end(), {form.ComplexCheckBox, form.OKBtn, form.CancelBtn});
    std::vector<QWidget*> chain;
    // The focus chain is a ring that also runs through widgets not listed here, such as the radio
    // buttons. Those are skipped, and the walk ends once it has collected as many entries as
    // expected, 9 edits and 3 others; a wrong order then shows as a different sequence.
    for (QWidget* w = form.LevelMinusEdit; chain.size() < expected.size();
         w = w->nextInFocusChain())
        if (std::find(expected.begin(), expected.end(), w) != expected.end()) chain.push_back(w);
    EXPECT_EQ(chain, expected);
}

TEST_F(GeneratorFormTest, ShowsTheInstanceAndEnablesWhatEachWaveformUses) {
    gen.TypeItemIndex = 3;
    // One third has no finite decimal form, so the edit shows how many digits are kept: 15.
    gen.LevelMinus = 1.0 / 3.0;
    gen.Width = 2.5;
    // Showing does not judge a value: the negative count appears in the edit as it is.
    gen.NumberPoints = -1;
    Show();
    EXPECT_EQ(form.TypeRadioGroup->ItemIndex(), 3);
    QStringList texts;
    for (QLineEdit* e : Edits())
        texts << e->text();
    EXPECT_EQ(texts,
              QStringList({"0.333333333333333", "1", "100", "2.5", "0", "0", "0", "0", "-1"}));
    EXPECT_EQ(Enabled(), "yy----yyy");
    // The index is the waveform in radio group order. Min, Max and Points are enabled in all six;
    // the edits between them vary.
    const char* const byWaveform[] = {"yyy-yy--y", "yyyyy-yyy", "yy------y",
                                      "yy----yyy", "yy------y", "yy------y"};
    for (int i = 0; i < 6; ++i) {
        // A click goes the way a user's choice does, through the handler that switches the edits.
        // Going from Pulse to Ramp also proves that edits are switched off again: Period, Width,
        // Phase, Rise and Fall.
        form.TypeRadioGroup->Item(i)->click();
        EXPECT_EQ(Enabled(), byWaveform[i]) << i;
    }
    // An index that names no waveform: nothing checked, nothing changed.
    form.hide();
    gen.TypeItemIndex = 9;
    Show();
    EXPECT_EQ(form.TypeRadioGroup->ItemIndex(), -1);
    // The edits stay as the last click left them, which was Sweep.
    EXPECT_EQ(Enabled(), byWaveform[5]);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(GeneratorFormTest, OkSynthesisesAndStoresTheParameters) {
    Show();
    form.TypeRadioGroup->Item(1)->click();
    form.LevelMinusEdit->setText("0");
    form.LevelPlusEdit->setText(" 2 ");
    form.PeriodEdit->setText("4");
    form.WidthEdit->setText("1");
    // Pulse leaves the FM edit disabled, yet its text is read and stored at OK like the others, as
    // the 7 below shows.
    form.FMEdit->setText("7");
    form.RiseEdit->setText("0.5");
    form.PointsEdit->setText("6");
    form.OKBtn->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // With period 4 and width 1 the six samples are high at 0 and 4 and low elsewhere. The blanks
    // around the 2 typed for Max did no harm.
    EXPECT_EQ(Text(gen.Held<RealDouble>()), "[2; 0; 0; 0; 2; 0]");
    EXPECT_EQ(gen.TypeItemIndex, 1);
    EXPECT_EQ(gen.NumberPoints, 6);
    EXPECT_EQ(gen.LevelPlus, 2.0);
    EXPECT_EQ(gen.FM, 7.0);
    EXPECT_EQ(gen.Rise, 0.5);
    EXPECT_EQ(gen.Complex, 0);
    EXPECT_EQ(OutSize(gen), "6x1");
    EXPECT_TRUE(rec.messages.empty());

    // Checked: a complex waveform, and the instance complex.
    Show();
    form.ComplexCheckBox->click();
    form.PointsEdit->setText("2");
    form.OKBtn->click();
    // The pulse settings come back from the first OK; only the count and the type are new. The
    // real and imaginary parts carry the same value.
    EXPECT_EQ(Text(gen.Held<ComplexDouble>()), "[2+2i; 0+0i]");
    EXPECT_EQ(gen.Complex, 1);
    EXPECT_FALSE(gen.IsReal);
}

// A malformed text, or a point count that reads but is refused, keeps the dialog open with that
// edit selected: no count, waveform, parameter or element type is taken, also when the waveform
// does not read that edit.
TEST_F(GeneratorFormTest, ABadFieldMakesAndStoresNothing) {
    const std::string negative = "error: Number of Rows or Columns was negative";
    struct Case {
        int waveform;
        // A pointer to member, so that a table row can name an edit of the form and the loop can
        // reach it through form.*c.edit.
        QLineEdit* TGeneratorForm::*edit;
        const char* text;
        std::string message;
        bool complex = false;
    };
    const Case cases[] = {
        {2, &TGeneratorForm::PointsEdit, "1,5", "conversion: '1,5' is not a valid whole number"},
        {2, &TGeneratorForm::LevelMinusEdit, "1,5", "conversion: '1,5' is not a valid number"},
        {0, &TGeneratorForm::FallEdit, "1,5", "conversion: '1,5' is not a valid number"},
        {4, &TGeneratorForm::LevelPlusEdit, "1,5", "conversion: '1,5' is not a valid number"},
        {0, &TGeneratorForm::PointsEdit, "0", negative},
        {2, &TGeneratorForm::PointsEdit, "-3", negative, true},
        {2, &TGeneratorForm::PointsEdit, "16777217", "error: Not enough memory for Real Matrix"},
        {5, &TGeneratorForm::PointsEdit, "2147483647",
         "error: Not enough memory for Complex Matrix", true},
    };
    for (const Case& c : cases) {
        GeneratorComp fresh("X", 2, 1);
        rec.Clear();
        form.SetGenerator(&fresh);
        form.show();
        form.TypeRadioGroup->Item(c.waveform)->click();
        if (c.complex) form.ComplexCheckBox->click();
        // Two good values are typed before the bad one, so a partial store would show: LevelPlus
        // would become 5 and NumberPoints 3 instead of staying 1 and 200.
        form.LevelPlusEdit->setText("5");
        form.PointsEdit->setText("3");
        (form.*c.edit)->setText(c.text);
        form.OKBtn->click();
        EXPECT_TRUE(form.isVisible()) << c.text;
        // An edit the waveform leaves disabled cannot take the focus; its text is selected.
        if ((form.*c.edit)->isEnabled()) {
            EXPECT_EQ(form.focusWidget(), form.*c.edit) << c.text;
        }
        EXPECT_EQ((form.*c.edit)->selectedText(), c.text);
        EXPECT_EQ(rec.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(OutSize(fresh), "2x1") << c.text;
        EXPECT_EQ(Text(fresh.Held<RealDouble>()), "[1; 1]") << c.text;
        EXPECT_EQ(fresh.NumberPoints, 200) << c.text;
        EXPECT_EQ(fresh.TypeItemIndex, 0) << c.text;
        EXPECT_EQ(fresh.LevelPlus, 1) << c.text;
        EXPECT_EQ(fresh.Complex, 0) << c.text;
        EXPECT_TRUE(fresh.IsReal) << c.text;

        // Cancel then stores nothing either.
        form.CancelBtn->click();
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_EQ(fresh.NumberPoints, 200) << c.text;
        EXPECT_EQ(fresh.LevelPlus, 1) << c.text;
        EXPECT_TRUE(fresh.IsReal) << c.text;
        EXPECT_EQ(rec.messages.size(), 1u);
    }
}

// Typed values, a waveform and the check box, then Cancel: the instance is as it was, its type
// included; the next show shows it again.
TEST_F(GeneratorFormTest, CancelStoresNothing) {
    Show();
    form.TypeRadioGroup->Item(1)->click();
    for (QLineEdit* e : Edits())
        e->setText("3");
    form.ComplexCheckBox->click();
    form.CancelBtn->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(gen.IsReal);
    EXPECT_EQ(gen.Complex, 0);
    EXPECT_EQ(gen.TypeItemIndex, 0);
    EXPECT_EQ(gen.LevelMinus, -1);
    EXPECT_EQ(gen.Period, 100);
    EXPECT_EQ(gen.NumberPoints, 200);
    EXPECT_EQ(OutSize(gen), "2x1");
    // The complex value is read although the instance is real: it too must still be the initial
    // one.
    EXPECT_EQ(Text(gen.Held<ComplexDouble>()), "[1+1i; 1+1i]");
    Show();
    EXPECT_EQ(form.TypeRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(form.PointsEdit->text(), "200");
    EXPECT_EQ(form.ComplexCheckBox->checkState(), Qt::Unchecked);
    EXPECT_TRUE(rec.messages.empty());
}

// The check box gives the instance its type at OK; a stored value other than 0 and 1 shows
// grayed, which no click brings back, and grayed at OK leaves the type.
TEST_F(GeneratorFormTest, TheCheckBoxSetsTheTypeAtOk) {
    Show();
    form.ComplexCheckBox->click();
    EXPECT_TRUE(gen.IsReal);
    form.PointsEdit->setText("3");
    form.OKBtn->click();
    EXPECT_FALSE(gen.IsReal);
    EXPECT_EQ(gen.Complex, 1);
    EXPECT_EQ(OutSize(gen), "3x1");

    gen.Complex = 2;
    Show();
    EXPECT_EQ(form.ComplexCheckBox->checkState(), Qt::PartiallyChecked);
    std::vector<Qt::CheckState> states;
    for (int i = 0; i < 3; ++i) {
        form.ComplexCheckBox->click();
        states.push_back(form.ComplexCheckBox->checkState());
    }
    // An ordinary tristate box would go from grayed to checked, unchecked and grayed again, so the
    // third click is the one that tells the difference.
    EXPECT_EQ(states, (std::vector<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Checked}));
    // Grayed at OK: no waveform, the type left, and Complex 2 again.
    form.hide();
    // The first OK made the instance complex. It is set back to real by hand so that the check
    // after OK can tell "left alone" from "made complex".
    gen.IsReal = true;
    Show();
    form.PointsEdit->setText("5");
    form.OKBtn->click();
    EXPECT_EQ(gen.Complex, 2);
    EXPECT_TRUE(gen.IsReal);
    // Still the size from the first OK: the count of 5 is stored, but no waveform of that length
    // was made.
    EXPECT_EQ(OutSize(gen), "3x1");
    EXPECT_EQ(gen.NumberPoints, 5);
}

// What was typed stays when the dialog is activated again (an error box closed over it).
TEST_F(GeneratorFormTest, TypedTextOutlivesAnActivation) {
    Show();
    form.PeriodEdit->setText("12");
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    // A reload from the instance would have put the stored period of 100 back.
    EXPECT_EQ(form.PeriodEdit->text(), "12");
}

TEST_F(GeneratorFormTest, ShownThroughTheDialogRunnerAndOtherKindsLeftAlone) {
    ScriptedDialogRunner runner;
    // The step stands in for the user and runs while RunDialog has the form open, so the clicks
    // have to be set up before that call.
    runner.Then([](QDialog& d) {
        auto& g = static_cast<TGeneratorForm&>(d);
        EXPECT_EQ(g.PointsEdit->text(), "200");
        g.TypeRadioGroup->Item(2)->click();
        g.PointsEdit->setText("2");
        g.OKBtn->click();
        return d.result();
    });
    form.SetGenerator(&gen);
    EXPECT_EQ(RunDialog(form), QDialog::Accepted);
    // With levels -1 and 1 and two points the ramp starts at the minimum and ends below the
    // maximum.
    EXPECT_EQ(Text(gen.Held<RealDouble>()), "[-1; 0]");

    ConstantComp constant("X", 2, 2);
    EXPECT_TRUE(form.SetGenerator(&constant));
    // SetGenerator accepts another kind but keeps no instance to edit, so OK has nothing to store
    // and does not even convert the "x" typed below.
    EXPECT_EQ(form.EditedComponent, nullptr);
    form.show();
    form.PointsEdit->setText("x");
    form.OKBtn->click();
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
} // namespace tnw::test
