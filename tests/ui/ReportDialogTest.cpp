/*
 * Checks the error and warning boxes: their fixed texts and sizes, how long messages fit, and what
 * the keyboard does to them. Both boxes are reached through the shared pointers ErrorDlg and
 * WarningDlg, so text set on one stays until it is replaced. The layout tests set the message
 * directly and measure the widgets. The last test runs the real modal loop, where a timer started
 * beforehand presses the key, since the call that opens the dialog blocks until it closes.
 */
#include "ReportingFormsFixture.h"

#include "core/Report.h"
#include "ui/DialogRunner.h"
#include "ui/Error.h"
#include "ui/Warning.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace tnw::test {
namespace {

// Both pointers are cast to the common base, so one set of checks serves either box. They are read
// at each call, not kept.
ReportDialog* Dialog(bool error) {
    return error ? static_cast<ReportDialog*>(ErrorDlg) : static_cast<ReportDialog*>(WarningDlg);
}

TEST_F(ReportingFormsTest, ErrorAndWarningBoxesShowTheirTexts) {
    struct Case {
        bool error;
        const char* caption;
        const char* heading;
        const char* okText;
        bool wraps;
    };
    for (const Case& c : {Case{true, "Error", "Error!", "Continue", true},
                          Case{false, "Warning", "Warning:", "OK", false}}) {
        SCOPED_TRACE(c.caption);
        ReportDialog* d = Dialog(c.error);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), c.caption);
        EXPECT_EQ(d->size(), QSize(313, 214));
        // Equal minimum and maximum mean that the user cannot resize the box.
        EXPECT_EQ(d->minimumSize(), d->maximumSize());
        const Qt::WindowFlags flags = d->windowFlags();
        EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                              Qt::WindowContextHelpButtonHint));

        EXPECT_EQ(d->findChild<QFrame*>("Bevel1"), d->Bevel1);
        auto* heading = d->findChild<QLabel*>("WarnLabel");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), c.heading);
        EXPECT_TRUE(heading->font().bold());
        EXPECT_EQ(heading->font().pixelSize(), 16);

        auto* message = d->findChild<QLabel*>("Message");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), "Message");
        EXPECT_EQ(message->wordWrap(), c.wraps);
        EXPECT_EQ(message->textFormat(), Qt::PlainText);
        // Only the error's message has a set size to wrap in; the warning's label follows the
        // length of its line.
        if (c.wraps) {
            EXPECT_EQ(message->size(), QSize(273, 110));
        }

        auto* ok = d->findChild<QPushButton*>("OKBtn");
        auto* cancel = d->findChild<QPushButton*>("CancelBtn");
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(ok->text(), c.okText);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(cancel->text(), "Cancel");
        EXPECT_FALSE(cancel->isDefault());
    }
}

TEST_F(ReportingFormsTest, LongErrorTextWrapsInsideTheBox) {
    QLabel* message = ErrorDlg->Message;
    message->setText(QString("word ").repeated(30));
    // 273 by 110 is the size of the message label. Thirty words need more than two lines at that
    // width and must still fit its height.
    EXPECT_GT(message->heightForWidth(273), message->fontMetrics().height() * 2);
    EXPECT_LE(message->heightForWidth(273), 110);
}

