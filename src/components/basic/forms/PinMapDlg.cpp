/*
 * Shows a port component's pin number as the selected item of a fixed list of five. SetComponent
 * comes first, showing the dialog then selects the item, and OK turns the selection back into a
 * pin number. Pin numbers count from 1 and list rows from 0, so both directions shift by one.
 */
#include "components/basic/forms/PinMapDlg.h"

#include "components/basic/Port.h"
#include "ui/FormSupport.h"

#include <QFont>
#include <QListWidget>
#include <QPushButton>

namespace tnw {

TPinMapForm::TPinMapForm(QWidget* parent) : QDialog(parent) {
    setObjectName("PinMapForm");
    setWindowTitle("Set Pin Connection");
    setFixedSize(276, 214);

    Bevel1 = AddBevel(*this, {8, 8, 260, 161});

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    QFont f = ListBox1->font();
    f.setPixelSize(16);
    ListBox1->setFont(f);
    ListBox1->addItems({"1", "2", "3", "4", "5"});
    ListBox1->setGeometry(96, 24, 84, 129);
    ListBox1->setEnabled(false);

    const OkCancelButtons buttons = AddOkCancel(*this, {57, 180}, {144, 180});
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;
    connect(OKBtn, &QPushButton::clicked, this, &TPinMapForm::OKBtnClick);
}

// Null or another kind leaves no component, and then both showing and OK leave the list and the
// pin number alone.
bool TPinMapForm::SetComponent(Component* component) {
    m_component = dynamic_cast<PortComp*>(component);
    return true;
}

void TPinMapForm::FormActivate() {
    if (!m_component) return;
    // Pin 3 selects row 2. Pin 0 gives -1, which is outside the list and clears the selection.
    const int index = m_component->GetPinNumber() - 1;
    if (index >= 0 && index < ListBox1->count()) {
        ListBox1->setCurrentRow(index);
    } else {
        ListBox1->clearSelection();
        ListBox1->setCurrentRow(-1);
    }
}

void TPinMapForm::OKBtnClick() {
    if (m_component) {
        const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
        // Row 2 is stored as pin 3.
        m_component->SetPinNumber(selected.isEmpty() ? 0 : ListBox1->row(selected.front()) + 1);
    }
    accept();
}

void TPinMapForm::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

} // namespace tnw
