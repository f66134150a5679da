/*
 * Lets the user pick a wire by name for an instance and binds the instance to that wire on OK.
 * SetComponent has to come before SetNetList, because it clears the list and the netlist that
 * SetNetList fills. Showing the window runs FormShow, which selects the stored name, and clicks
 * change only the dialog's own choice. OKBtnClick writes the numbers, the name and index and the
 * matrix edits into the instance, then looks up the wire. EditedNamed keeps the differences
 * between the kinds out of these steps.
 */
#include "components/control/forms/ConnectToDlg.h"

#include "components/control/ConnectTo.h"
#include "components/control/Feedback.h"
#include "components/control/LastValue.h"
#include "core/Report.h"
#include "model/NetList.h"
#include "model/Wire.h"
#include "ui/FormSupport.h"
#include "ui/MatrixEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tnw {

namespace {

// The label starts 3 pixels below y so that its text lines up with the taller edit that AddEdit
// places at the same y.
QLabel* AddLabel(QDialog& dialog, const char* text, const char* name, int y) {
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(name);
    label->setGeometry(16, y + 3, 100, 16);
    return label;
}

QLineEdit* AddEdit(QDialog& dialog, const char* text, const char* name, int y) {
    auto* edit = new QLineEdit(text, &dialog);
    edit->setObjectName(name);
    edit->setGeometry(120, y, 89, 21);
    return edit;
}

} // namespace

TConnectToDlg::TConnectToDlg(QWidget* parent)
    // A close button names the frame's only function: with none named, X window managers
    // offer them all, minimise and maximise included.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("ConnectToDlg");
    setWindowTitle("Specify Connection Wire");
    setFixedSize(313, 250);

    const OkCancelButtons buttons = AddOkCancel(*this, {224, 8}, {224, 38});
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;
    Bevel1 = AddBevel(*this, {8, 8, 209, 161});
    NameListBox = new QListWidget(this);
    NameListBox->setObjectName("NameListBox");
    NameListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    NameListBox->setGeometry(16, 16, 193, 145);
    InitValueButton = new QPushButton("Initial Value", this);
    InitValueButton->setObjectName("InitValueButton");
    InitValueButton->setGeometry(224, 144, 75, 25);
    FeedbackFactorLabel = AddLabel(*this, "Feedback Factor", "FeedbackFactorLabel", 184);
    LagLabel = AddLabel(*this, "Lag", "LagLabel", 216);
    FeedbackFactorEdit = AddEdit(*this, "0.5", "FeedbackFactorEdit", 184);
    LagEdit = AddEdit(*this, "0.01", "LagEdit", 216);

    connect(OKBtn, &QPushButton::clicked, this, &TConnectToDlg::OKBtnClick);
    connect(NameListBox, &QListWidget::itemClicked, this, &TConnectToDlg::NameListBoxClick);
    connect(InitValueButton, &QPushButton::clicked, this, &TConnectToDlg::InitValueButtonClick);
}

// The pointers lead into the instance itself, so a write through them changes it at once. Index,
// Name and Binding are either all set or all null, which is why callers test Index alone. Both
// ModelName and the cast must agree before a kind is taken.
TConnectToDlg::Named TConnectToDlg::EditedNamed() const {
    Component* c = EditedComponent;
    if (!c) return {};
    if (auto* last = c->ModelName == "LastValue" ? dynamic_cast<LastValueComp*>(c) : nullptr)
        return {&last->ListIndex, &last->NetName, last};
    if (FeedbackComp* fb = EditedFeedback()) return {&fb->ListIndex, &fb->FeedbackNetName, fb};
    if (auto* to = c->ModelName == "ConnectTo" ? dynamic_cast<ConnectToComp*>(c) : nullptr)
        return {&to->ListIndex, &to->NetName, to};
    return {};
}

FeedbackComp* TConnectToDlg::EditedFeedback() const {
    Component* c = EditedComponent;
    return c && c->ModelName == "Feedback" ? dynamic_cast<FeedbackComp*>(c) : nullptr;
}

