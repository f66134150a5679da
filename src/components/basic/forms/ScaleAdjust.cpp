/*
 * Lets the user edit the two factors of a scaling component. The base dialog builds the fields and
 * moves the values; this class only says which field belongs to which number.
 */
#include "components/basic/forms/ScaleAdjust.h"

#include "components/basic/Scale.h"

namespace tnw {

TScaleDlg::TScaleDlg()
    : TFieldsDialog("ScaleDlg", "Enter adjustment factors",
                    {{"Scale factor k", "kEdit", "1.0"}, {"offset factor b", "bEdit", "0.0"}},
                    {.Bevel = true,
                     .Width = 273,
                     .Height = 214,
                     .LabelWidth = 100,
                     .Top = 40,
                     .RowPitch = 64,
                     .UnboundKeepsTexts = true}),
      Label1(FieldLabel("Label1")), Label2(FieldLabel("Label2")), kEdit(Edit("kEdit")),
      bEdit(Edit("bEdit")) {}

std::vector<TFieldsDialog::Binding> TScaleDlg::Bindings() {
    // Null or another kind fails the cast and yields no bindings.
    auto* scale = dynamic_cast<ScaleComp*>(EditedComponent);
    if (!scale) return {};
    // The names must match the field list in the constructor.
    return {{"kEdit", &scale->ScaleFactor}, {"bEdit", &scale->Offset}};
}

} // namespace tnw
