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
        // It opens inside the main window's work area, as the run's views do, but stays a
        // window of its own.
        if (shell.ToolOwner) OpenInWorkAreaOf(*editor, *shell.ToolOwner, kTextEditorOpening);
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
            if (!editor) return;
            BuildVHDL exporter(startDirectory());
            exporter.SetSheet(&sheet);
            editor->ShowExport(exporter.Build());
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
