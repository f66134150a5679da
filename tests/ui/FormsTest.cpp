/*
 * Checks the program's forms as CreateForms() leaves them: one of each, with the right caption,
 * and only the main window showing. The tests on MainFormTest reach the forms through their global
 * pointers and drive the main window by triggering its menu actions. Help is compared with the
 * palettes, whose categories and kinds its pages must list in the same order. The last test does
 * without the main window and builds a help form under a recording reporter, to show that looking
 * up descriptions reports nothing.
 */
#include "MainFormFixture.h"

#include "components/basic/forms/BasicDialogs.h"
#include "components/basic/forms/CopyDataDlg.h"
#include "components/basic/forms/GetSetDlg.h"
#include "components/basic/forms/PinMapDlg.h"
#include "components/basic/forms/ScaleAdjust.h"
#include "components/signal/forms/GeneratorEditor.h"
#include "components/signal/forms/KindForms.h"
#include "components/signal/forms/SignalDialogs.h"
#include "ui/About.h"
#include "ui/AnalogPallete.h"
#include "ui/EquationEdit.h"
#include "ui/Error.h"
#include "ui/GuiReporter.h"
#include "ui/Help.h"
#include "ui/MatrixEditor.h"
#include "ui/MatrixView.h"
#include "ui/Message.h"
#include "ui/NetListTextView.h"
#include "ui/OptionsDlg.h"
#include "ui/Plotter.h"
#include "ui/SimOptions.h"
#include "ui/Warning.h"
#include "ui/WireNameDlg.h"

#include "core/Report.h"
#include "model/Factory.h"
#include "support/RecordingReporter.h"

#include <QAction>
#include <QTabWidget>
#include <QWindow>

namespace tnw::test {
namespace {

// The table reads the global pointers when the test starts, so a form that was not made shows up
// as null. That check is an ASSERT because the lines after it dereference the pointer.
TEST_F(MainFormTest, StartUpMakesEachFormOnceWithItsCaption) {
    const struct {
        QWidget* form;
        const char* caption;
    } forms[] = {
        {MainForm, "Tarnwright"},
        {WarningDlg, "Warning"},
        {ErrorDlg, "Error"},
        {ResultsForm, "Matrix Viewer"},
        {MessageForm, "Message"},
        {PalleteForm, ""},
        {MatrixEditorDlg, "Define or Edit Matrix"},
        {NetListTextViewForm, "NetList"},
        {PlotForm1, "Plot"},
        {EquationEditForm, "Equation"},
        {WireNameDlg, "Wire Name"},
        {AboutBox, "About"},
        {SimOptionsDlg, "Simulate Options"},
        {PinMapForm, "Set Pin Connection"},
        {ScaleDlg, "Enter adjustment factors"},
        {DSPPalleteForm, "DSP"},
        {OptionsDlgForm, "Options"},
        {DigitalPalleteForm1, "Digital"},
        {AnalogPalleteForm, "AnalogPallete"},
        {GetSetForm, "Element to Reference"},
        {CopyDataForm, "Copy Data"},
        {GeneratorForm, "Generator Settings"},
        {ComparitorDlg, "Comparitor Data"},
        {OpAmpDlg, "OpAmp Data"},
        {DelaynDlg, "Set delay properties"},
        {IntegratorDlg, "Integrator Properties"},
        {RegisterDlg, "Register Properties"},
        {DigitalDlg, "Dialog"},
    };
    for (const auto& f : forms) {
        ASSERT_NE(f.form, nullptr) << f.caption;
        EXPECT_EQ(f.form->windowTitle(), f.caption);
        // Compares two truth values: the main form must be visible and every other form hidden.
        EXPECT_EQ(f.form->isVisible(), f.form == MainForm) << f.caption;
    }
    // A second call makes nothing new.
    TMainForm* main = MainForm;
    TPalleteForm* palette = PalleteForm;
    CreateForms();
    EXPECT_EQ(MainForm, main);
    EXPECT_EQ(PalleteForm, palette);
    // Errors reach the shared dialog from now on.
    EXPECT_NE(dynamic_cast<GuiReporter*>(&CurrentReporter()), nullptr);
}

// Qt appends a display name to every window title; the program sets none, so a title is its
// form's caption alone. A palette without a caption shows a blank title bar, not the program's
// name in its place.
TEST_F(MainFormTest, WindowTitlesAreTheCaptionsAlone) {
    // The application name belongs to the whole process, so it is saved here and put back before
    // the forms are shown.
    const QString before = QCoreApplication::applicationName();
    NameApplication();
    EXPECT_EQ(QCoreApplication::applicationName(), "Tarnwright 1.9");
    // Qt returns the application name as the display name while none has been set. After this
    // change the answer is "probe" only if NameApplication() left the display name alone;
    // otherwise the name it had set would come back.
    QCoreApplication::setApplicationName("probe");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe") << "a display name was set";
    QCoreApplication::setApplicationName(before);

    // A widget normally has no native window, and windowHandle() is null, until it is shown.
    PalleteForm->show();
    DSPPalleteForm->show();
    ASSERT_NE(PalleteForm->windowHandle(), nullptr);
    EXPECT_EQ(PalleteForm->windowTitle(), "");
    // The widget keeps its empty caption, and only the native window's title becomes a single
    // space.
    EXPECT_EQ(PalleteForm->windowHandle()->title(), " ");
    EXPECT_EQ(DSPPalleteForm->windowHandle()->title(), "DSP");
    EXPECT_EQ(MainForm->windowHandle()->title(), "Tarnwright");
}

TEST_F(MainFormTest, HelpContentsShowsAPagePerPalette) {
    MainForm->ContentsItem->trigger();
    THelpForm* form = nullptr;
    // The test has no pointer to the help form, so it looks for one among the top-level widgets.
    // If there were several, the last would be taken; the count at the end rules that out.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<THelpForm*>(w)) form = h;
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Pages->currentIndex(), 0);
    QStringList tabs;
    for (int i = 0; i < form->Pages->count(); ++i)
        tabs << form->Pages->tabText(i);
    EXPECT_EQ(tabs, QStringList({"Contents", "Standard", "DSP", "Digital", "Analog"}));

