#include "ui/PropertiesDispatch.h"

#include "model/Component.h"
#include "model/Sheet.h"
#include "ui/ChildWin.h"
#include "ui/EditorModes.h"

#include <utility>

namespace tnw {

namespace {

ComponentHook g_modelViewer;

std::vector<FamilyDialogs>& Families() {
    static std::vector<FamilyDialogs> families;
    return families;
}

} // namespace

LabelClickAction ChooseLabelClickAction(bool altHeld, bool infoMode, bool propertyMode) {
    if (!infoMode && !propertyMode) return LabelClickAction::Nothing;
    const bool viewer = infoMode != altHeld;
    return viewer ? LabelClickAction::ModelViewer : LabelClickAction::Properties;
}

void LabelRightClick(TMDIChild& sheet, Component* instance, bool altHeld) {
    const EditorModes& modes = sheet.Modes();
    if (!modes.Select() || !instance) return;
    sheet.Model().CurrentInstance = instance;
    switch (ChooseLabelClickAction(altHeld, modes.Info(), modes.Property())) {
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
    for (const FamilyDialogs& family : Families())
        for (const PropertiesRow& row : family.Rows)
            for (const std::string& name : row.TypeNames)
                if (instance->ModelName == name) {
                    row.Open(sheet, *instance);
                    return true;
                }
    return false;
}

std::vector<std::string> PropertiesTypeNames() {
    std::vector<std::string> names;
    for (const FamilyDialogs& family : Families())
        for (const PropertiesRow& row : family.Rows)
            names.insert(names.end(), row.TypeNames.begin(), row.TypeNames.end());
    return names;
}

void RegisterFamilyDialogs(FamilyDialogs family) {
    Families().push_back(std::move(family));
}

void CreateFamilyDialogs(ShellContext& shell) {
    for (const FamilyDialogs& family : Families())
        if (family.Create) family.Create(shell);
}

void DestroyFamilyDialogs() {
    for (auto it = Families().rbegin(); it != Families().rend(); ++it)
        if (it->Destroy) it->Destroy();
}

ComponentHook SetModelViewerHook(ComponentHook hook) {
    return std::exchange(g_modelViewer, std::move(hook));
}

} // namespace tnw
