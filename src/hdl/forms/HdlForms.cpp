#include "hdl/forms/HdlForms.h"

#include "hdl/BuildVHDL.h"
#include "hdl/forms/CompEditor.h"
#include "hdl/forms/TextEditor.h"
#include "ui/DialogRunner.h"
#include "ui/PropertiesDispatch.h"
#include "ui/ShellContext.h"
#include "ui/TextTools.h"
#include "ui/ToolWindows.h"

namespace tnw {

namespace {

// From the work area's top-left corner, clear of the run's views.
constexpr QPoint kTextEditorOpening(64, 64);

} // namespace

FamilyDialogs HdlForms() {
    FamilyDialogs family;
    family.Lines = {MadeForm<TTextEditorForm>(), MadeForm<TCompEditorDlg>()};
    family.Created = [](ShellContext& shell) {
        // The start directory kept whole, not the main window's shortened copy.
        const auto startDirectory = [&shell] { return shell.StartDirectory(); };
        TTextEditorForm* editor = FamilyForm<TTextEditorForm>();
        editor->PrinterSource = shell.Printer;
        // A tool window of the main window, as the run's views and the palettes are: it stays
        // above the main window, so a click there never buries it, and opens inside its work
        // area.
        if (shell.ToolOwner && editor->parentWidget() != shell.ToolOwner) {
            editor->setParent(shell.ToolOwner,
                              (editor->windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
            OpenInWorkArea(*editor, kTextEditorOpening);
        }
        TCompEditorDlg* viewer = FamilyForm<TCompEditorDlg>();
        viewer->PrinterSource = shell.Printer;
        viewer->StartDirectorySource = startDirectory;
        SetModelViewerHook([](Component* instance) {
            TCompEditorDlg* viewer = FamilyForm<TCompEditorDlg>();
            if (!viewer || !viewer->SetComponent(instance)) return;
            RunDialog(*viewer);
        });
        TextToolHooks hooks;
        hooks.ShowTextEditor = [] {
            if (TTextEditorForm* editor = FamilyForm<TTextEditorForm>()) editor->ShowEditor();
        };
        hooks.ExportVHDL = [startDirectory](const SheetModel& sheet) {
            TTextEditorForm* editor = FamilyForm<TTextEditorForm>();
            // The export replaces the editor's text: unsaved text only when the user agrees.
            if (!editor || !editor->MayReplaceText()) return;
            BuildVHDL exporter(startDirectory());
            exporter.SetSheet(&sheet);
            // Cancel on the warning about missing templates cancels the export.
            if (const std::optional<StyledText> text = exporter.Build()) editor->ShowExport(*text);
        };
        hooks.HasUnsavedText = [] {
            TTextEditorForm* editor = FamilyForm<TTextEditorForm>();
            return editor && editor->HasUnsavedText();
        };
        SetTextToolHooks(std::move(hooks));
    };
    family.Destroying = [] {
        SetTextToolHooks({});
        SetModelViewerHook(nullptr);
    };
    return family;
}

} // namespace tnw
