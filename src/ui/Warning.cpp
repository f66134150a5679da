#include "ui/Warning.h"

#include <QLabel>
#include <QPushButton>

namespace tnw {

TWarningDlg* WarningDlg = nullptr;

TWarningDlg::TWarningDlg(QWidget* parent) : ReportDialog(parent, "Warning", "Warning:", "OK") {
    setObjectName("WarningDlg");
    Message->setWordWrap(false);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace tnw
