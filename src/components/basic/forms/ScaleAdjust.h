#pragma once
// "Enter adjustment factors": edits the scale factor k and the offset b of a "kA-b" instance.

#include "ui/FieldsDialog.h"

class QLabel;
class QLineEdit;

namespace tnw {

class TScaleDlg : public TFieldsDialog {
    Q_OBJECT
public:
    // On show the edits take k and b with up to 15 significant digits; OK converts k, then b:
    // a text that is not a number is shown and stops there, the values converted before it
    // kept, and the dialog closes either way. Another kind attaches nothing to edit.
    TScaleDlg();

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* kEdit;
    QLineEdit* bEdit;

protected:
    std::vector<Binding> Bindings() override;
};

} // namespace tnw
