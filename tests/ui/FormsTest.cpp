#include "MainFormFixture.h"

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

namespace tnw::test {
namespace {

TEST_F(MainFormTest, StartUpMakesEachFormOnceWithItsCaption) {
    ExpectFormsMade({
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
        {DSPPalleteForm, "DSP"},
        {OptionsDlgForm, "Options"},
        {DigitalPalleteForm1, "Digital"},
        {AnalogPalleteForm, "AnalogPallete"},
    });
    // A second call makes nothing new.
    TMainForm* main = MainForm;
    TPalleteForm* palette = PalleteForm;
    CreateForms();
    EXPECT_EQ(MainForm, main);
    EXPECT_EQ(PalleteForm, palette);
    // Errors reach the shared dialog from now on.
    EXPECT_NE(dynamic_cast<GuiReporter*>(&CurrentReporter()), nullptr);
}

TEST_F(MainFormTest, HelpContentsShowsAPagePerPalette) {
    MainForm->ContentsItem->trigger();
    THelpForm* form = nullptr;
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
    EXPECT_TRUE(delayn >= 0 && delayn < filter && filter < fir && fir < ifft) << dsp.toStdString();
    const QString standard = form->PageText("Standard");
    for (const PaletteGroup& group : TPalleteForm::Contents()) {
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
    RecordingReporter rec;
    const std::string kind = FactoryTable().front().TypeName;
    EXPECT_EQ(KindDescription(kind), MakeComponent(kind, "X")->Description);
    EXPECT_FALSE(KindDescription(kind).empty());
    for (const char* unknown : {"Algebra", "Fourquad", "cosh", "User", "New", "ForLoop"})
        EXPECT_EQ(KindDescription(unknown), "") << unknown;
    EXPECT_TRUE(rec.messages.empty());

    THelpForm help;
    EXPECT_TRUE(rec.messages.empty()) << "building the pages shows nothing";
    const QString description = QString::fromStdString(KindDescription(kind));
    EXPECT_TRUE(help.PageText("Standard").contains(description));
    EXPECT_TRUE(&CurrentReporter() == &rec);
}

} // namespace
} // namespace tnw::test
