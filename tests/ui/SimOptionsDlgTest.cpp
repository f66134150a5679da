#include "support/RecordingReporter.h"
#include "ui/SimOptions.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tnw;

namespace {

class SimOptionsDlgTest : public ::testing::Test {
protected:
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

TEST_F(SimOptionsDlgTest, TextThatIsNotANumberStopsAtThatValue) {
    dlg.show();
    dlg.AbsoluteEdit->setText("0.25");
    dlg.RelativeEdit->setText("abc");
    dlg.MaxPassesEdit->setText("7");
    dlg.OKBtn->click();
    EXPECT_EQ(rec.messages, std::vector<std::string>{"conversion: 'abc' is not a valid number"});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(options.AbsoluteAccuracy, 0.25);
    EXPECT_EQ(options.RelativeAccuracy, 0.01);
    EXPECT_EQ(options.MaxPasses, 100);
    dlg.hide();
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
    dlg.SetActiveSheetCaption([] { return std::string("New Sheet"); });
    dlg.show();
    EXPECT_EQ(options.SetupFileName, "New Shsup");
    dlg.hide();
}

} // namespace
