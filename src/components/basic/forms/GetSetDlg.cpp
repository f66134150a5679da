/*
 * Edits the row and column of either of two component kinds in one dialog. SetComponent decides
 * which typed pointer is set, and Bindings turns that pointer into the addresses that the base
 * dialog works on. Attach the instance first; with none attached there are no bindings.
 */
#include "components/basic/forms/GetSetDlg.h"

#include "components/basic/Get.h"
#include "components/basic/Set.h"

namespace tnw {

// The base builds the widgets before the members are initialised, so they can be looked up by
// name. Those names must match the ones in the field list.
TGetSetForm::TGetSetForm()
    : TFieldsDialog(
          "GetSetForm", "Element to Reference",
          {{"Row", "RowEdit", "0", Arrows{"UpDown1", 0, 1000, true}, "RowLabel"},
           {"Column", "ColumnEdit", "0", Arrows{"UpDown2", 0, 1000, true}, "ColumnLabel"}},
          {.Bevel = true,
           .Width = 273,
           .Height = 214,
           .LabelWidth = 84,
           .Top = 48,
           .RowPitch = 56,
           .UnboundKeepsTexts = true}),
      RowLabel(FieldLabel("RowLabel")), RowEdit(Edit("RowEdit")), UpDown1(Arrow("UpDown1")),
      ColumnLabel(FieldLabel("ColumnLabel")), ColumnEdit(Edit("ColumnEdit")),
      UpDown2(Arrow("UpDown2")) {}

bool TGetSetForm::SetComponent(Component* component) {
    TFieldsDialog::SetComponent(component);
    // Both are cleared first, so at most one is set afterwards and an instance from an earlier
    // call cannot be edited by mistake.
    EditedGetComp = nullptr;
    EditedSetComp = nullptr;
    if (!component) return true;
    if (component->ModelName == "Set") EditedSetComp = dynamic_cast<SetComp*>(component);
    if (component->ModelName == "Get") EditedGetComp = dynamic_cast<GetComp*>(component);
    return true;
}

// Row is bound before Column.
std::vector<TFieldsDialog::Binding> TGetSetForm::Bindings() {
    std::vector<Binding> bindings;
    const auto bind = [&bindings](std::int32_t& row, std::int32_t& column) {
        bindings.push_back({"RowEdit", &row});
        bindings.push_back({"ColumnEdit", &column});
    };
    if (EditedSetComp) bind(EditedSetComp->Row, EditedSetComp->Column);
    if (EditedGetComp) bind(EditedGetComp->Row, EditedGetComp->Column);
    return bindings;
}

} // namespace tnw
