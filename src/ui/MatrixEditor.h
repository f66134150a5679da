#pragma once
// "Define or Edit Matrix": edits the matrix an instance holds (a constant's value, filter
// coefficients, a feedback's initial value) in a grid of cells. Everything but the drawing
// lives in the editor model; the dialog shows it and forwards what the user does.

#include "model/MatrixEditorModel.h"
#include "ui/FileDialogs.h"

#include <QDialog>

#include <optional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;

namespace tnw {

class Component;
class GridCellDelegate;

class TMatrixEditorDlg : public QDialog {
    Q_OBJECT
public:
    explicit TMatrixEditorDlg(QWidget* parent = nullptr);

    // Remembers the instance (and where OK keeps the edits, see MatrixEditorModel); the caller
    // then shows the dialog modally.
    bool SetComponent(Component* instance, std::optional<MatrixEdits>* held = nullptr);
    MatrixEditorModel& Model() { return m_model; }

    // Event handlers, called by the controls and by tests.
    void FormActivate();
    void RowColumnEnter();
    void OKBtnClick();
    void CancelBtnClick();
    void LoadItemClick();
    void SaveItemClick();
    void FloatItemClick();
    void IntegerItemClick();
    void RealItemClick();
    void ComplexItemClick();
    void SizeRadioGroupClick(int index);
    void RealComplexRadioGroupClick(int index);
    void Generate2Click();
    void IncrementalItemClick();
    void IdentityItemClick();
    void ZerosItemClick();
    void OnesItemClick();
    void DiagonalItemClick();
    void RandomItemClick();
    void BitsEditExit();
    void SignedCheckBoxClick();

    // Controls.
    QLabel* NameLabel;
    QLabel* InstanceLabel;
    QLabel* RowsLabel;
    QLineEdit* RowsEdit;
    QLabel* ColumnsLabel;
    QLineEdit* ColumnsEdit;
    QGroupBox* RealComplexRadioGroup;
    QRadioButton* RealRadio;
    QRadioButton* ComplexRadio;
    QGroupBox* SizeRadioGroup;
    QRadioButton* DoubleRadio;
    QRadioButton* IntegerRadio;
    QLabel* BitsLabel;
    QLineEdit* BitsEdit;
    // Steps BitsEdit within 1 to 32.
    QWidget* BitsUpDown;
    QToolButton* BitsUpButton;
    QToolButton* BitsDownButton;
    QCheckBox* SignedCheckBox;
    QLabel* StartValueLabel;
    QLineEdit* StartValueEdit;
    QLabel* IncrementLabel;
    QLineEdit* IncrementEdit;
    QLabel* RepeatLabel;
    QLineEdit* RepeatNumberEdit;
    QTableWidget* DataGrid;
    QToolButton* FileOpenSpeedButton;
    QToolButton* FileSaveSpeedButton;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    // Made when first used.
    FileDialogSlot OpenDialog;
    FileDialogSlot SaveDialog;

    QMenu* PopupMenu1;
    QMenu* FileMenu;
    QAction* LoadItem;
    QAction* SaveItem;
    QMenu* FormatMenu;
    QAction* FloatItem;
    QAction* IntegerItem;
    QAction* RealItem;
    QAction* ComplexItem;
    QMenu* Generate2;
    QAction* IncrementalItem;
    QAction* IdentityItem;
    QAction* ZerosItem;
    QAction* OnesItem;
    QAction* DiagonalItem;
    QAction* RandomItem;

    // Cancel, Escape and the close box end here too: any result but Accepted drops the edits.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenu();
    void StepBits(int delta);
    // Ends a cell edit in progress, so the model holds the text being typed.
    void CommitCellEdit();
    void CellChanged(QTableWidgetItem* item);
    // The controls follow the model.
    void ShowFormat();
    void ShowSize();
    void ShowGrid();
    void EnableBits(bool enabled);
    void TypeItemClick(bool (MatrixEditorModel::*click)(), bool integerChange);

    MatrixEditorModel m_model;
    GridCellDelegate* m_delegate = nullptr;
    bool m_showingGrid = false;
};

// The program's one matrix editor; null until start-up or EditMatrix makes it.
extern TMatrixEditorDlg* MatrixEditorDlg;

// Gives the matrix editor the instance and shows it modally through the dialog runner. Returns
// the dialog's result. With held, OK keeps the edits there rather than handing them over.
int EditMatrix(Component* instance, std::optional<MatrixEdits>* held = nullptr);

} // namespace tnw
