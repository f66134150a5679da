/*
 * Ties the basic component kinds to what edits their properties. "Constant" opens the matrix
 * editor on the instance itself, while the others go to a dialog class, which pairs such as "Set"
 * and "Get" share.
 */
#include "components/basic/forms/BasicDialogs.h"

#include "components/basic/forms/CopyDataDlg.h"
#include "components/basic/forms/GetSetDlg.h"
#include "components/basic/forms/PinMapDlg.h"
#include "components/basic/forms/ScaleAdjust.h"
#include "ui/MatrixEditor.h"

namespace tnw {

FamilyDialogs BasicDialogs() {
    FamilyDialogs family;
    family.Lines = {
        Action({"Constant"}, [](const PropertiesCall& call) { EditMatrix(&call.Instance); }),
        Dialog<TPinMapForm>({"Input", "Output"}),
        Dialog<TScaleDlg>({"kA-b"}),
        Dialog<TGetSetForm>({"Set", "Get"}),
        Dialog<TCopyDataForm>({"Copy"}),
    };
    return family;
}

} // namespace tnw
