/*
 * Edits the eight block positions of a copy component through text boxes with arrows. SetComponent
 * must attach the instance before the dialog is shown, because showing fills the boxes from it. OK
 * writes the boxes back through the same pointers. Positions and Edits are parallel lists: index i
 * of one belongs to index i of the other, in both directions.
 */
#include "components/basic/forms/CopyDataDlg.h"

#include "components/basic/Copy.h"
#include "core/NumberText.h"
#include "ui/FormSupport.h"
#include "ui/UpDown.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tnw {

namespace {

// Pointers into the instance itself, so one list serves for reading and for storing. They are
// valid only as long as the instance is. The order is source before target, start before end, row
// before column, and must match Edits.
std::array<std::int32_t*, 8> Positions(CopyComp& c) {
    return {&c.SourceStartRow, &c.SourceStartColumn, &c.SourceEndRow, &c.SourceEndColumn,
            &c.TargetStartRow, &c.TargetStartColumn, &c.TargetEndRow, &c.TargetEndColumn};
}

} // namespace

// The window hints ask for a title bar without the usual set of window buttons. Every widget made
// here gets the dialog as its parent, so Qt deletes them with it.
TCopyDataForm::TCopyDataForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("CopyDataForm");
    setWindowTitle("Copy Data");
    setFixedSize(377, 254);

    Bevel1 = AddBevel(*this, {8, 8, 361, 201});

    const auto heading = [this](const char* name, const char* text, int x) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        QFont font = label->font();
        font.setPixelSize(16);
        font.setBold(true);
        label->setFont(font);
        label->setGeometry(x, 16, 120, 24);
        return label;
    };
    SourceLabel = heading("SourceLabel", "Source", 60);
    TargetLabel = heading("TargetLabel", "Target", 240);

    // Builds one label, edit and arrow group and sets the three members passed by reference. The
    // offsets make the arrows touch the edit: with x = 16 the edit starts at 100, is 57 wide, and
    // the arrows start at 157.
    const auto row = [this](int x, int y, const char* labelName, const char* text,
                            const char* editName, const char* upDownName, QLabel*& label,
                            QLineEdit*& edit, UpDown*& upDown) {
        label = new QLabel(text, this);
        label->setObjectName(labelName);
        label->setGeometry(x, y, 80, 21);
        edit = new QLineEdit("0", this);
        edit->setObjectName(editName);
        edit->setGeometry(x + 84, y, 57, 21);
        upDown = new UpDown(this);
        upDown->setObjectName(upDownName);
        upDown->setGeometry(x + 141, y, 16, 21);
        // The edit must already exist here, as the arrows are tied to it.
        upDown->Associate(edit);
    };
    row(16, 52, "SouSRowLabel", "Start Row", "SSRowEdit", "SSRowUpDown", SouSRowLabel, SSRowEdit,
        SSRowUpDown);
    row(16, 92, "SouSColumnLabel", "Start Column", "SSColumnEdit", "SSColumnUpDown",
        SouSColumnLabel, SSColumnEdit, SSColumnUpDown);
    row(16, 132, "SouERowsLabel", "End Rows", "SERowEdit", "SERowsUpDown", SouERowsLabel, SERowEdit,
        SERowsUpDown);
    row(16, 172, "SouEColumnsLabel", "End Columns", "SEColumnEdit", "SEColumnUpDown",
        SouEColumnsLabel, SEColumnEdit, SEColumnUpDown);
    row(196, 52, "TarSRowLabel", "Start Row", "TSRowEdit", "TSRowUpDown", TarSRowLabel, TSRowEdit,
        TSRowUpDown);
    row(196, 92, "TarSColumnLabel", "Start Column", "TSColumnEdit", "TSColumnUpDown",
        TarSColumnLabel, TSColumnEdit, TSColumnUpDown);
    row(196, 132, "TarERowLabel", "End Row", "TERowEdit", "TERowUpDown", TarERowLabel, TERowEdit,
        TERowUpDown);
    row(196, 172, "TarEColumnLabel", "End Column", "TEColumnEdit", "TEColumnUpDown",
        TarEColumnLabel, TEColumnEdit, TEColumnUpDown);

    const OkCancelButtons buttons = AddOkCancel(*this, {107, 220}, {195, 220});
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;
    connect(OKBtn, &QPushButton::clicked, this, &TCopyDataForm::OKBtnClick);
}

// A change of order here needs the same change in Positions, or values would land in the wrong
// fields.
std::array<QLineEdit*, 8> TCopyDataForm::Edits() const {
    return {SSRowEdit, SSColumnEdit, SERowEdit, SEColumnEdit,
            TSRowEdit, TSColumnEdit, TERowEdit, TEColumnEdit};
}

// The cast gives null for null or for another kind, which also drops the instance attached before.
bool TCopyDataForm::SetComponent(Component* component) {
    EditedComponent = dynamic_cast<CopyComp*>(component);
    return true;
}

void TCopyDataForm::FormShow() {
    // With nothing attached the boxes keep the texts they had.
    if (!EditedComponent) return;
    const auto positions = Positions(*EditedComponent);
    const auto edits = Edits();
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(QString::fromStdString(FormatLong(*positions[i])));
}

void TCopyDataForm::OKBtnClick() {
    if (EditedComponent) {
        const auto positions = Positions(*EditedComponent);
        const auto edits = Edits();
        // Each field pairs a box with the address its number goes to, so storing writes straight
        // into the instance.
        std::vector<NumberField> fields;
        for (std::size_t i = 0; i < edits.size(); ++i)
            fields.push_back({edits[i], positions[i]});
        // A failed conversion returns before the accept below; with nothing attached, OK goes
        // straight to it.
        if (!StoreNumbers(fields)) return;
    }
    accept();
}

void TCopyDataForm::showEvent(QShowEvent* event) {
    // Filled before the base class handles the event, and again at each show, so texts left from
    // an earlier use are replaced by the instance's present values.
    FormShow();
    QDialog::showEvent(event);
}

} // namespace tnw
