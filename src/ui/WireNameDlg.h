#pragma once
// Asks for a wire's new name; the sheet reads the edit when OK closes the dialog.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tnw {

class TWireNameDlg : public QDialog {
    Q_OBJECT
public:
    explicit TWireNameDlg(QWidget* parent = nullptr);

    QLineEdit* WireNameEdit = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TWireNameDlg* WireNameDlg;

} // namespace tnw
