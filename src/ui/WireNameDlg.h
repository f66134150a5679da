#pragma once
// Asks for a wire's new name; the sheet reads the edit when OK closes the dialog.

#include <QDialog>

#include <functional>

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
    // Asked with the typed name when OK is pressed; false keeps the dialog open. Unset, any
    // name is taken.
    std::function<bool(const QString&)> Accepts;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TWireNameDlg* WireNameDlg;

} // namespace tnw
