#pragma once
// The loop containers' properties: "For Loop Options", the While loop's condition and
// "ForEach Loop Options". ShowLoop brings the instance's body sheet back into view.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tnw {

class Component;
class SheetWindows;
class ForLoopComp;
class WhileLoopComp;
class ForEachComp;
class TRadioGroup;

// The container instance's body sheet, found by its link, back into view among the sheet
// windows; nothing without them or without a body window.
void RestoreBodySheet(SheetWindows* sheets, Component& instance);

class TForLoopCompDlg : public QDialog {
    Q_OBJECT
public:
    explicit TForLoopCompDlg(QWidget* parent = nullptr);

    bool SetComponent(Component* instance);
    void FormActivate();
    void OKBtnClick();
    void ShowLoopButtonClick();

    QLineEdit* StartEdit;
    QLineEdit* EndEdit;
    QLineEdit* IncrementEdit;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* ShowLoopButton;
    // Where ShowLoop finds the body's window; none: it does nothing.
    SheetWindows* Sheets = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ForLoopComp* m_loop = nullptr;
};

class TWhileLoopCompDlg : public QDialog {
    Q_OBJECT
public:
    explicit TWhileLoopCompDlg(QWidget* parent = nullptr);

    bool SetComponent(Component* instance);
    void FormActivate();
    void OKBtnClick();
    void ShowLoopButtonClick();

    TRadioGroup* RadioGroup1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* ShowLoopButton;
    // Where ShowLoop finds the body's window; none: it does nothing.
    SheetWindows* Sheets = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    WhileLoopComp* m_loop = nullptr;
};

// Shows the instance's ranges for reference; nothing is read back.
class TForEachCompDlg : public QDialog {
    Q_OBJECT
public:
    explicit TForEachCompDlg(QWidget* parent = nullptr);

    bool SetComponent(Component* instance);

    QLineEdit* RowStartIndexEdit;
    QLineEdit* RowEndIndexEdit;
    QLineEdit* RowIndexIncrementEdit;
    QLineEdit* ColStartIndexEdit;
    QLineEdit* ColEndIndexEdit;
    QLineEdit* ColIndexIncrementEdit;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

} // namespace tnw