// The warning keeps its one line whole: the box widens to it, up to the screen's width, where
// a path loses its middle.
TEST_F(ReportingFormsTest, AWarningWidensToItsLineUpToTheScreen) {
    const QString folder = "/home/user/designs/" + QString("deep/").repeated(8) + "Vhdl";
    const int screen = WarningDlg->screen()->availableGeometry().width();
    // A short line, a path of moderate length, and one made to overflow. The last grows with the
    // screen: a width of 1920 gives 48 repeats of ten characters, 480 in all, too wide at anything
    // over four pixels a character.
    const QString cases[] = {
        "Exit without saving?",
        "VHDL model folder not found: " + folder,
        "VHDL model folder not found: " + QString("/very/long").repeated(screen / 40),
    };
    for (const QString& line : cases) {
        SCOPED_TRACE(line.left(60).toStdString());
        QLabel* message = WarningDlg->Message;
        message->setText(line);
        WarningDlg->show();
        const int needed = message->fontMetrics().horizontalAdvance(line);
        // 40 is what the box adds around its message, as in 313 - 273. The same sum decides which
        // set of checks applies, so the test follows the screen and font it runs with.
        const bool fits = needed + 40 < screen;
        if (fits) {
            EXPECT_EQ(message->text(), line);
            EXPECT_GE(message->width(), needed);
            EXPECT_GE(WarningDlg->width(), needed + 40);
        } else {
            EXPECT_TRUE(message->text().startsWith("VHDL model folder not found: /very/long"));
            EXPECT_TRUE(message->text().endsWith("/very/long"));
            // The ellipsis character stands for the part cut from the middle; both ends stay
            // readable and the tooltip keeps the whole line.
            EXPECT_TRUE(message->text().contains(QChar(0x2026)));
            EXPECT_EQ(message->toolTip(), line);
            EXPECT_LE(WarningDlg->frameGeometry().width(), screen);
            EXPECT_GE(message->width(), message->fontMetrics().horizontalAdvance(message->text()));
        }
        EXPECT_FALSE(message->wordWrap());
        EXPECT_EQ(WarningDlg->height(), 214);
        EXPECT_GE(WarningDlg->width(), 313);
        EXPECT_GE(WarningDlg->Bevel1->geometry().right(), message->geometry().right());
        EXPECT_LT(WarningDlg->Bevel1->geometry().right(), WarningDlg->width());
        // The buttons stay centred.
        const int buttonsMiddle =
            (WarningDlg->OKBtn->geometry().left() + WarningDlg->CancelBtn->geometry().right()) / 2;
        // One pixel of tolerance, for the integer halving on both sides.
        EXPECT_NEAR(buttonsMiddle, WarningDlg->width() / 2, 1);
        WarningDlg->hide();
    }
}

// Presses a key in the modal dialog once its own loop shows it; closes it if the key did not.
class ModalKeyPress {
public:
    // Must be created before the dialog is run: its timer then ticks inside the dialog's own loop.
    // It must also outlive that loop, since the callback uses this object.
    explicit ModalKeyPress(Qt::Key key) {
        QObject::connect(&timer_, &QTimer::timeout, [this, key] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                // At 10 ms a tick, it gives up after about five seconds without a modal dialog.
                if (++idleTicks_ > 500) timer_.stop();
                return;
            }
            // A tick that still finds a dialog after the key was sent means the key failed.
            // Closing it here lets the blocked call return, so the test fails instead of hanging.
            if (pressed_) {
                ADD_FAILURE() << "key did not close the dialog";
                timer_.stop();
                modal->close();
                return;
            }
            // Set before the key is sent, so that a tick arriving during the key's handling does
            // not send it twice.
            pressed_ = true;
            QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
            QTest::keyClick(target, key);
        });
        timer_.start(10);
    }
    bool Pressed() const { return pressed_; }

private:
    QTimer timer_;
    bool pressed_ = false;
    int idleTicks_ = 0;
};

TEST_F(ReportingFormsTest, EnterContinuesAndEscapeCancelsInTheRealModalLoop) {
    struct Case {
        Qt::Key key;
        const char* name;
        bool proceeds;
    };
    for (const Case& c : {Case{Qt::Key_Return, "Return", true}, Case{Qt::Key_Enter, "Enter", true},
                          Case{Qt::Key_Escape, "Escape", false}}) {
        SCOPED_TRACE(c.name);
        {
            // Straight to the dialog, without the reporter: the key alone must stop the run.
            RunScope run;
            ModalKeyPress press(c.key);
            int result = RunDialog(*ErrorDlg);
            EXPECT_TRUE(press.Pressed());
            EXPECT_EQ(result, c.proceeds ? QDialog::Accepted : QDialog::Rejected);
            // Read while the RunScope is still alive. Escape must leave the run aborted; Return
            // and Enter must not.
            EXPECT_EQ(RunState::Aborted(), !c.proceeds);
            EXPECT_FALSE(ErrorDlg->isVisible());
        }
        {
            ModalKeyPress press(c.key);
            // The warning goes through its reporter, which turns the key into a bool: true for
            // Return and Enter, false for Escape.
            EXPECT_EQ(ReportWarning("Warning", "Exit without saving?"), c.proceeds);
            EXPECT_TRUE(press.Pressed());
            EXPECT_FALSE(WarningDlg->isVisible());
        }
    }
}

} // namespace
} // namespace tnw::test
