/*
 * Edits the comparison of an If instance as one of five radio items. SetComponent chooses the
 * instance, FormActivate loads its condition at each showing, and OKBtnClick stores the checked
 * item and closes.
 */
#include "components/control/forms/IfEditor.h"

#include "components/control/If.h"
#include "ui/FormSupport.h"
#include "ui/RadioGroup.h"

#include <QFrame>
#include <QPushButton>

namespace tnw {

TIfDialogForm::TIfDialogForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("IfDialogForm");
    setWindowTitle("If Dialog");
    setFixedSize(313, 207);
    const OkCancelButtons buttons = AddOkCancel(*this, {227, 8}, {227, 38});
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;
    Bevel1 = AddBevel(*this, {8, 8, 209, 185});
    // The position of an item is the value of Condition: 0 is A<B, 2 is A=B and 4 is A>B. Moving
    // an item would change what a condition already set means.
    RadioGroup1 = new TRadioGroup({"A<B", "A<=B", "A=B", "A>=B", "A>B"}, this);
    RadioGroup1->setObjectName("RadioGroup1");
    RadioGroup1->setGeometry(24, 24, 177, 153);
    RadioGroup1->SetItemIndex(0);
    connect(OKBtn, &QPushButton::clicked, this, &TIfDialogForm::OKBtnClick);
}

// A component of another kind gives null; loading then does nothing and OK just closes.
bool TIfDialogForm::SetComponent(Component* instance) {
    EditedComponent = dynamic_cast<IfComp*>(instance);
    return true;
}

void TIfDialogForm::FormActivate() {
    if (EditedComponent) RadioGroup1->SetItemIndex(EditedComponent->Condition);
}

void TIfDialogForm::OKBtnClick() {
    const int chosen = RadioGroup1->ItemIndex();
    if (EditedComponent && chosen >= 0) EditedComponent->Condition = chosen;
    accept();
}

void TIfDialogForm::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

} // namespace tnw
