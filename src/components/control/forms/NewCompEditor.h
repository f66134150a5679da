#pragma once
// "New Component Data": the numbers of inputs and outputs of a new blank component, asked when
// one is placed. The type choice and its loop options are shown but never read. OK closes it
// only when both numbers are whole numbers from 0 to SubDesignComp::kMaxPins.

#include "model/Sheet.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tnw {

class Component;
class TRadioGroup;
class UpDown;

class TNewCompDlg : public QDialog {
    Q_OBJECT
public:
    explicit TNewCompDlg(QWidget* parent = nullptr);

    // Keeps the instance and the size of its output pin 0.
    bool SetComponent(Component* component);
    Component* GetComponent() const { return m_component; }
    int GetRows() const { return m_rows; }
    int GetCols() const { return m_cols; }

    // The two edits as numbers; text that is no number throws ConversionError.
    PinCounts Counts() const;

    // Both counts read and within range: the dialog closes. Otherwise the first that is not is
    // named in one message with its range and left selected, and the dialog stays open.
    void OKBtnClick();

    // The loop options of the chosen type are enabled, the others disabled.
    void TypeRadioGroupClick();

    QLabel* InputsLabel;
    QLineEdit* InputsEdit;
    UpDown* InputsUpDown;
    QLabel* OutputsLabel;
    QLineEdit* OutputsEdit;
    UpDown* OutputsUpDown;
    TRadioGroup* TypeRadioGroup;
    QGroupBox* ForLoopBox;
    QLabel* StartLabel;
    QLineEdit* StartEdit;
    QLabel* EndLabel;
    QLineEdit* EndEdit;
    QLabel* IncrementLabel;
    QLineEdit* IncrementEdit;
    TRadioGroup* WhileRadioGroup;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    Component* m_component = nullptr;
    int m_rows = 0;
    int m_cols = 0;
};

} // namespace tnw