    // Each palette page lists its kinds in the palette's order, under their categories.
    const QString dsp = form->PageText("DSP");
    const qsizetype delayn = dsp.indexOf("Delayn");
    const qsizetype filter = dsp.indexOf("Filter");
    const qsizetype fir = dsp.indexOf("FIR");
    const qsizetype ifft = dsp.indexOf("IFFT");
    // indexOf gives -1 for a missing name. The first comparison excludes that for Delayn, and the
    // rising chain for the rest: were FIR missing, fir would be -1 and filter < fir would fail.
    EXPECT_TRUE(delayn >= 0 && delayn < filter && filter < fir && fir < ifft) << dsp.toStdString();
    const QString standard = form->PageText("Standard");
    for (const PaletteGroup& group : TPalleteForm::Contents()) {
        // Each category is searched for from the top of the page, and its types from there on,
        // each from where the one before was found. A type listed too early is therefore not
        // found. A missing one sets at to -1, which starts the next search at the last character,
        // so the types after it may fail as well.
        qsizetype at = standard.indexOf(group.Category);
        ASSERT_GE(at, 0) << group.Category.toStdString();
        for (const QString& type : group.Types) {
            qsizetype next = standard.indexOf(type, at);
            EXPECT_GT(next, at) << type.toStdString();
            at = next;
        }
    }
    EXPECT_TRUE(form->PageText("Analog").contains("Fourquad"));

    // Again at the contents page, and still one window.
    form->Pages->setCurrentIndex(3);
    MainForm->ContentsItem->trigger();
    EXPECT_EQ(form->Pages->currentIndex(), 0);
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<THelpForm*>(w)) ++count;
    EXPECT_EQ(count, 1);
}

TEST(KindDescriptionTest, FromTheKindItselfAndQuietly) {
    // Must exist before the first lookup: it is the reporter in force while it lives, as the last
    // check confirms, and so it catches whatever the lookups report.
    RecordingReporter rec;
    EXPECT_EQ(KindDescription("+"), MakeComponent("+", "X")->Description);
    EXPECT_FALSE(KindDescription("Constant").empty());
    // Names for which no description is found must give an empty string, not an error message.
    for (const char* unknown : {"Algebra", "Fourquad", "cosh", "User", "New", "ForLoop"})
        EXPECT_EQ(KindDescription(unknown), "") << unknown;
    EXPECT_TRUE(rec.messages.empty());

    THelpForm help;
    EXPECT_TRUE(rec.messages.empty()) << "building the pages shows nothing";
    const QString adder = QString::fromStdString(KindDescription("+"));
    EXPECT_TRUE(help.PageText("Standard").contains(adder));
    // Building the pages must leave the same reporter in force as before, not merely a silent one.
    EXPECT_TRUE(&CurrentReporter() == &rec);
}

} // namespace
} // namespace tnw::test
