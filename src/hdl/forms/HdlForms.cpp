#include "hdl/forms/HdlForms.h"

#include "hdl/BuildVHDL.h"
#include "hdl/forms/CompEditor.h"
#include "hdl/forms/TextEditor.h"
#include "ui/DialogRunner.h"
#include "ui/PropertiesDispatch.h"
#include "ui/ShellContext.h"
#include "ui/TextTools.h"

namespace tnw {

void CreateHdlForms(ShellContext& shell) {
    // The start directory kept whole, not the main window's shortened copy.
    const auto startDirectory = [&shell] { return shell.StartDirectory(); };
    if (!TextEditorForm) {
        TextEditorForm = new TTextEditorForm;
        TextEditorForm->PrinterSource = shell.Printer;
    }
    if (!CompEditorDlg) {
        CompEditorDlg = new TCompEditorDlg;
        CompEditorDlg->PrinterSource = shell.Printer;
        CompEditorDlg->StartDirectorySource = startDirectory;
    }
    SetModelViewerHook([](Component* instance) {
        if (!CompEditorDlg || !CompEditorDlg->SetComponent(instance)) return;
        RunDialog(*CompEditorDlg);
    });
    TextToolHooks hooks;
    hooks.ShowTextEditor = [] {
        if (TextEditorForm) TextEditorForm->ShowEditor();
    };
    hooks.ExportVHDL = [startDirectory](const SheetModel& sheet) {
        if (!TextEditorForm) return;
        BuildVHDL exporter(startDirectory());
        exporter.SetSheet(&sheet);
        TextEditorForm->ShowExport(exporter.Build());
    };
    hooks.HasUnsavedText = [] { return TextEditorForm && TextEditorForm->HasUnsavedText(); };
    SetTextToolHooks(std::move(hooks));
}

void DestroyHdlForms() {
    SetTextToolHooks({});
    SetModelViewerHook(nullptr);
    delete CompEditorDlg;
    CompEditorDlg = nullptr;
    delete TextEditorForm;
    TextEditorForm = nullptr;
}

} // namespace tnw
