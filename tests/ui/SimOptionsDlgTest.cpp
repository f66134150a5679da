/*
 * Checks the simulation options dialog against the SimOptions object it is bound to. The values
 * travel both ways: showing the dialog fills the edits from the options, and OK parses the texts
 * and writes them back only if all of them are numbers. Tests type into the edits, click the real
 * buttons, then compare the options, the dialog's result and the messages recorded for bad input.
 */
#include "support/RecordingReporter.h"
#include "ui/SimOptions.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tnw;

namespace {

// GoogleTest builds a new fixture for each test, so values stored by one test don't reach the
// next.
class SimOptionsDlgTest : public ::testing::Test {
protected:
    // Declaration order matters: dlg is built from options, so options must come before it, and
    // members are destroyed in reverse, so the dialog goes first.
    test::RecordingReporter rec;
    SimOptions options;
    TSimOptionsDlg dlg{options};
};

TEST_F(SimOptionsDlgTest, Layout) {
    EXPECT_EQ(dlg.windowTitle(), "Simulate Options");
    EXPECT_EQ(dlg.size(), QSize(313, 206));
    EXPECT_EQ(dlg.OKBtn->text(), "OK");
    EXPECT_TRUE(dlg.OKBtn->isDefault());
    EXPECT_EQ(dlg.CancelBtn->text(), "Cancel");
    EXPECT_EQ(dlg.AbsoluteEdit->geometry(), QRect(132, 20, 50, 21));
    EXPECT_EQ(dlg.MaxPassesEdit->x(), 132);
    EXPECT_EQ(dlg.MaxPassesEdit->y(), 84);
}

TEST_F(SimOptionsDlgTest, ShowsTheStartingValues) {
    options.RelativeAccuracy = 3; // the form's creation puts the starting values back
    // A second dialog on the same options object; its constructor overwrites the 3 set above,
    // hence 0.01 in the edit below.
    TSimOptionsDlg fresh(options);
    fresh.show();
    EXPECT_EQ(fresh.AbsoluteEdit->text(), "0.001");
    EXPECT_EQ(fresh.RelativeEdit->text(), "0.01");
    EXPECT_EQ(fresh.MaxPassesEdit->text(), "100");
    fresh.hide();
}

TEST_F(SimOptionsDlgTest, OkStoresTheThreeValues) {
    dlg.show();
    dlg.AbsoluteEdit->setText("0.5");
    dlg.RelativeEdit->setText("5");
    dlg.MaxPassesEdit->setText("10");
    dlg.OKBtn->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.GetAbsoluteAccuracy(), 0.5);
    EXPECT_EQ(dlg.GetRelativeAccuracy(), 5);
    EXPECT_EQ(options.MaxPasses, 10);
    EXPECT_TRUE(rec.messages.empty());
}

// A text that is no number, in any field: nothing is stored, that field is left selected and
// the dialog stays open; Cancel then stores nothing either, and the next show refills the texts.
TEST_F(SimOptionsDlgTest, ABadFieldStoresNothingAndStaysSelected) {
    const struct {
        // A pointer to member, so the table can name a field of the dialog without an instance; it
        // is bound to dlg inside the loop.
        QLineEdit* TSimOptionsDlg::*edit;
        const char* text;
        const char* message;
    } cases[] = {
        {&TSimOptionsDlg::AbsoluteEdit, "abc", "conversion: 'abc' is not a valid number"},
        {&TSimOptionsDlg::RelativeEdit, "abc", "conversion: 'abc' is not a valid number"},
        {&TSimOptionsDlg::MaxPassesEdit, "abc", "conversion: 'abc' is not a valid whole number"},
        {&TSimOptionsDlg::MaxPassesEdit, "2.5", "conversion: '2.5' is not a valid whole number"},
        {&TSimOptionsDlg::RelativeEdit, "", "conversion: '' is not a valid number"},
    };
    for (const auto& c : cases) {
        // The check below expects exactly one message, so those of the previous case must go
        // first.
        rec.Clear();
        dlg.show();
        // All three texts are valid and differ from the starting values, so storing even one field
        // before the bad one is found would show in the options.
        dlg.AbsoluteEdit->setText("0.5");
        dlg.RelativeEdit->setText("0.2");
        dlg.MaxPassesEdit->setText("7");
        QLineEdit* bad = dlg.*c.edit;
        bad->setText(c.text);
        dlg.OKBtn->click();
        EXPECT_EQ(rec.messages, std::vector<std::string>{c.message}) << c.text;
        EXPECT_TRUE(dlg.isVisible()) << c.text;
        EXPECT_EQ(dlg.focusWidget(), bad) << c.text;
        EXPECT_EQ(bad->selectedText(), c.text);
        EXPECT_EQ(options.AbsoluteAccuracy, 0.001) << c.text;
        EXPECT_EQ(options.RelativeAccuracy, 0.01) << c.text;
        EXPECT_EQ(options.MaxPasses, 100) << c.text;

        dlg.CancelBtn->click();
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_EQ(options.AbsoluteAccuracy, 0.001);
        EXPECT_EQ(options.RelativeAccuracy, 0.01);
        EXPECT_EQ(options.MaxPasses, 100);
        dlg.show();
        EXPECT_EQ(dlg.AbsoluteEdit->text(), "0.001");
        EXPECT_EQ(dlg.RelativeEdit->text(), "0.01");
        EXPECT_EQ(dlg.MaxPassesEdit->text(), "100");
        dlg.hide();
    }
    // Mended, the same OK stores all three.
    dlg.show();
    dlg.AbsoluteEdit->setText("0.5");
    dlg.RelativeEdit->setText("abc");
    dlg.OKBtn->click();
    // Only the bad field is retyped: the dialog stayed open, so 0.5 is still in its edit and this
    // OK stores it.
    dlg.RelativeEdit->setText("0.2");
    dlg.OKBtn->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(options.AbsoluteAccuracy, 0.5);
    EXPECT_EQ(options.RelativeAccuracy, 0.2);
}

TEST_F(SimOptionsDlgTest, CancelKeepsTheMembersAndTheNextShowRefillsTheTexts) {
    dlg.show();
    dlg.AbsoluteEdit->setText("9");
    dlg.CancelBtn->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(options.AbsoluteAccuracy, 0.001);
    dlg.show();
    EXPECT_EQ(dlg.AbsoluteEdit->text(), "0.001");
    dlg.hide();
}

TEST_F(SimOptionsDlgTest, ActivationTakesTheActiveSheetsCaption) {
    // The caption source must be set before show, which asks for it. The name is the caption with
    // its last three characters replaced by "sup": "New Sheet" loses "eet" and becomes "New
    // Shsup".
    dlg.SetActiveSheetCaption([] { return std::string("New Sheet"); });
    dlg.show();
    EXPECT_EQ(options.SetupFileName, "New Shsup");
    dlg.hide();
}

} // namespace
