#pragma once
// "Specify Connection Wire": the one dialog of the kinds bound to a wire by name (LastValue,
// Feedback, ConnectTo). It lists the net names of the instance's sheet; for Feedback it also
// edits the factor and the lag and opens the matrix editor on the initial value. Everything
// waits for OK, which gives the instance the chosen name, its position and the initial value,
// and binds it to the wire of that name; Cancel, Escape and the close box leave it as it was.

#include "model/MatrixEditorModel.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tnw {

class Component;
class FeedbackComp;
class NetList;
class WireBindingKind;

class TConnectToDlg : public QDialog {
    Q_OBJECT
public:
    explicit TConnectToDlg(QWidget* parent = nullptr);

    // The instance becomes the edited one only when it is of the three kinds. The names, the
    // netlist and the choices of an earlier opening are dropped: only SetNetList gives the
    // dialog a sheet.
    bool SetComponent(Component* instance);
    // The names of the netlist's wires, in list order (newest first).
    bool SetNetList(NetList* nets);

    // Event handlers, called by the controls and by tests.
    void FormShow();
    void NameListBoxClick();
    void OKBtnClick();
    void InitValueButtonClick();

    Component* GetComponent() const { return EditedComponent; }
    int GetRows() const { return m_rows; }
    int GetCols() const { return m_cols; }

    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QFrame* Bevel1;
    QListWidget* NameListBox;
    QPushButton* InitValueButton;
    QLabel* FeedbackFactorLabel;
    QLabel* LagLabel;
    QLineEdit* FeedbackFactorEdit;
    QLineEdit* LagEdit;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The edited instance's list position, net name and binding, whichever kind it is.
    struct Named {
        std::int32_t* Index = nullptr;
        std::string* Name = nullptr;
        WireBindingKind* Binding = nullptr;
    };
    Named EditedNamed() const;
    FeedbackComp* EditedFeedback() const;

    Component* EditedComponent = nullptr;
    NetList* SheetNetList = nullptr;
    // The name and list position OK gives the instance.
    std::string ChosenName;
    std::int32_t ChosenIndex = 0;
    // What the matrix editor's OK gave for a feedback's initial value; reopened, the editor
    // goes on from it.
    std::optional<MatrixEdits> InitialValueEdits;
    int m_rows = 0;
    int m_cols = 0;
};

} // namespace tnw
