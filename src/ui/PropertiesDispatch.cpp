/*
 * Routes a right click on an instance's label to the model viewer hook or to a dialog found by the
 * instance's type name. Families() holds the registered table: lookup and creation walk it front
 * to back, destruction back to front. Families have to be registered before CreateFamilyDialogs
 * runs, as registering alone makes no forms. The two data file dialogs are found by name among the
 * sheet window's children.
 */
#include "ui/PropertiesDispatch.h"

#include "model/Component.h"
#include "model/Sheet.h"
#include "ui/EditorModes.h"
#include "ui/FileDialogs.h"
#include "ui/FormSupport.h"

#include <utility>

namespace tnw {

namespace {

ComponentHook g_modelViewer;

// A function-local static is built on first use, so even a registration made during static
// initialisation finds a constructed vector.
std::vector<FamilyDialogs>& Families() {
    static std::vector<FamilyDialogs> families;
    return families;
}

// A dialog of the sheet window, made the first time it is asked for and kept with the window.
template <typename Setup> QFileDialog& KeptDialog(QWidget& sheet, const char* name, Setup setup) {
    // The object name is the key: setup runs only when no direct child has it, so a later call
    // leaves the dialog's state alone.
    if (auto* kept = sheet.findChild<QFileDialog*>(name, Qt::FindDirectChildrenOnly)) return *kept;
    QFileDialog* dialog = MakeFileDialog(&sheet, name);
    setup(*dialog);
    return *dialog;
}

// The file the user confirmed in one of the sheet's file dialogs.
std::optional<std::string> ChosenDataFile(QFileDialog& dialog) {
    const QString chosen = RunFileDialog(dialog);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
}

} // namespace

LabelClickAction ChooseLabelClickAction(bool altHeld, bool infoMode, bool propertyMode) {
    if (!infoMode && !propertyMode) return LabelClickAction::Nothing;
    // Info without Alt gives true != false, the viewer; property mode alone with Alt gives false
    // != true, also the viewer. When both modes are set, info decides.
    const bool viewer = infoMode != altHeld;
    return viewer ? LabelClickAction::ModelViewer : LabelClickAction::Properties;
}

void LabelRightClick(QWidget& window, SheetModel& sheet, const EditorModes& modes,
                     Component* instance, bool altHeld) {
    if (!modes.Select() || !instance) return;
    sheet.CurrentInstance = instance;
    switch (ChooseLabelClickAction(altHeld, modes.Info(), modes.Property())) {
    case LabelClickAction::Properties:
        ShowProperties(window, sheet, instance);
        break;
    case LabelClickAction::ModelViewer:
        if (g_modelViewer) g_modelViewer(instance);
        break;
    case LabelClickAction::Nothing:
        break;
    }
}

bool ShowProperties(const PropertiesCall& call) {
    call.Sheet.MarkModified();
    for (const FamilyDialogs& family : Families())
        for (const DialogLine& line : family.Lines)
            for (const std::string& name : line.TypeNames)
                if (call.Instance.ModelName == name) {
                    // A line that lists type names needs Open set, since calling an empty
                    // std::function throws.
                    line.Open(call);
                    return true;
                }
    return false;
}

bool ShowProperties(QWidget& window, SheetModel& sheet, Component* instance) {
    // Comes before any MarkModified, so a refused request leaves the sheet's modified state as it
    // was.
    if (RefusedDuringRun()) return false;
    if (!instance) {
        sheet.MarkModified();
        return false;
    }
    // Each file dialog is made only when a row calls its chooser. The lambdas hold the window by
    // reference, so a row must not keep them beyond its lifetime.
    return ShowProperties({sheet, *instance,
                           [&window] { return ChosenDataFile(SaveDataDialog(window)); },
                           [&window] { return ChosenDataFile(OpenDataDialog(window)); }});
}

std::vector<std::string> PropertiesTypeNames() {
    std::vector<std::string> names;
    for (const FamilyDialogs& family : Families())
        for (const DialogLine& line : family.Lines)
            names.insert(names.end(), line.TypeNames.begin(), line.TypeNames.end());
    return names;
}

void RegisterFamilyDialogs(FamilyDialogs family) {
    Families().push_back(std::move(family));
}

void CreateFamilyDialogs(ShellContext& shell) {
    for (const FamilyDialogs& family : Families()) {
        for (const DialogLine& line : family.Lines)
            if (line.Create) line.Create();
        // Created may use forms of its own and earlier families; those of later families are not
        // made yet.
        if (family.Created) family.Created(shell);
    }
}

void DestroyFamilyDialogs() {
    for (auto family = Families().rbegin(); family != Families().rend(); ++family) {
        if (family->Destroying) family->Destroying();
        for (auto line = family->Lines.rbegin(); line != family->Lines.rend(); ++line)
            if (line->Destroy) line->Destroy();
    }
}

QFileDialog& SaveDataDialog(QWidget& sheet) {
    // Naming a FileOut's file writes nothing: every run writes it afresh, which is what the
    // instance is for, so choosing an existing one asks nothing.
    return KeptDialog(sheet, "SaveDialog", [](QFileDialog& dialog) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter("Tarnwright Data(*.dat)");
        dialog.selectFile("*.dat");
    });
}

QFileDialog& OpenDataDialog(QWidget& sheet) {
    return KeptDialog(sheet, "OpenDataDialog", [](QFileDialog& dialog) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // A file that a later run writes may be named before it exists.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter("Tarnwright data (*.dat)");
    });
}

ComponentHook SetModelViewerHook(ComponentHook hook) {
    // Handing back the old hook lets a caller install one for a while and then restore it.
    return std::exchange(g_modelViewer, std::move(hook));
}

} // namespace tnw
