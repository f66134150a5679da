#pragma once
// The right click on an instance's label, and the one table from a component's type name to
// the dialog that edits the instance. The sheet window's mouse handling calls in here; each
// component family lists its dialogs as lines of data (its form and the type names it serves).

#include "ui/DialogRunner.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace tnw {

class Component;
class SheetModel;
class EditorModes;
struct ShellContext;

// What a right click on an instance label opens.
enum class LabelClickAction { Nothing, Properties, ModelViewer };

// Info mode opens the model viewer, property mode the properties dialog; Alt swaps the two.
// With neither mode set nothing opens.
LabelClickAction ChooseLabelClickAction(bool altHeld, bool infoMode, bool propertyMode);

// The right click on the label of an instance of the sheet shown in window, with the sheet's
// modes: only in select mode; the instance becomes the sheet's current one, then its
// properties dialog or the model viewer opens.
void LabelRightClick(QWidget& window, SheetModel& sheet, const EditorModes& modes,
                     Component* instance, bool altHeld);

// A chooser of a data file: the name the user confirmed, none when cancelled.
using ChooseFile = std::function<std::optional<std::string>()>;

// What a row of the table is given: the sheet, not its window.
struct PropertiesCall {
    SheetModel& Sheet;
    Component& Instance;
    // The sheet's two ".dat" file dialogs.
    ChooseFile ChooseDataFileToSave;
    ChooseFile ChooseDataFileToOpen;
};

// Marks the sheet modified whatever follows, then opens what the first row holding the
// instance's type name gives. False when no row holds it (nothing opens).
bool ShowProperties(const PropertiesCall& call);
// The same for an instance of the sheet shown in window, with the window's file dialogs.
bool ShowProperties(QWidget& window, SheetModel& sheet, Component* instance);

// The sheet window's dialogs for naming a matrix data file ("*.dat") to save to and to open,
// made when first asked for and kept with the window, so each shows the folder it was last
// left in.
QFileDialog& SaveDataDialog(QWidget& sheet);
QFileDialog& OpenDataDialog(QWidget& sheet);

// The type names of the table, in row order.
std::vector<std::string> PropertiesTypeNames();

using PropertiesOpen = std::function<void(const PropertiesCall& call)>;

// One line of a family's dialogs: the long-lived form it makes at start-up, if any, and the
// type names whose properties it opens (none: the form is made and never shown).
struct DialogLine {
    std::function<void()> Create;
    std::function<void()> Destroy;
    std::vector<std::string> TypeNames;
    PropertiesOpen Open;
};

// A component family's dialogs: made once at start-up after the shell's own forms, line by
// line, and deleted again before them, last family and last line first; their type names join
// the table in registration order. Created runs after the family's forms are made, with what
// the shell hands them; Destroying before they go.
struct FamilyDialogs {
    std::vector<DialogLine> Lines;
    std::function<void(ShellContext& shell)> Created;
    std::function<void()> Destroying;
};

void RegisterFamilyDialogs(FamilyDialogs family);

// Makes, and deletes again, every registered family's dialogs (called by CreateForms and
// DestroyForms).
void CreateFamilyDialogs(ShellContext& shell);
void DestroyFamilyDialogs();

// The one long-lived form of the class that a family's line makes; null before start-up made it
// and after the forms are deleted.
template <typename Form> Form*& FamilyFormSlot() {
    static Form* form = nullptr;
    return form;
}
template <typename Form> Form* FamilyForm() {
    return FamilyFormSlot<Form>();
}

// The common way a dialog takes its instance: it is given it, then shown; its own OK writes
// the instance back.
template <typename Form> void EditInstance(Form& form, const PropertiesCall& call) {
    form.SetComponent(&call.Instance);
    RunDialog(form);
}

template <typename Form> using FormOpen = void (*)(Form&, const PropertiesCall&);

// A form the family makes at start-up that no row shows.
template <typename Form> DialogLine MadeForm() {
    return {[] {
                Form*& form = FamilyFormSlot<Form>();
                if (!form) form = new Form;
            },
            [] {
                Form*& form = FamilyFormSlot<Form>();
                delete form;
                form = nullptr;
            },
            {},
            {}};
}

// A line whose form the family makes, opened for the type names by `open`.
template <typename Form>
DialogLine Dialog(std::vector<std::string> typeNames, FormOpen<Form> open = EditInstance<Form>) {
    DialogLine line = MadeForm<Form>();
    line.TypeNames = std::move(typeNames);
    line.Open = [open](const PropertiesCall& call) {
        if (Form* form = FamilyForm<Form>()) open(*form, call);
    };
    return line;
}

// A row without a form of the family: it opens something else for the type names.
inline DialogLine Action(std::vector<std::string> typeNames, PropertiesOpen open) {
    return {{}, {}, std::move(typeNames), std::move(open)};
}

// What opens the component model viewer, which is made elsewhere. Without one, nothing opens.
// Returns the previous hook.
using ComponentHook = std::function<void(Component*)>;
ComponentHook SetModelViewerHook(ComponentHook hook);

} // namespace tnw
