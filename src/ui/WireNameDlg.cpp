/*
 * Takes a typed name only when the caller's check agrees. OK leads to accept, which passes the
 * text to Accepts and then either closes the dialog or puts the user back in the edit; Cancel
 * closes it without the check.
 */
#include "ui/WireNameDlg.h"

#include "ui/OptionsDlg.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace tnw {

TWireNameDlg* WireNameDlg = nullptr;

TWireNameDlg::TWireNameDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("WireNameDlg");
    setWindowTitle("Wire Name");
    setFixedSize(313, 152);

    auto* bevel = new QFrame(this);
    bevel->setObjectName("Bevel1");
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(8, 8, 297, 97);

    WireNameEdit = new QLineEdit("Name", this);
    WireNameEdit->setObjectName("WireNameEdit");
    WireNameEdit->setGeometry(40, 42, 233, 24);

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(79, 116, 75, 25);
    // Enter in the edit presses OK.
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(159, 116, 75, 25);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TWireNameDlg::accept() {
    // The test for an unset Accepts comes first, because calling an empty std::function throws.
    if (Accepts && !Accepts(WireNameEdit->text())) {
        WireNameEdit->setFocus();
        WireNameEdit->selectAll();
        return;
    }
    QDialog::accept();
}

void TWireNameDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each showing selects the whole text, so typing replaces whatever name the edit still holds.
    WireNameEdit->setFocus();
    WireNameEdit->selectAll();
}

} // namespace tnw
