/*
 * Builds a fixed-size dialog with two radio groups above OK and Cancel, laid out by pixel
 * geometry. OK and Cancel only end the dialog with accept or reject; neither copies or restores a
 * choice, so the state lives in the radio groups themselves. Every child has the dialog as its
 * parent, so Qt deletes it with the dialog.
 */
#include "ui/OptionsDlg.h"

#include "ui/RadioGroup.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace tnw {

TOptionsDlgForm* OptionsDlgForm = nullptr;

TOptionsDlgForm::TOptionsDlgForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("OptionsDlgForm");
    setWindowTitle("Options");
    setFixedSize(313, 214);

    Label1 = new QLabel("Drag Refresh", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(16, 8, 130, 20);
    DragRadioGroup = new TRadioGroup({"Continuous", "End"}, this);
    DragRadioGroup->setObjectName("DragRadioGroup");
    DragRadioGroup->setGeometry(16, 28, 130, 130);
    // Starts on "End", the second entry, since indexes count from 0.
    DragRadioGroup->SetItemIndex(1);

    Grid = new QLabel("Grid", this);
    Grid->setObjectName("Grid");
    Grid->setGeometry(164, 8, 130, 20);
    GridRadioGroup = new TRadioGroup({"Green 10x10", "Blue dash", "Dots"}, this);
    GridRadioGroup->setObjectName("GridRadioGroup");
    GridRadioGroup->setGeometry(164, 28, 133, 130);
    // Starts on "Dots", the third entry.
    GridRadioGroup->SetItemIndex(2);

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(79, 176, 75, 25);
    // Enter presses OK unless another button has the focus.
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    // Escape rejects the dialog, as this button does.
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(159, 176, 75, 25);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace tnw
