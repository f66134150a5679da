#include "ui/PropertiesDispatch.h"

#include "components/basic/forms/CopyDataDlg.h"
#include "components/basic/forms/GetSetDlg.h"
#include "components/basic/forms/PinMapDlg.h"
#include "components/basic/forms/ScaleAdjust.h"
#include "model/Component.h"
#include "model/Sheet.h"
#include "ui/ChildWin.h"
#include "ui/DialogRunner.h"
#include "ui/Forms.h"
#include "ui/Main.h"
#include "ui/MatrixEditor.h"

#include <utility>

namespace tnw {

namespace {

ComponentHook g_modelViewer;

struct PropertiesRow {
    std::vector<std::string> TypeNames;
    std::function<void(TMDIChild& sheet, Component& instance)> Open;
};

// Gives a long-lived dialog its instance and shows it; its own OK writes the instance back.
template <typename Dialog> void Edit(Dialog* dialog, Component& instance) {
    if (!dialog) return;
    dialog->SetComponent(&instance);
    RunDialog(*dialog);
}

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

// Rows of kinds that are not built yet join the table with them.
const std::vector<PropertiesRow>& Table() {
    static const std::vector<PropertiesRow> table = {
        {{"Constant"}, [](TMDIChild&, Component& c) { EditMatrix(&c); }},
        {{"Input", "Output"}, [](TMDIChild&, Component& c) { Edit(PinMapForm, c); }},
        {{"kA-b"}, [](TMDIChild&, Component& c) { Edit(ScaleDlg, c); }},
        {{"User"}, [](TMDIChild&, Component& c) { RestoreBodySheet(c); }},
        {{"Set", "Get"}, [](TMDIChild&, Component& c) { Edit(GetSetForm, c); }},
        {{"Copy"}, [](TMDIChild&, Component& c) { Edit(CopyDataForm, c); }},
    };
    return table;
}

} // namespace

LabelClickAction ChooseLabelClickAction(bool altHeld, bool infoMode, bool propertyMode) {
    if (!infoMode && !propertyMode) return LabelClickAction::Nothing;
    const bool viewer = infoMode != altHeld;
    return viewer ? LabelClickAction::ModelViewer : LabelClickAction::Properties;
}

void LabelRightClick(TMDIChild& sheet, Component* instance, bool altHeld) {
    if (!MainForm || !MainForm->SelectMode || !instance) return;
    sheet.Model().CurrentInstance = instance;
    switch (ChooseLabelClickAction(altHeld, MainForm->InfoMode, MainForm->PropertyMode)) {
    case LabelClickAction::Properties:
        ShowProperties(sheet, instance);
        break;
    case LabelClickAction::ModelViewer:
        if (g_modelViewer) g_modelViewer(instance);
        break;
    case LabelClickAction::Nothing:
        break;
    }
}

bool ShowProperties(TMDIChild& sheet, Component* instance) {
    sheet.MarkModified();
    if (!instance) return false;
    for (const PropertiesRow& row : Table())
        for (const std::string& name : row.TypeNames)
            if (instance->ModelName == name) {
                row.Open(sheet, *instance);
                return true;
            }
    return false;
}

std::vector<std::string> PropertiesTypeNames() {
    std::vector<std::string> names;
    for (const PropertiesRow& row : Table())
        names.insert(names.end(), row.TypeNames.begin(), row.TypeNames.end());
    return names;
}

ComponentHook SetModelViewerHook(ComponentHook hook) {
    return std::exchange(g_modelViewer, std::move(hook));
}

} // namespace tnw