bool TConnectToDlg::SetComponent(Component* instance) {
    if (instance && (instance->ModelName == "LastValue" || instance->ModelName == "Feedback" ||
                     instance->ModelName == "ConnectTo")) {
        EditedComponent = instance;
    }
    if (EditedComponent) {
        m_rows = EditedComponent->GetOutPinRows(0);
        m_cols = EditedComponent->GetOutPinCols(0);
    }
    // The choice begins as a copy of the stored name and index. Clicks can then change it freely
    // while the instance keeps its own values until OK.
    const Named named = EditedNamed();
    ChosenName = named.Name ? *named.Name : std::string();
    ChosenIndex = named.Index ? *named.Index : 0;
    // Cancel does not clear the matrix edits, so without this reset the edits of a cancelled
    // opening would go to this instance on OK.
    InitialValueEdits.reset();
    // A sheet without wires gives no netlist: the names of another sheet must not stay.
    SheetNetList = nullptr;
    NameListBox->clear();
    return true;
}

// Row i of the list box is wire i of the netlist, so a row number can serve as the stored index.
// The pointer is kept for the lookup in OKBtnClick, so the netlist has to live as long as the
// dialog is open.
bool TConnectToDlg::SetNetList(NetList* nets) {
    SheetNetList = nets;
    NameListBox->clear();
    if (nets)
        for (const Wire* w : nets->Wires)
            NameListBox->addItem(QString::fromStdString(w->GetName()));
    return true;
}

void TConnectToDlg::FormShow() {
    if (EditedNamed().Index) {
        if (NameListBox->count() < ChosenIndex) {
            NameListBox->setCurrentRow(0);
        } else {
            // With several equal names the last one stays selected.
            const QString name = QString::fromStdString(ChosenName);
            for (int i = 0; i < NameListBox->count(); ++i) {
                if (NameListBox->item(i)->text() == name) {
                    // setCurrentRow emits no itemClicked, so NameListBoxClick does not run and
                    // ChosenIndex must be set here. A name stored with index 4 but now found at
                    // row 2 gets index 2.
                    NameListBox->setCurrentRow(i);
                    ChosenIndex = i;
                }
            }
        }
    }
    FeedbackComp* feedback = EditedFeedback();
    for (QWidget* w : std::initializer_list<QWidget*>{InitValueButton, FeedbackFactorLabel,
                                                      FeedbackFactorEdit, LagLabel, LagEdit})
        w->setVisible(feedback != nullptr);
    // The texts are loaded at each showing, so numbers typed before a Cancel do not come back.
    if (feedback) {
        FeedbackFactorEdit->setText(DialogNumber(feedback->FeedbackFactor));
        LagEdit->setText(DialogNumber(feedback->LagValue));
    }
}

// A current row of -1 means that no name is selected; the earlier choice then stays.
void TConnectToDlg::NameListBoxClick() {
    const int row = NameListBox->currentRow();
    if (!EditedNamed().Index || row < 0) return;
    ChosenName = NameListBox->item(row)->text().toStdString();
    ChosenIndex = row;
}

void TConnectToDlg::OKBtnClick() {
    const Named named = EditedNamed();
    FeedbackComp* feedback = EditedFeedback();
    // The numbers go first because they can be refused: the return keeps the dialog open, with the
    // name, the index and the matrix edits not yet written.
    if (feedback && !StoreNumbers({{FeedbackFactorEdit, &feedback->FeedbackFactor},
                                   {LagEdit, &feedback->LagValue}}))
        return;
    if (named.Index) {
        *named.Name = ChosenName;
        *named.Index = ChosenIndex;
    }
    // Without a finished matrix edit there is nothing to hand over, and the feedback keeps its
    // initial value.
    if (feedback && InitialValueEdits) MatrixEditorModel::HandOver(*feedback, *InitialValueEdits);
    InitialValueEdits.reset();
    // Once the numbers read, the dialog closes with OK whatever follows.
    accept();
    if (!named.Index) return;
    // The search runs to the end, so among equal names the last wire is taken, in line with the
    // selection made by FormShow. For wires N1, N2, N1 and the name N1 that is the third. With no
    // netlist nothing is found.
    Wire* found = nullptr;
    if (SheetNetList)
        for (Wire* w : SheetNetList->Wires)
            if (w->GetName() == *named.Name) found = w;
    // The name and index are already stored at this point; only the binding is left as it was.
    if (!found) {
        ReportError("Could not find wire to connect.");
        return;
    }
    named.Binding->SetBoundWire(found);
}

void TConnectToDlg::InitValueButtonClick() {
    if (FeedbackComp* feedback = EditedFeedback()) EditMatrix(feedback, &InitialValueEdits);
}

// FormShow goes before the base handler so that the controls are filled and hidden or shown by the
// time the window appears.
void TConnectToDlg::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
    OKBtn->setFocus();
}

} // namespace tnw
