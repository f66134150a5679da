/*
 * Edits the settings of the loop containers. The For and While dialogs work alike: SetComponent
 * keeps the instance, each showing copies its fields into the controls, and OK writes them back
 * before closing. Their ShowLoop buttons go through RestoreBodySheet, which needs the Sheets
 * pointer to be set from outside. The ForEach dialog has no such cycle: SetComponent fills its
 * edits and OK only closes.
 */
#include "components/control/forms/LoopDialogs.h"

#include "components/control/Loops.h"
#include "components/control/SubDesign.h"
#include "core/NumberText.h"
#include "ui/FormSupport.h"
#include "ui/RadioGroup.h"
#include "ui/SheetWindows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tnw {

namespace {

// Only the edit is returned and named; the label needs no handle, as its parent widget owns and
// deletes it. The 4 pixel offset lines the caption up with the text of the edit.
QLineEdit* LabelledEdit(QWidget* parent, int y, const char* caption, const char* name,
                        const char* text) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(16, y + 4, 120, 16);
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setGeometry(140, y, 97, 21);
    return edit;
}

QPushButton* AddShowLoop(QDialog& dialog, int y) {
    auto* button = new QPushButton("ShowLoop", &dialog);
    button->setObjectName("ShowLoopButton");
    button->setGeometry(100, y, 75, 25);
    return button;
}

QString Decimal(std::int32_t v) {
    return QString::fromStdString(FormatLong(v));
}

} // namespace

// The cast decides whether the instance can have a body at all. A component of another kind, or a
// null window list, leaves the windows as they are.
void RestoreBodySheet(SheetWindows* sheets, Component& instance) {
    const auto* container = dynamic_cast<const SubDesignComp*>(&instance);
    if (sheets && container) sheets->Restore(container->Body().get());
}

TForLoopCompDlg::TForLoopCompDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("ForLoopCompDlg");
    setWindowTitle("For Loop Options");
    setFixedSize(270, 190);
    // These texts are placeholders: FormActivate replaces them with the loop's own counts when a
    // loop is set.
    StartEdit = LabelledEdit(this, 16, "Start Value", "StartEdit", "0");
    EndEdit = LabelledEdit(this, 48, "End Value", "EndEdit", "10");
    IncrementEdit = LabelledEdit(this, 80, "Increment", "IncrementEdit", "1");
    const OkCancelButtons buttons = AddOkCancel(*this, {16, 150}, {184, 150});
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;
    ShowLoopButton = AddShowLoop(*this, 150);
    connect(OKBtn, &QPushButton::clicked, this, &TForLoopCompDlg::OKBtnClick);
    connect(ShowLoopButton, &QPushButton::clicked, this, &TForLoopCompDlg::ShowLoopButtonClick);
}

// For an instance that is not a For loop, m_loop becomes null and false is returned. This also
// drops the loop of an earlier opening, so OK cannot write to it.
bool TForLoopCompDlg::SetComponent(Component* instance) {
    m_loop = dynamic_cast<ForLoopComp*>(instance);
    return m_loop != nullptr;
}

// Runs at each showing, so counts typed before a Cancel are replaced by the stored ones.
void TForLoopCompDlg::FormActivate() {
    if (!m_loop) return;
    StartEdit->setText(Decimal(m_loop->StartCount));
    EndEdit->setText(Decimal(m_loop->MaxCount));
    IncrementEdit->setText(Decimal(m_loop->CountDelta));
}

void TForLoopCompDlg::OKBtnClick() {
    // Each edit is paired with the field it fills. If StoreNumbers returns false the dialog stays
    // open for a correction; with no loop the test stops at m_loop and OK just closes.
    if (m_loop && !StoreNumbers({{StartEdit, &m_loop->StartCount},
                                 {EndEdit, &m_loop->MaxCount},
                                 {IncrementEdit, &m_loop->CountDelta}}))
        return;
    accept();
}

void TForLoopCompDlg::ShowLoopButtonClick() {
    if (m_loop) RestoreBodySheet(Sheets, *m_loop);
}

