/*
 * Checks what Cancel in the error dialog does to the run state: inside a RunScope it aborts the
 * run and mutes later reports, outside one it leaves no trace.
 */
#include "ReportingFormsFixture.h"
#include "ScriptedDialogRunner.h"

#include "core/Report.h"
#include "ui/Error.h"

#include <QPushButton>

namespace tnw::test {
namespace {

TEST_F(ReportingFormsTest, CancelButtonAbortsTheRunInProgress) {
    RunScope run;
    ErrorDlg->CancelBtn->click();
    EXPECT_TRUE(RunState::Aborted());
}

TEST_F(ReportingFormsTest, CancelDuringARunSilencesTheRestOfIt) {
    ScriptedDialogRunner runner;
    // One scripted click is enough for the three reports below, because only the first opens a
    // dialog.
    runner.Click("CancelBtn");
    {
        RunScope run;
        EXPECT_EQ(ReportError("Real Matrix element cannot be set"), ErrorAnswer::Cancel);
        EXPECT_TRUE(RunState::Aborted());
        // Shown no more until the run ends.
        EXPECT_EQ(ReportError("Attempt to access an element not in the range"),
                  ErrorAnswer::Cancel);
        // A muted warning answers true, while a muted error answers Cancel.
        EXPECT_TRUE(ReportWarning("Overflow!", "ignored"));
    }
    // Leaving the scope has already cleared the abort.
    EXPECT_EQ(runner.shown.size(), 1u);
    EXPECT_FALSE(RunState::Aborted());

    RunScope next;
    EXPECT_FALSE(RunState::Aborted());
}

TEST_F(ReportingFormsTest, CancelOutsideARunOnlyClosesTheDialog) {
    ScriptedDialogRunner runner;
    // Two clicks, since without a run both errors open the dialog.
    runner.Click("CancelBtn").Click("CancelBtn");
    EXPECT_EQ(ReportError("Cannot open file"), ErrorAnswer::Cancel);
    EXPECT_FALSE(RunState::InRun());
    EXPECT_FALSE(RunState::Aborted());
    EXPECT_FALSE(ErrorDlg->isVisible());
    // The next error is still shown.
    EXPECT_EQ(ReportError("Cannot open file"), ErrorAnswer::Cancel);
    EXPECT_EQ(runner.shown.size(), 2u);

    // The earlier cancels must not abort a run started later.
    RunScope run;
    EXPECT_FALSE(RunState::Aborted());
}

} // namespace
} // namespace tnw::test
