#pragma once
// "User Component Data": made at start-up with the other forms and never shown; a "User"
// instance's properties bring its body sheet back into view instead.

#include <QDialog>

class QListWidget;
class QPushButton;

namespace tnw {

class TUserDlg : public QDialog {
    Q_OBJECT
public:
    explicit TUserDlg(QWidget* parent = nullptr);

    QListWidget* WireListBox;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

} // namespace tnw
