#pragma once
// "Enter adjustment factors": edits the scale factor k and the offset b of a "kA-b" instance.

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tnw {

class Component;
class ScaleComp;

class TScaleDlg : public QDialog {
    Q_OBJECT
public:
    explicit TScaleDlg(QWidget* parent = nullptr);

    // Remembers the instance to edit; any other kind leaves nothing to edit.
    bool SetComponent(Component* component);
    // The edits show k and b with up to 15 significant digits.
    void FormShow();
    // k, then b, from the edits; a text that is not a number is shown and stops there, the
    // values converted before it kept. The dialog closes either way.
    void OKBtnClick();

    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* kEdit;
    QLineEdit* bEdit;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ScaleComp* m_component = nullptr;
};

} // namespace tnw
