#pragma once
// "Element to Reference": edits the row and column of a "Set" or "Get" instance.

#include "ui/FieldsDialog.h"

class QLabel;
class QLineEdit;

namespace tnw {

class GetComp;
class SetComp;

class TGetSetForm : public TFieldsDialog {
    Q_OBJECT
public:
    // On show the edits take the attached instance's row and column; OK converts Row, then
    // Column, into the attached Set instance, then the Get instance: a text that is not a whole
    // number is shown and stops there, and the dialog closes either way.
    TGetSetForm();

    // Attaches the instance by its model name, "Set" or "Get"; any other leaves none attached.
    bool SetComponent(Component* component);

    // The dialog does not own them.
    GetComp* EditedGetComp = nullptr;
    SetComp* EditedSetComp = nullptr;

    QLabel* RowLabel;
    QLineEdit* RowEdit;
    UpDown* UpDown1;
    QLabel* ColumnLabel;
    QLineEdit* ColumnEdit;
    UpDown* UpDown2;

protected:
    std::vector<Binding> Bindings() override;
};

} // namespace tnw
