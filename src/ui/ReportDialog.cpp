/*
 * Lays out a fixed-size message box whose protected constructor leaves it to derived classes to
 * create. OK accepts the dialog here; Cancel's click is not connected here, so its effect, and
 * that of Escape, comes from whoever connects it.
 */
#include "ui/ReportDialog.h"

#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tnw {

// CustomizeWindowHint turns off the default title bar buttons, and WindowTitleHint brings back
// just the caption.
ReportDialog::ReportDialog(QWidget* parent, const QString& caption, const QString& heading,
                           const QString& okText)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(caption);
    setFixedSize(313, 214);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 297, 161);

    WarnLabel = new QLabel(heading, this);
    WarnLabel->setObjectName("WarnLabel");
    QFont headingFont = WarnLabel->font();
    headingFont.setPixelSize(16);
    headingFont.setBold(true);
    WarnLabel->setFont(headingFont);
    WarnLabel->setGeometry(20, 18, 273, 24);

    // Plain text: a message holding '<' or '&' must show as written.
    Message = new QLabel("Message", this);
    Message->setObjectName("Message");
    Message->setTextFormat(Qt::PlainText);
    Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Message->setGeometry(20, 50, 273, 110);

    OKBtn = new QPushButton(okText, this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(79, 180, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(159, 180, 75, 25);
}

void ReportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Done at every show, so a dialog shown again does not open with the focus on the button used
    // last.
    OKBtn->setFocus();
}

void ReportDialog::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape is taken. Returning here keeps QDialog from rejecting the dialog itself
    // as well.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        CancelBtn->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tnw
