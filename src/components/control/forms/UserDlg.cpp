#include "components/control/forms/UserDlg.h"

#include "ui/FormSupport.h"

#include <QListWidget>
#include <QPushButton>

namespace tnw {

TUserDlg::TUserDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("UserDlg");
    setWindowTitle("User Component Data");
    setFixedSize(276, 214);

    WireListBox = new QListWidget(this);
    WireListBox->setObjectName("WireListBox");
    WireListBox->setGeometry(16, 16, 244, 145);
    WireListBox->setDragEnabled(true);

    const OkCancelButtons buttons = AddOkCancel(*this, {57, 180}, {144, 180});
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;
    // Nothing is bound to OK: the dialog edits nothing.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tnw
