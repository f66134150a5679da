#pragma once
// "Copy Data": edits the source block and the target positions of a "Copy" instance.

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tnw {

class Component;
class CopyComp;
class UpDown;

class TCopyDataForm : public QDialog {
    Q_OBJECT
public:
    explicit TCopyDataForm(QWidget* parent = nullptr);

    // Remembers the instance to edit; any other kind leaves nothing to edit.
    bool SetComponent(Component* component);
    // The eight edits show the instance's positions.
    void FormShow();
    // The eight edits, in order, into the instance; a text that is not a whole number is shown
    // and stops there. The dialog closes either way.
    void OKBtnClick();

    // The dialog does not own it.
    CopyComp* EditedComponent = nullptr;

    QFrame* Bevel1;
    QLabel* SourceLabel;
    QLabel* TargetLabel;
    QLabel* SouSRowLabel;
    QLineEdit* SSRowEdit;
    UpDown* SSRowUpDown;
    QLabel* SouSColumnLabel;
    QLineEdit* SSColumnEdit;
    UpDown* SSColumnUpDown;
    QLabel* SouERowsLabel;
    QLineEdit* SERowEdit;
    UpDown* SERowsUpDown;
    QLabel* SouEColumnsLabel;
    QLineEdit* SEColumnEdit;
    UpDown* SEColumnUpDown;
    QLabel* TarSRowLabel;
    QLineEdit* TSRowEdit;
    UpDown* TSRowUpDown;
    QLabel* TarSColumnLabel;
    QLineEdit* TSColumnEdit;
    UpDown* TSColumnUpDown;
    QLabel* TarERowLabel;
    QLineEdit* TERowEdit;
    UpDown* TERowUpDown;
    QLabel* TarEColumnLabel;
    QLineEdit* TEColumnEdit;
    UpDown* TEColumnUpDown;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The edits in the order of the instance's positions.
    std::array<QLineEdit*, 8> Edits() const;
};

} // namespace tnw
