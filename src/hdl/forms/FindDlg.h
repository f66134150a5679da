#pragma once
// The text editor's find and replace dialogs, shown beside the text (not modally): a find text
// with Find Next, and for replacing a replace text with Replace.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tnw {

class TFindDlg : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Find, Replace };
    explicit TFindDlg(Kind kind, QWidget* parent = nullptr);

    QLineEdit* FindEdit;
    QLineEdit* ReplaceEdit = nullptr; // the replace dialog's only
    QPushButton* FindNextBtn;
    QPushButton* ReplaceBtn = nullptr;
    QPushButton* CancelBtn;

signals:
    void Find();
    void Replace();
};

} // namespace tnw
