#include "components/control/forms/ControlDialogs.h"

#include "model/Component.h"
#include "ui/ChildWin.h"
#include "ui/Main.h"

#include <QString>

namespace tnw {

namespace {

// The instance's sub-design sheet, found by its caption (newest first), back into view.
void RestoreBodySheet(Component& instance) {
    if (!MainForm) return;
    const QString caption = QString::fromStdString(instance.InstanceName);
    for (TMDIChild* sheet : MainForm->SheetList) {
        if (sheet->windowTitle() != caption) continue;
        if (TSheetSubWindow* frame = MainForm->FrameOf(sheet)) frame->showNormal();
        return;
    }
}

} // namespace

FamilyDialogs ControlDialogs() {
    FamilyDialogs family;
    family.Rows = {
        {{"User"}, [](TMDIChild&, Component& c) { RestoreBodySheet(c); }},
    };
    return family;
}

} // namespace tnw
