#pragma once
// The component model viewer "Component Propertys": an instance's names, library, model and
// description with a button per pin, and its VHDL model template coloured. The template is
// read again whenever the viewer is shown, the page changes or the VHDL item is chosen; edits
// of the model text are never kept or written.

#include "hdl/forms/EditMenu.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace tnw {

class Component;
class TRadioGroup;
class UpDown;

// The buttons (1 to 5 from the left) that stand for a side with this many pins; none for 0 or
// more than 5.
std::vector<int> PinButtonSlots(int pins);

class TCompEditorDlg : public QDialog {
    Q_OBJECT
public:
    explicit TCompEditorDlg(QWidget* parent = nullptr);

    // The start directory the templates are read under, and where Print prints.
    std::function<std::string()> StartDirectorySource;
    std::function<QPrinter*()> PrinterSource;

    // Shows the instance. Its names are copied: a later load never reaches back into it.
    bool SetComponent(const Component* instance);

    QTabWidget* PageControl;
    QWidget* AboutTabSheet;
    QWidget* ModelTabSheet;
    QWidget* TabSheet1;

    QLabel* InstanceNameLabel;
    QLabel* ComponentNameLabel;
    QLabel* InstanceNumberLabel;
    QLabel* LibraryNameLabel;
    QLabel* ModelNameLabel;
    QLabel* DefinitionLabel;
    QLabel* PinImage;
    std::array<QToolButton*, 5> InPinSpeedButtons{};
    std::array<QToolButton*, 5> OutPinSpeedButtons{};

    QTextEdit* RichEdit;
    QMenu* ComponentModelPopupMenu;
    QAction* Print1;
    // Find has nothing to do; only Cut, Copy, Paste and Select All act.
    EditMenu Edit;
    QAction* VHDL2;

    QCheckBox* RegisteredCheckBox;
    TRadioGroup* ResetRadioGroup;
    TRadioGroup* ClockRadioGroup;
    QCheckBox* ClockEnableCheckBox;
    TRadioGroup* TypeRadioGroup;
    QComboBox* NameComboBox;
    QLineEdit* BitsEdit;
    UpDown* BitsUpDown;
    QCheckBox* SignedCheckBox;

    QPushButton* OKBtn;
    QPushButton* CancelBtn;

public slots:
    // Loads the model again.
    void FormActivate();
    // The template of the instance's component name, coloured; empty when there is none.
    void VHDL2Click();
    void Print1Click();
    void RegisteredCheckBoxClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildAboutPage();
    QWidget* BuildModelPage();
    QWidget* BuildVhdlPage();

    std::string componentName_;
    std::string instanceName_;
    // The missing template of the instance shown was told.
    bool missingModelTold_ = false;
};

} // namespace tnw
