#include "ui/Forms.h"

#include "ui/About.h"
#include "ui/AnalogPallete.h"
#include "ui/ChildWin.h"
#include "ui/DSPPallete.h"
#include "ui/DigitalPallete.h"
#include "ui/EquationEdit.h"
#include "ui/Error.h"
#include "ui/GuiReporter.h"
#include "ui/Main.h"
#include "ui/MatrixEditor.h"
#include "ui/MatrixView.h"
#include "ui/Message.h"
#include "ui/NetListTextView.h"
#include "ui/OptionsDlg.h"
#include "ui/Plotter.h"
#include "ui/ProgramIcon.h"
#include "ui/PropertiesDispatch.h"
#include "ui/SimOptions.h"
#include "ui/ToolWindows.h"
#include "ui/Warning.h"
#include "ui/WireNameDlg.h"

#include <QApplication>

namespace tnw {

namespace {

template <typename Form> void Create(Form*& form) {
    if (!form) form = new Form;
}

template <typename Form> void Destroy(Form*& form) {
    delete form;
    form = nullptr;
}

} // namespace

void NameApplication() {
    // No display name: the platform would append it to every window's title.
    QApplication::setApplicationName("Tarnwright 1.9");
    QApplication::setWindowIcon(ProgramIcon());
}

void CreateForms() {
    Create(MainForm);
    Create(WarningDlg);
    Create(ErrorDlg);
    Create(ResultsForm);
    Create(MessageForm);
    Create(PalleteForm);
    Create(MatrixEditorDlg);
    Create(NetListTextViewForm);
    Create(PlotForm1);
    Create(EquationEditForm);
    Create(WireNameDlg);
    Create(AboutBox);
    if (!SimOptionsDlg) {
        SimOptionsDlg = new TSimOptionsDlg;
        // Its setup file name follows the caption of the current sheet window.
        SimOptionsDlg->SetActiveSheetCaption([] {
            TSheetSubWindow* current = MainForm ? MainForm->Sheets.CurrentChild() : nullptr;
            return current ? current->Sheet()->windowTitle().toStdString() : std::string();
        });
    }
    Create(DSPPalleteForm);
    Create(OptionsDlgForm);
    Create(DigitalPalleteForm1);
    Create(AnalogPalleteForm);
    CreateFamilyDialogs(MainForm->Shell);
    // The windows a run fills and the palettes are tool windows of the main window: they stay
    // above it, so a click on the main window never buries them, and above nothing else. They
    // open inside its work area.
    const struct {
        QWidget* view;
        QPoint opening;
    } views[] = {{ResultsForm, {16, 16}},
                 {MessageForm, {0, 250}},
                 {NetListTextViewForm, {48, 48}},
                 {PlotForm1, {32, 32}}};
    for (const auto& [view, opening] : views)
        if (view->parentWidget() != MainForm) {
            view->setParent(MainForm, (view->windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
            OpenInWorkArea(*view, opening);
            PassDropsToSheets(*view);
        }
    const std::initializer_list<QWidget*> palettes = {PalleteForm, DSPPalleteForm,
                                                      DigitalPalleteForm1, AnalogPalleteForm};
    int column = 0;
    for (QWidget* palette : palettes) {
        if (palette->parentWidget() != MainForm) {
            palette->setParent(MainForm, palette->windowFlags());
            OpenPaletteInWorkArea(*palette, column);
        }
        ++column;
    }
    // The three reporting forms exist now; this only installs the reporter.
    CreateReportingForms();
}

void DestroyForms() {
    DestroyReportingForms(); // the reporter, the run log, the error and warning dialogs
    DestroyFamilyDialogs();
    Destroy(AnalogPalleteForm);
    Destroy(DigitalPalleteForm1);
    Destroy(OptionsDlgForm);
    Destroy(DSPPalleteForm);
    Destroy(SimOptionsDlg);
    Destroy(AboutBox);
    Destroy(WireNameDlg);
    Destroy(EquationEditForm);
    Destroy(PlotForm1);
    Destroy(NetListTextViewForm);
    Destroy(MatrixEditorDlg);
    Destroy(PalleteForm);
    Destroy(ResultsForm);
    Destroy(MainForm);
}

} // namespace tnw
