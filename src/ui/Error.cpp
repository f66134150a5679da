/*
 * Sets up the shared report dialog for errors and makes its cancel button also abort the run.
 */
#include "ui/Error.h"

#include "core/Report.h"

#include <QLabel>
#include <QPushButton>

namespace tnw {

TErrorDlg* ErrorDlg = nullptr;

TErrorDlg::TErrorDlg(QWidget* parent) : ReportDialog(parent, "Error", "Error!", "Continue") {
    setObjectName("ErrorDlg");
    Message->setWordWrap(true);
    connect(CancelBtn, &QPushButton::clicked, this, &TErrorDlg::CancelBtnClick);
    // Slots run in connection order, so the abort precedes the closing.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TErrorDlg::CancelBtnClick() {
    RunState::Abort();
}

} // namespace tnw
