/*
 * Lays out a column of labelled edits from a list of field specs and moves numbers between them
 * and the edited instance. Edits are found by object name, which ties each spec to the binding a
 * derived dialog returns. SetComponent comes before the dialog is shown, because the show event
 * asks for the bindings and fills the edits; OK asks for them again and stores through the same
 * pointers.
 */
#include "ui/FieldsDialog.h"

#include "model/Component.h"
#include "ui/FormSupport.h"
#include "ui/UpDown.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string_view>

namespace tnw {

TFieldsDialog::TFieldsDialog(const char* objectName, const char* caption,
                             const std::vector<FieldSpec>& fields, const Layout& layout)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_fields(fields), m_unboundKeepsTexts(layout.UnboundKeepsTexts) {
    setObjectName(objectName);
    setWindowTitle(caption);
    const int count = static_cast<int>(fields.size());
    // With a Height of 0 the rows decide the size: three rows at the default Top 24 and RowPitch
    // 32 give bottom 120, height 176, a bevel 112 high that ends at 120, and buttons at 136. A
    // given Height instead places bevel and buttons from the lower edge, whatever the number of
    // rows.
    const int bottom = layout.Top + count * layout.RowPitch;
    const int width = layout.Width;
    const int height = layout.Height ? layout.Height : bottom + 56;
    setFixedSize(width, height);
    const int bevelHeight = layout.Height ? height - 53 : bottom - 8;
    Bevel1 = layout.Bevel ? AddBevel(*this, {8, 8, width - 16, bevelHeight}) : nullptr;
    const int editX = 28 + layout.LabelWidth;
    for (int i = 0; i < count; ++i) {
        const FieldSpec& f = fields[static_cast<std::size_t>(i)];
        const int y = layout.Top + i * layout.RowPitch;
        auto* label = new QLabel(f.Label, this);
        label->setObjectName(f.LabelName ? QString(f.LabelName) : QString("Label%1").arg(i + 1));
        label->setGeometry(24, y, layout.LabelWidth, 21);
        auto* edit = new QLineEdit(f.DesignText, this);
        edit->setObjectName(f.EditName);
        edit->setGeometry(editX, y, 121, 21);
        if (const auto* arrows = std::get_if<Arrows>(&f.UpDown)) {
            auto* upDown = new UpDown(this);
            upDown->setObjectName(arrows->Name);
            upDown->setGeometry(editX + 121, y, 17, 21);
            upDown->Min = arrows->Min;
            upDown->Max = arrows->Max;
            upDown->Position = arrows->Min;
            if (arrows->Attached) upDown->Associate(edit);
        }
    }
    const int buttonsY = layout.Height ? height - 34 : bottom + 16;
    const OkCancelButtons buttons =
        AddOkCancel(*this, {width / 2 - 80, buttonsY}, {width / 2 + 8, buttonsY});
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;
    connect(OKBtn, &QPushButton::clicked, this, &TFieldsDialog::OKBtnClick);
}

// Gives null for an unknown name, and FormShow uses the result unchecked, so every binding must
// name an edit from the field list.
QLineEdit* TFieldsDialog::Edit(const char* name) const {
    return findChild<QLineEdit*>(name, Qt::FindDirectChildrenOnly);
}

UpDown* TFieldsDialog::Arrow(const char* name) const {
    return findChild<UpDown*>(name, Qt::FindDirectChildrenOnly);
}

QLabel* TFieldsDialog::FieldLabel(const char* name) const {
    return findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
}

bool TFieldsDialog::SetComponent(Component* component) {
    EditedComponent = component;
    Rows = component ? component->GetOutPinRows(0) : 0;
    Cols = component ? component->GetOutPinCols(0) : 0;
    return true;
}

void TFieldsDialog::FormShow() {
    const std::vector<Binding> bindings = Bindings();
    if (bindings.empty() && m_unboundKeepsTexts) return;
    // Design texts go in first and bound values over them, so an unbound edit does not keep a
    // number from the instance shown before.
    for (const FieldSpec& f : m_fields)
        Edit(f.EditName)->setText(f.DesignText);
    for (const Binding& b : bindings) {
        QString text;
        if (auto* d = std::get_if<double*>(&b.Member))
            text = DialogNumber(**d);
        else if (auto* i = std::get_if<std::int32_t*>(&b.Member))
            text = QString::number(**i);
        else
            text = DialogNumber(*std::get<WholeNumber>(b.Member).Member);
        Edit(b.EditName)->setText(text);
    }
}

void TFieldsDialog::OKBtnClick() {
    // In the order the fields are shown, so that the topmost text that is no number is the one
    // selected.
    const std::vector<Binding> bindings = Bindings();
    std::vector<NumberField> fields;
    for (const FieldSpec& f : m_fields)
        for (const Binding& b : bindings)
            if (std::string_view(b.EditName) == f.EditName)
                fields.push_back({Edit(b.EditName), b.Member});
    if (StoreNumbers(fields)) accept();
}

void TFieldsDialog::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

} // namespace tnw
