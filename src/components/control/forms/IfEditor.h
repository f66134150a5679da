#pragma once
// "If Dialog": the condition of an If instance.

#include <QDialog>

class QFrame;
class QPushButton;

namespace tnw {

class Component;
class IfComp;
class TRadioGroup;

class TIfDialogForm : public QDialog {
    Q_OBJECT
public:
    explicit TIfDialogForm(QWidget* parent = nullptr);

    bool SetComponent(Component* instance);
    // The stored condition checked; a value that names no item leaves none checked.
    void FormActivate();
    // The checked item becomes the condition; with none checked the stored one stays.
    void OKBtnClick();

    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QFrame* Bevel1;
    TRadioGroup* RadioGroup1;

    IfComp* EditedComponent = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace tnw
