/*
 * Builds a dialog from a list of field descriptions and moves numbers between its edits and a
 * component. The derived class supplies Bindings, pairs of an edit name and a pointer to the
 * value. SetComponent must come before the dialog is shown, because showing it fills the edits; OK
 * then writes the parsed values straight through such pointers. Edits are found by object name,
 * which is what links a field to its binding.
 */
#include "components/signal/forms/FieldsDialog.h"

#include "core/NumberText.h"
#include "core/Report.h"
#include "model/Component.h"
#include "ui/FormSupport.h"
#include "ui/UpDown.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kRowHeight = 32;
constexpr int kTop = 24;

} // namespace

TFieldsDialog::TFieldsDialog(const char* objectName, const char* caption,
                             const std::vector<FieldSpec>& fields, bool bevel)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_fields(fields) {
    setObjectName(objectName);
    setWindowTitle(caption);
    const int count = static_cast<int>(fields.size());
    // The height follows the field count: two fields give bottom = 24 + 2 * 32 = 88 and a dialog
    // 144 high, with the buttons at y 104.
    const int bottom = kTop + count * kRowHeight;
    setFixedSize(337, bottom + 56);
    Bevel1 = bevel ? tnw::AddBevel(*this, {8, 8, 321, bottom - 8}) : nullptr;
    for (int i = 0; i < count; ++i) {
        const FieldSpec& f = fields[static_cast<std::size_t>(i)];
        const int y = kTop + i * kRowHeight;
        auto* label = new QLabel(f.Label, this);
        label->setObjectName(QString("Label%1").arg(i + 1));
        label->setGeometry(24, y, 140, 21);
        auto* edit = new QLineEdit(f.DesignText, this);
        edit->setObjectName(f.EditName);
        edit->setGeometry(168, y, 121, 21);
        if (const auto* arrows = std::get_if<Arrows>(&f.UpDown)) {
            auto* upDown = new tnw::UpDown(this);
            upDown->setObjectName(arrows->Name);
            upDown->setGeometry(289, y, 17, 21);
            upDown->Min = arrows->Min;
            upDown->Max = arrows->Max;
            upDown->Position = arrows->Min;
            if (arrows->Attached) upDown->Associate(edit);
        }
    }
    const tnw::OkCancelButtons buttons =
        tnw::AddOkCancel(*this, {88, bottom + 16}, {176, bottom + 16});
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;
    connect(OKBtn, &QPushButton::clicked, this, &TFieldsDialog::OKBtnClick);
}

QLineEdit* TFieldsDialog::Edit(const char* name) const {
    // An unknown name yields null, and FormShow and OKBtnClick use the result at once, so every
    // binding name must match a field's EditName.
    return findChild<QLineEdit*>(name, Qt::FindDirectChildrenOnly);
}

tnw::UpDown* TFieldsDialog::Arrow(const char* name) const {
    return findChild<tnw::UpDown*>(name, Qt::FindDirectChildrenOnly);
}

bool TFieldsDialog::SetComponent(tnw::Component* component) {
    // The pointer is kept, not owned: the instance must stay alive until the dialog has been
    // closed.
    EditedComponent = component;
    Rows = component ? component->GetOutPinRows(0) : 0;
    Cols = component ? component->GetOutPinCols(0) : 0;
    return true;
}

void TFieldsDialog::FormShow() {
    // All edits go back to their design texts first, so that an unbound edit shows no text left
    // from an earlier showing.
    for (const FieldSpec& f : m_fields)
        Edit(f.EditName)->setText(f.DesignText);
    for (const Binding& b : Bindings()) {
        QString text;
        if (auto* d = std::get_if<double*>(&b.Member))
            text = tnw::DialogNumber(**d);
        else if (auto* i = std::get_if<std::int32_t*>(&b.Member))
            text = QString::number(**i);
        else
            text = tnw::DialogNumber(*std::get<WholeNumber>(b.Member).Member);
        Edit(b.EditName)->setText(text);
    }
}

void TFieldsDialog::OKBtnClick() {
    try {
        // Values go into the instance as they are converted, so the order of Bindings decides what
        // is already stored when a later text fails.
        for (const Binding& b : Bindings()) {
            const std::string text = Edit(b.EditName)->text().toStdString();
            if (auto* d = std::get_if<double*>(&b.Member))
                **d = tnw::ParseDouble(text);
            else if (auto* i = std::get_if<std::int32_t*>(&b.Member))
                **i = tnw::ParseLong(text);
            else
                *std::get<WholeNumber>(b.Member).Member = tnw::ParseLong(text);
        }
    } catch (const tnw::ConversionError& error) {
        tnw::ReportConversionError(error);
    }
    accept();
}

void TFieldsDialog::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
    tnw::CentreOnScreen(*this);
}
