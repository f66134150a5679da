#include "components/forms/KindDialogs.h"

#include "components/basic/forms/BasicDialogs.h"
#include "components/control/forms/ControlDialogs.h"
#include "components/signal/forms/SignalDialogs.h"
#include "hdl/forms/HdlForms.h"

namespace tnw {

void InstallKindDialogs() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // The dispatch rows keep the properties table's order.
    RegisterFamilyDialogs(BasicDialogs());
    RegisterFamilyDialogs(ControlDialogs());
    RegisterFamilyDialogs(SignalDialogs());
    // The text editor and the component model viewer, made once like the dialogs.
    RegisterFamilyDialogs(HdlForms());
}

} // namespace tnw
