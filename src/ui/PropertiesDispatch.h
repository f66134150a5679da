#pragma once
// The right click on an instance's label, and the one table from a component's type name to
// the dialog that edits the instance. The sheet window's mouse handling calls in here.

#include "ui/DialogRunner.h"

#include <functional>
#include <string>
#include <vector>

namespace tnw {

class Component;
class TMDIChild;
struct ShellContext;

// What a right click on an instance label opens.
enum class LabelClickAction { Nothing, Properties, ModelViewer };

// Info mode opens the model viewer, property mode the properties dialog; Alt swaps the two.
// With neither mode set nothing opens.
LabelClickAction ChooseLabelClickAction(bool altHeld, bool infoMode, bool propertyMode);

// The right click on the label of an instance of the sheet, with the sheet's modes:
// only in select mode; the instance becomes the sheet's current one, then its properties
// dialog or the model viewer opens.
void LabelRightClick(TMDIChild& sheet, Component* instance, bool altHeld);

// Marks the sheet modified whatever follows, then opens what the first row holding the
// instance's type name gives. False when no row holds it (nothing opens).
bool ShowProperties(TMDIChild& sheet, Component* instance);

// The type names of the table, in row order.
std::vector<std::string> PropertiesTypeNames();

// What a row of the table does with the instance it was chosen for.
using PropertiesOpen = std::function<void(TMDIChild& sheet, Component& instance)>;

struct PropertiesRow {
    std::vector<std::string> TypeNames;
    PropertiesOpen Open;
};

// A component family's dialogs: made once at start-up after the shell's own forms, with what
// the shell hands them, deleted again before them, last family first; their rows join the
// table in registration order.
struct FamilyDialogs {
    std::function<void(ShellContext& shell)> Create;
    std::function<void()> Destroy;
    std::vector<PropertiesRow> Rows;
};

void RegisterFamilyDialogs(FamilyDialogs family);

// A family's long-lived form, made once and deleted again.
template <typename Form> void CreateFamilyForm(Form*& form) {
    if (!form) form = new Form;
}
template <typename Form> void DestroyFamilyForm(Form*& form) {
    delete form;
    form = nullptr;
}

// Makes, and deletes again, every registered family's dialogs (called by CreateForms and
// DestroyForms).
void CreateFamilyDialogs(ShellContext& shell);
void DestroyFamilyDialogs();

// Gives a long-lived dialog its instance and shows it; its own OK writes the instance back.
template <typename Dialog> void Edit(Dialog* dialog, Component& instance) {
    if (!dialog) return;
    dialog->SetComponent(&instance);
    RunDialog(*dialog);
}

// What opens the component model viewer, which is made elsewhere. Without one, nothing opens.
// Returns the previous hook.
using ComponentHook = std::function<void(Component*)>;
ComponentHook SetModelViewerHook(ComponentHook hook);

} // namespace tnw
