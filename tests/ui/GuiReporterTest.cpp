/*
 * Checks how reports turn into dialogs and log lines once the reporting forms exist. A scripted
 * runner stands in for the user: its answers are queued before the report is made, used up in
 * order, and each dialog's name, title and text are kept in shown for checking afterwards. Errors
 * and warnings return the user's choice, and cancelling an error also aborts the current run. Log
 * lines go to the message form, at once or held back by a LogBurst.
 */
#include "ReportingFormsFixture.h"
#include "ScriptedDialogRunner.h"

#include "core/Report.h"
#include "ui/Error.h"
#include "ui/Message.h"
#include "ui/Warning.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace tnw::test {
namespace {

TEST_F(ReportingFormsTest, CreatingTwiceKeepsTheSameForms) {
    TErrorDlg* error = ErrorDlg;
    TWarningDlg* warning = WarningDlg;
    TMessageForm* log = MessageForm;
    CreateReportingForms();
    EXPECT_EQ(ErrorDlg, error);
    EXPECT_EQ(WarningDlg, warning);
    EXPECT_EQ(MessageForm, log);
}

TEST_F(ReportingFormsTest, ErrorShowsItsTextAndAnswersFromTheButton) {
    ScriptedDialogRunner runner;
    // The first click answers the first error and the second click the second, so the abort flag
    // can be checked after each: unset after OK, set after Cancel.
    runner.Click("OKBtn").Click("CancelBtn");
    RunScope run;
    EXPECT_EQ(ReportError("Only one output for Adder component"), ErrorAnswer::Continue);
    EXPECT_FALSE(RunState::Aborted());
    EXPECT_EQ(ReportError("Matrix is singular"), ErrorAnswer::Cancel);
    EXPECT_TRUE(RunState::Aborted());

    ASSERT_EQ(runner.shown.size(), 2u);
    EXPECT_EQ(runner.shown[0].objectName, "ErrorDlg");
    EXPECT_EQ(runner.shown[0].title, "Error");
    EXPECT_EQ(runner.shown[0].text, "Only one output for Adder component");
    EXPECT_EQ(runner.shown[1].text, "Matrix is singular");
    // The label keeps the last text until the next message.
    EXPECT_EQ(ErrorDlg->Message->text(), "Matrix is singular");
}

TEST_F(ReportingFormsTest, WarningShowsTitleAndTextAndProceedsOnlyOnOK) {
    ScriptedDialogRunner runner;
    // The third answer gives Accepted without pressing a button, so the result of the dialog alone
    // must be enough to proceed.
    runner.Click("OKBtn").Click("CancelBtn").Answer(QDialog::Accepted);
    // The brackets and the ampersand could be taken for markup or a shortcut key; the text must
    // arrive unchanged.
    EXPECT_TRUE(ReportWarning("Overflow!", "Value out of range <a & b>"));
    EXPECT_FALSE(ReportWarning("Warning", "Exit without saving?"));
    // An empty title falls back to "Warning", as shown[2] confirms below.
    EXPECT_TRUE(ReportWarning("", "Attempt to perform square root of negative number"));

    ASSERT_EQ(runner.shown.size(), 3u);
    EXPECT_EQ(runner.shown[0].objectName, "WarningDlg");
    EXPECT_EQ(runner.shown[0].title, "Overflow!");
    EXPECT_EQ(runner.shown[0].text, "Value out of range <a & b>");
    EXPECT_EQ(runner.shown[1].title, "Warning");
    EXPECT_EQ(runner.shown[1].text, "Exit without saving?");
    EXPECT_EQ(runner.shown[2].title, "Warning");
    EXPECT_EQ(runner.shown[2].text, "Attempt to perform square root of negative number");
}

TEST_F(ReportingFormsTest, ConversionFailureIsAPlainErrorBoxThatAbortsNothing) {
    ScriptedDialogRunner runner;
    runner.Then([](QDialog& d) {
        auto* box = qobject_cast<QMessageBox*>(&d);
        EXPECT_NE(box, nullptr);
        // A failed EXPECT does not leave the lambda, so this keeps a dialog of another kind from
        // being dereferenced as null.
        if (!box) return int(QDialog::Rejected);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
        return box->result();
    });
    // A run has to be open for the check below to mean something: it shows that the failure leaves
    // this run going.
    RunScope run;
    ReportConversionError(ConversionError("'1,5' is not a valid floating point value"));
    EXPECT_FALSE(RunState::Aborted());
    ASSERT_EQ(runner.shown.size(), 1u);
    EXPECT_EQ(runner.shown[0].text, "'1,5' is not a valid floating point value");
}

TEST_F(ReportingFormsTest, LogLinesGoToTheRunLog) {
    LogLine("*******Simulation started**********");
    LogLine("Simulation complete");
    // Lines are joined by a single newline, with none after the last.
    EXPECT_EQ(MessageForm->Memo1->toPlainText(),
              "*******Simulation started**********\nSimulation complete");
}

// Lines of a burst reach the log together at its end, and before any dialog in between, so the
// log always holds everything reported before what the user sees.
TEST_F(ReportingFormsTest, LogLinesOfABurstKeepTheirPlaceAmongDialogs) {
    ScriptedDialogRunner runner;
    QStringList logAtDialog;
    runner.Then([&](QDialog& d) {
        // Read while the dialog is up, because by the end of the test the log holds the later
        // lines too.
        logAtDialog = MessageForm->Memo1->toPlainText().split('\n');
        d.done(QDialog::Accepted);
        return int(QDialog::Accepted);
    });
    {
        LogBurst burst;
        LogLine("one");
        {
            // The end of an inner burst releases nothing: "two" is still held back after this
            // scope closes, until the error below brings both lines out.
            LogBurst inner;
            LogLine("two");
        }
        EXPECT_TRUE(MessageForm->Memo1->toPlainText().isEmpty()) << "held within the burst";
        ReportError("an error");
        LogLine("three\r\nand a half");
        // Still 2, the lines released before the error dialog. The text logged after it is held
        // until the outer burst ends, then counts as two lines because it is split at its line
        // break, which makes 4.
        EXPECT_EQ(MessageForm->LineCount(), 2);
    }
    EXPECT_EQ(logAtDialog, QStringList({"one", "two"}));
    EXPECT_EQ(MessageForm->Memo1->toPlainText(), "one\ntwo\nthree\nand a half");
    EXPECT_EQ(MessageForm->LineCount(), 4);
    // With no burst open, a line reaches the log at once.
    LogLine("after");
    EXPECT_EQ(MessageForm->Memo1->toPlainText().split('\n').back(), "after");
}

TEST_F(ReportingFormsTest, DestroyingRestoresTheDefaultReporter) {
    // Clears the three global pointers as well as removing the forms, so code that tests them for
    // null sees that they are gone.
    DestroyReportingForms();
    EXPECT_EQ(ErrorDlg, nullptr);
    EXPECT_EQ(WarningDlg, nullptr);
    EXPECT_EQ(MessageForm, nullptr);
    // No dialog left to show: the default reporter answers without one.
    EXPECT_EQ(ReportError("after the forms are gone"), ErrorAnswer::Continue);
}

} // namespace
} // namespace tnw::test
