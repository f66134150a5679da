/*
 * Edits the three numbers of a SimOptions object that is held by reference, not copied.
 * Construction lays out the controls and resets that object; each show refills the edits from it,
 * and OK hands the texts to StoreNumbers, closing the dialog only when that succeeds. Cancel
 * stores none of the texts.
 */
#include "ui/SimOptions.h"

#include "core/NumberText.h"
#include "ui/FormSupport.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tnw {

TSimOptionsDlg* SimOptionsDlg = nullptr;

TSimOptionsDlg::TSimOptionsDlg(SimOptions& options, QWidget* parent)
    : QDialog(parent), m_options(options) {
    setWindowTitle("Simulate Options");
    setFixedSize(313, 206);
    QFont f = font();
    f.setPointSize(8);
    setFont(f);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 297, 137);

    auto row = [this](const char* text, int y, QLabel*& label, QLineEdit*& edit,
                      const char* initial) {
        label = new QLabel(text, this);
        label->setGeometry(24, y + 4, 100, 16);
        edit = new QLineEdit(initial, this);
        edit->setGeometry(132, y, 50, 21);
    };
    // These starting texts last only until showEvent, which overwrites them from m_options.
    row("Absolute Accuracy", 20, AbsoluteLabel, AbsoluteEdit, "0.001");
    row("Relative Accuracy", 52, RelativeLabel, RelativeEdit, "0.01");
    row("MaxPasses", 84, MaxPassesLabel, MaxPassesEdit, "100");

    OKBtn = new QPushButton("OK", this);
    OKBtn->setGeometry(79, 164, 75, 25);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setGeometry(159, 164, 75, 25);
    setTabOrder(OKBtn, CancelBtn);
    connect(OKBtn, &QPushButton::clicked, this, &TSimOptionsDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // Resets the caller's object itself, so making a dialog discards values set in it earlier.
    FormCreate();
}

void TSimOptionsDlg::FormCreate() {
    m_options.Reset();
}

void TSimOptionsDlg::FormActivate() {
    AbsoluteEdit->setText(QString::fromStdString(FormatDouble(m_options.AbsoluteAccuracy)));
    RelativeEdit->setText(QString::fromStdString(FormatDouble(m_options.RelativeAccuracy)));
    MaxPassesEdit->setText(QString::fromStdString(FormatLong(m_options.MaxPasses)));
    // The caption source is optional; without one the setup file name stays as it was.
    if (m_activeCaption) SetSetupFileName(m_activeCaption());
}

void TSimOptionsDlg::OKBtnClick() {
    if (StoreNumbers({{AbsoluteEdit, &m_options.AbsoluteAccuracy},
                      {RelativeEdit, &m_options.RelativeAccuracy},
                      {MaxPassesEdit, &m_options.MaxPasses}}))
        accept();
}

// Refilling here replaces text left over from a cancelled session with the stored values.
void TSimOptionsDlg::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

} // namespace tnw
