#pragma once
// The shared error dialog: every failing operation shows its text here.

#include "ui/ReportDialog.h"

namespace tnw {

class TErrorDlg : public ReportDialog {
    Q_OBJECT
public:
    explicit TErrorDlg(QWidget* parent = nullptr);

public slots:
    // Stops the run in progress at its next check; outside a run it only closes the dialog.
    void CancelBtnClick();
};

extern TErrorDlg* ErrorDlg;

} // namespace tnw