void TForLoopCompDlg::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

TWhileLoopCompDlg::TWhileLoopCompDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("WhileLoopCompDlg");
    setWindowTitle("Dialog");
    setFixedSize(270, 210);
    // The item position is the stored Condition, from 0 for A<B to 4 for A>B, so the order of
    // these texts must stay in step with the values the loop uses.
    RadioGroup1 = new TRadioGroup({"A<B", "A<=B", "A=B", "A>=B", "A>B"}, this);
    RadioGroup1->setObjectName("RadioGroup1");
    RadioGroup1->setGeometry(16, 16, 161, 121);
    RadioGroup1->SetItemIndex(0);
    const OkCancelButtons buttons = AddOkCancel(*this, {16, 170}, {184, 170});
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;
    ShowLoopButton = AddShowLoop(*this, 170);
    connect(OKBtn, &QPushButton::clicked, this, &TWhileLoopCompDlg::OKBtnClick);
    connect(ShowLoopButton, &QPushButton::clicked, this, &TWhileLoopCompDlg::ShowLoopButtonClick);
}

// As in the For dialog, an instance of another kind clears m_loop, and the handlers that use it
// then do nothing to any loop.
bool TWhileLoopCompDlg::SetComponent(Component* instance) {
    m_loop = dynamic_cast<WhileLoopComp*>(instance);
    return m_loop != nullptr;
}

void TWhileLoopCompDlg::FormActivate() {
    if (m_loop) RadioGroup1->SetItemIndex(m_loop->Condition);
}

void TWhileLoopCompDlg::OKBtnClick() {
    // With nothing checked (a stored condition outside the list) the stored one stays.
    const int chosen = RadioGroup1->ItemIndex();
    if (m_loop && chosen >= 0) m_loop->Condition = chosen;
    accept();
}

void TWhileLoopCompDlg::ShowLoopButtonClick() {
    if (m_loop) RestoreBodySheet(Sheets, *m_loop);
}

// The condition is loaded before the base handler, so the window opens with the stored item
// already checked.
void TWhileLoopCompDlg::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

TForEachCompDlg::TForEachCompDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("ForEachCompDlg");
    setWindowTitle("ForEach Loop Options");
    setFixedSize(270, 260);
    RowStartIndexEdit = LabelledEdit(this, 16, "Row Start Index", "RowStartIndexEdit", "0");
    RowEndIndexEdit = LabelledEdit(this, 48, "Row End Index", "RowEndIndexEdit", "5");
    RowIndexIncrementEdit =
        LabelledEdit(this, 80, "Row Index Increment", "RowIndexIncrementEdit", "1");
    ColStartIndexEdit = LabelledEdit(this, 112, "Row Start Index", "ColStartIndexEdit", "0");
    ColEndIndexEdit = LabelledEdit(this, 144, "Row End Index", "ColEndIndexEdit", "5");
    ColIndexIncrementEdit =
        LabelledEdit(this, 176, "Row Index Increment", "ColIndexIncrementEdit", "1");
    const OkCancelButtons buttons = AddOkCancel(*this, {40, 220}, {150, 220});
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;
    // OK goes straight to accept, without a handler of its own, because no edit is stored in the
    // instance.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// The edits are filled here and not at showing, so this has to be called before each opening or
// the figures of the previous instance remain. There is no cast: only the size of output 0 is
// read, and no pointer to the instance is kept. Null returns false and leaves the texts alone.
bool TForEachCompDlg::SetComponent(Component* instance) {
    if (!instance) return false;
    const QString size = Decimal(instance->GetOutPinRows(0) + instance->GetOutPinCols(0));
    for (QLineEdit* start : {RowStartIndexEdit, ColStartIndexEdit})
        start->setText("0");
    for (QLineEdit* end : {RowEndIndexEdit, ColEndIndexEdit})
        end->setText(size);
    for (QLineEdit* step : {RowIndexIncrementEdit, ColIndexIncrementEdit})
        step->setText("1");
    return true;
}

} // namespace tnw
