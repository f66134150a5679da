#include "hdl/forms/HdlForms.h"

#include "hdl/BuildVHDL.h"
#include "hdl/forms/CompEditor.h"
#include "hdl/forms/TextEditor.h"
#include "ui/DialogRunner.h"
#include "ui/Main.h"
#include "ui/Printing.h"
#include "ui/PropertiesDispatch.h"
#include "ui/TextTools.h"

namespace tnw {

namespace {

QPrinter* MainPrinter() {
    return MainForm ? &MainForm->SheetPrinter().Printer() : nullptr;
}

// The start directory kept whole, not the main window's shortened copy.
std::string StartDirectory() {
    return MainForm ? MainForm->Designs.GetStartDirectory() : std::string();
}

} // namespace

void CreateHdlForms() {
    if (!TextEditorForm) {
        TextEditorForm = new TTextEditorForm;
        TextEditorForm->PrinterSource = MainPrinter;
    }
    if (!CompEditorDlg) {
        CompEditorDlg = new TCompEditorDlg;
        CompEditorDlg->PrinterSource = MainPrinter;
        CompEditorDlg->StartDirectorySource = StartDirectory;
    }
    SetModelViewerHook([](Component* instance) {
        if (!CompEditorDlg || !CompEditorDlg->SetComponent(instance)) return;
        RunDialog(*CompEditorDlg);
    });
    TextToolHooks hooks;
    hooks.ShowTextEditor = [] {
        if (TextEditorForm) TextEditorForm->ShowEditor();
    };
    hooks.ExportVHDL = [](const SheetModel& sheet) {
        if (!TextEditorForm) return;
        BuildVHDL exporter(StartDirectory());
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
