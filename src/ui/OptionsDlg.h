#pragma once
// The sheet's options: how dragging refreshes and which grid is painted. The choice stays
// whichever button closes the dialog; the sheet reads it when it needs it.

#include <QDialog>

class QLabel;
class QPushButton;

namespace tnw {

class TRadioGroup;

class TOptionsDlgForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsDlgForm(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    TRadioGroup* DragRadioGroup = nullptr; // "Continuous" 0, "End" 1
    QLabel* Grid = nullptr;
    TRadioGroup* GridRadioGroup = nullptr; // "Green 10x10" 0, "Blue dash" 1, "Dots" 2
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

extern TOptionsDlgForm* OptionsDlgForm;

} // namespace tnw
