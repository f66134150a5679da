/*
 * Checks the dialog that edits a scale component's factor and offset as text. SetComponent
 * attaches the instance, showing the dialog fills the two edits from it, and OK turns the texts
 * back into numbers and stores them. Cancel stores nothing. The recording reporter is there to
 * show that no message was raised on the way.
 */
#include "components/basic/forms/ScaleAdjust.h"

#include "components/basic/Adder.h"
#include "components/basic/Scale.h"
#include "support/RecordingReporter.h"
#include "ui/ScriptedDialogRunner.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tnw;
using test::RecordingReporter;

namespace {

TEST(ScaleDlg, Layout) {
    TScaleDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Enter adjustment factors");
    EXPECT_EQ(dlg.size(), QSize(273, 214));
    EXPECT_EQ(dlg.Label1->text(), "Scale factor k");
    EXPECT_EQ(dlg.Label2->text(), "offset factor b");
    // The design text is "1.0", while an attached factor of 1.0 shows as "1", so the two sources
    // can be told apart.
    EXPECT_EQ(dlg.kEdit->text(), "1.0");
    EXPECT_EQ(dlg.bEdit->text(), "0.0");
    EXPECT_EQ(dlg.OKBtn->text(), "OK");
    EXPECT_TRUE(dlg.OKBtn->isDefault());
    EXPECT_EQ(dlg.CancelBtn->text(), "Cancel");
}

TEST(ScaleDlg, ShowsTheInstanceWithUpToFifteenDigits) {
    struct Case {
        double k, b;
        const char* kText;
        const char* bText;
    };
    const Case cases[] = {
        {1.0, 0.0, "1", "0"},
        {2.5, -0.1, "2.5", "-0.1"},
        {1.0 / 3.0, 1.23456789, "0.333333333333333", "1.23456789"},
        {1e-20, 123456789012345678.0, "1e-20", "1.23456789012346e+17"},
    };
    TScaleDlg dlg;
    // One dialog serves all the cases, so each showing has to replace the texts left by the case
    // before.
    for (const Case& c : cases) {
        ScaleComp scale("X", 2, 2);
        scale.ScaleFactor = c.k;
        scale.Offset = c.b;
        EXPECT_TRUE(dlg.SetComponent(&scale));
        dlg.show();
        EXPECT_EQ(dlg.kEdit->text(), c.kText);
        EXPECT_EQ(dlg.bEdit->text(), c.bText);
        dlg.CancelBtn->click();
        // The shown text can be less exact than the number: 0.333333333333333 is not the double
        // 1.0 / 3.0. A Cancel that stored the text would fail this exact comparison.
        EXPECT_EQ(scale.ScaleFactor, c.k);
        EXPECT_EQ(scale.Offset, c.b);
    }
}

TEST(ScaleDlg, OkStoresBothNumbers) {
    RecordingReporter rec;
    TScaleDlg dlg;
    ScaleComp scale("X", 2, 2);
    dlg.SetComponent(&scale);
    dlg.show();
    // Blanks around the number are accepted, as is an exponent in the offset.
    dlg.kEdit->setText(" 2.5 ");
    dlg.bEdit->setText("-1e-3");
    dlg.OKBtn->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(scale.ScaleFactor, 2.5);
    EXPECT_EQ(scale.Offset, -1e-3);
    EXPECT_TRUE(rec.messages.empty());
}

TEST(ScaleDlg, ShownThroughTheDialogRunnerAndOtherKindsLeftAlone) {
    RecordingReporter rec;
    TScaleDlg dlg;
    ScaleComp scale("X", 2, 2);
    test::ScriptedDialogRunner runner;
    // The scripted step stands in for the user while RunDialog has the dialog, so it must click
    // before it returns the result.
    runner.Then([](QDialog& d) {
        auto& s = static_cast<TScaleDlg&>(d);
        EXPECT_EQ(s.kEdit->text(), "1");
        s.kEdit->setText("0.5");
        s.OKBtn->click();
        return d.result();
    });
    dlg.SetComponent(&scale);
    EXPECT_EQ(RunDialog(dlg), QDialog::Accepted);
    EXPECT_EQ(scale.ScaleFactor, 0.5);

    // Another kind attaches nothing: OK changes nothing and reports nothing.
    AdderComp adder("X", 2, 2);
    dlg.SetComponent(&adder);
    dlg.show();
    // The edits keep what they showed last, not their design texts.
    EXPECT_EQ(dlg.kEdit->text(), "0.5");
    // "x" is no number, so an OK that still worked on the scale would have to report it or change
    // the factor.
    dlg.kEdit->setText("x");
    dlg.OKBtn->click();
    EXPECT_EQ(scale.ScaleFactor, 0.5);
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
