#pragma once
// The shared warning and question dialog: OK means proceed.

#include "ui/ReportDialog.h"

namespace tnw {

class TWarningDlg : public ReportDialog {
    Q_OBJECT
public:
    explicit TWarningDlg(QWidget* parent = nullptr);

protected:
    // The message keeps its one line: the box widens to it, up to the screen's width.
    void showEvent(QShowEvent* event) override;

private:
    void FitMessage();
};

extern TWarningDlg* WarningDlg;

} // namespace tnw
