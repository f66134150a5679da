#pragma once
// "Set Pin Connection": shows which pin of the enclosing sub-design instance an Input or
// Output component stands for. The list is disabled: the user sees the number only.

#include <QDialog>

class QFrame;
class QListWidget;
class QPushButton;

namespace tnw {

class Component;
class PortComp;

class TPinMapForm : public QDialog {
    Q_OBJECT
public:
    explicit TPinMapForm(QWidget* parent = nullptr);

    // Remembers an Input or Output component; any other kind leaves nothing to show.
    bool SetComponent(Component* component);
    // Selects the item of the component's pin number.
    void FormActivate();
    // The component's pin number := the selected item's index + 1 (0 with none selected).
    void OKBtnClick();

    QFrame* Bevel1;
    QListWidget* ListBox1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    PortComp* m_component = nullptr;
};

} // namespace tnw
