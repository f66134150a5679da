#include "components/basic/forms/GetSetDlg.h"

#include "components/basic/Get.h"
#include "components/basic/Set.h"
#include "core/NumberText.h"
#include "core/Report.h"
#include "ui/FormSupport.h"
#include "ui/UpDown.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tnw {

TGetSetForm::TGetSetForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("GetSetForm");
    setWindowTitle("Element to Reference");
    setFixedSize(273, 214);

    Bevel1 = AddBevel(*this, {8, 8, 257, 161});

    const auto row = [this](const char* labelName, const char* text, const char* editName,
                            const char* upDownName, int y, QLabel*& label, QLineEdit*& edit,
                            UpDown*& upDown) {
        label = new QLabel(text, this);
        label->setObjectName(labelName);
        label->setGeometry(40, y, 60, 21);
        edit = new QLineEdit("0", this);
        edit->setObjectName(editName);
        edit->setGeometry(112, y, 89, 21);
        upDown = new UpDown(this);
        upDown->setObjectName(upDownName);
        upDown->setGeometry(201, y, 16, 21);
        upDown->Associate(edit);
    };
    row("RowLabel", "Row", "RowEdit", "UpDown1", 48, RowLabel, RowEdit, UpDown1);
    row("ColumnLabel", "Column", "ColumnEdit", "UpDown2", 104, ColumnLabel, ColumnEdit, UpDown2);

    const OkCancelButtons buttons = AddOkCancel(*this, {55, 180}, {143, 180});
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;
    connect(OKBtn, &QPushButton::clicked, this, &TGetSetForm::OKBtnClick);
}

bool TGetSetForm::SetComponent(Component* component) {
    EditedGetComp = nullptr;
    EditedSetComp = nullptr;
    if (!component) return true;
    if (component->ModelName == "Set") EditedSetComp = dynamic_cast<SetComp*>(component);
    if (component->ModelName == "Get") EditedGetComp = dynamic_cast<GetComp*>(component);
    return true;
}

void TGetSetForm::FormShow() {
    const auto show = [this](std::int32_t row, std::int32_t column) {
        RowEdit->setText(QString::fromStdString(FormatLong(row)));
        ColumnEdit->setText(QString::fromStdString(FormatLong(column)));
    };
    if (EditedSetComp) show(EditedSetComp->Row, EditedSetComp->Column);
    if (EditedGetComp) show(EditedGetComp->Row, EditedGetComp->Column);
}

void TGetSetForm::OKBtnClick() {
    const auto store = [this](std::int32_t& row, std::int32_t& column) {
        row = ParseLong(RowEdit->text().toStdString());
        column = ParseLong(ColumnEdit->text().toStdString());
    };
    try {
        if (EditedSetComp) store(EditedSetComp->Row, EditedSetComp->Column);
        if (EditedGetComp) store(EditedGetComp->Row, EditedGetComp->Column);
    } catch (const ConversionError& error) {
        ReportConversionError(error);
    }
    accept();
}

void TGetSetForm::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
    CentreOnScreen(*this);
}

} // namespace tnw
