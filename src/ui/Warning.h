#pragma once
// The shared warning and question dialog: OK means proceed.

#include "ui/ReportDialog.h"

namespace tnw {

class TWarningDlg : public ReportDialog {
    Q_OBJECT
public:
    explicit TWarningDlg(QWidget* parent = nullptr);
};

extern TWarningDlg* WarningDlg;

} // namespace tnw
