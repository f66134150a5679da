/*
 * Asks for the pin counts of a new blank component and lets the user out through OK only with
 * counts in range. OKBtnClick passes both edits through CountAllowed before it accepts; Counts
 * then parses the same edits again, so it belongs after an accepted run. The type choice switches
 * the loop options on and off, but Counts returns only the two pin counts.
 */
#include "components/control/forms/NewCompEditor.h"

#include "components/control/SubDesign.h"
#include "core/NumberText.h"
#include "core/Report.h"
#include "model/Component.h"
#include "ui/FormSupport.h"
#include "ui/RadioGroup.h"
#include "ui/UpDown.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tnw {

namespace {

// A count of pins a blank component can show, or a message naming the range.
bool CountAllowed(QLineEdit& edit, const char* what) {
    std::int32_t n = 0;
    // The range is tested only after the text has converted. Both bounds are allowed, so 0 pins is
    // a valid answer, while -1 or kMaxPins + 1 is refused.
    if (TryParseLong(edit.text().toStdString(), n) && n >= 0 && n <= SubDesignComp::kMaxPins)
        return true;
    ReportError(std::string("The number of ") + what + " must be a whole number from 0 to " +
                FormatLong(SubDesignComp::kMaxPins) + ".");
    // With the refused text focused and selected, the next key typed replaces it.
    edit.setFocus();
    edit.selectAll();
    return false;
}

} // namespace

TNewCompDlg::TNewCompDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("NewCompDlg");
    setWindowTitle("New Component Data");
    setFixedSize(377, 298);

    // Builds one row of label, edit and arrows. The last three parameters are references to the
    // dialog's pointer members, which the constructor sets in this way.
    const auto count = [this](int y, const char* labelName, const char* caption,
                              const char* editName, const char* upDownName, QLabel*& label,
                              QLineEdit*& edit, UpDown*& upDown) {
        label = new QLabel(caption, this);
        label->setObjectName(labelName);
        label->setGeometry(16, y, 90, 21);
        edit = new QLineEdit("0", this);
        edit->setObjectName(editName);
        edit->setGeometry(112, y, 41, 21);
        upDown = new UpDown(this);
        upDown->setObjectName(upDownName);
        upDown->setGeometry(153, y, 16, 21);
        // These limits match those of CountAllowed, which is still needed because the edit also
        // takes typed text.
        upDown->Min = 0;
        upDown->Max = SubDesignComp::kMaxPins;
        upDown->Associate(edit);
    };
    count(16, "InputsLabel", "Number Inputs", "InputsEdit", "InputsUpDown", InputsLabel, InputsEdit,
          InputsUpDown);
    count(48, "OutputsLabel", "Outputs", "OutputsEdit", "OutputsUpDown", OutputsLabel, OutputsEdit,
          OutputsUpDown);

    TypeRadioGroup = new TRadioGroup({"User", "For Loop", "While Loop"}, this);
    TypeRadioGroup->setObjectName("TypeRadioGroup");
    TypeRadioGroup->setTitle("Select Subcomponent Type");
    TypeRadioGroup->setGeometry(16, 88, 169, 105);
    TypeRadioGroup->SetItemIndex(0);

    ForLoopBox = new QGroupBox("For Loop Options", this);
    ForLoopBox->setObjectName("ForLoopBox");
    ForLoopBox->setGeometry(200, 8, 161, 113);
    // Same pattern as count, but the parent is ForLoopBox, so the positions are relative to that
    // box.
    const auto option = [this](int y, const char* labelName, const char* caption,
                               const char* editName, const char* text, QLabel*& label,
                               QLineEdit*& edit) {
        label = new QLabel(caption, ForLoopBox);
        label->setObjectName(labelName);
        label->setGeometry(8, y, 73, 21);
        edit = new QLineEdit(text, ForLoopBox);
        edit->setObjectName(editName);
        edit->setGeometry(88, y, 57, 21);
        // The options start disabled because the type starts at item 0, User; TypeRadioGroupClick
        // enables them.
        edit->setEnabled(false);
    };
    option(24, "StartLabel", "Start Value", "StartEdit", "0", StartLabel, StartEdit);
    option(52, "EndLabel", "End Value", "EndEdit", "10", EndLabel, EndEdit);
    option(80, "IncrementLabel", "Increment", "IncrementEdit", "1", IncrementLabel, IncrementEdit);

    WhileRadioGroup = new TRadioGroup({"A<B", "A<=B", "A=B", "A>=B", "A>B"}, this);
    WhileRadioGroup->setObjectName("WhileRadioGroup");
    WhileRadioGroup->setTitle("While Loop Options");
    WhileRadioGroup->setGeometry(200, 128, 161, 121);
    WhileRadioGroup->SetItemIndex(0);
    WhileRadioGroup->setEnabled(false);

    const OkCancelButtons buttons = AddOkCancel(*this, {104, 260}, {200, 260});
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;
    connect(OKBtn, &QPushButton::clicked, this, &TNewCompDlg::OKBtnClick);
    // The bound is the number of items given to TypeRadioGroup; an added type would need it raised
    // for its clicks to be handled.
    for (int i = 0; i < 3; ++i)
        connect(TypeRadioGroup->Item(i), &QAbstractButton::clicked, this,
                &TNewCompDlg::TypeRadioGroupClick);
}

// Without a component the size is 0 by 0, which avoids asking a null pointer for output 0.
bool TNewCompDlg::SetComponent(Component* component) {
    m_component = component;
    m_rows = component ? component->GetOutPinRows(0) : 0;
    m_cols = component ? component->GetOutPinCols(0) : 0;
    return true;
}

// Makes no range check of its own and relies on OKBtnClick having accepted these texts.
PinCounts TNewCompDlg::Counts() const {
    return {ParseLong(InputsEdit->text().toStdString()),
            ParseLong(OutputsEdit->text().toStdString())};
}

void TNewCompDlg::OKBtnClick() {
    // The second check runs only if the first passes. With both counts wrong, one message appears,
    // for the inputs, and the focus stays on that edit.
    if (CountAllowed(*InputsEdit, "inputs") && CountAllowed(*OutputsEdit, "outputs")) accept();
}

// Item 1 enables the three For edits and item 2 the While group; item 0 disables both. Each click
// sets both states, so the options of the type left behind are switched off as well.
void TNewCompDlg::TypeRadioGroupClick() {
    const int type = TypeRadioGroup->ItemIndex();
    WhileRadioGroup->setEnabled(type == 2);
    for (QLineEdit* edit : {StartEdit, EndEdit, IncrementEdit})
        edit->setEnabled(type == 1);
}

} // namespace tnw
