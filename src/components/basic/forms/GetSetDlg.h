#pragma once
// "Element to Reference": edits the row and column of a "Set" or "Get" instance.

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tnw {

class Component;
class GetComp;
class SetComp;
class UpDown;

class TGetSetForm : public QDialog {
    Q_OBJECT
public:
    explicit TGetSetForm(QWidget* parent = nullptr);

    // Attaches the instance by its model name, "Set" or "Get"; any other leaves none attached.
    bool SetComponent(Component* component);
    // The edits show the attached instance's row and column.
    void FormShow();
    // Row, then Column, from the edits into the attached Set instance, then the Get instance;
    // a text that is not a whole number is shown and stops there. The dialog closes either way.
    void OKBtnClick();

    // The dialog does not own them.
    GetComp* EditedGetComp = nullptr;
    SetComp* EditedSetComp = nullptr;

    QFrame* Bevel1;
    QLabel* RowLabel;
    QLineEdit* RowEdit;
    UpDown* UpDown1;
    QLabel* ColumnLabel;
    QLineEdit* ColumnEdit;
    UpDown* UpDown2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace tnw
