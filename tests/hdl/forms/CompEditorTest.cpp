/*
 * Tests the component viewer dialog: instance labels and pin buttons, the model page filled from a
 * template file, the register options and printing. Each test places components in the sheet
 * model, hands one to the dialog directly or by a right click on the sheet, and reads the result
 * back from the dialog's widgets. Templates come from a Vhdl folder inside a temporary directory.
 * Answers to modal dialogs are queued before the action that opens them, because that action does
 * not return until its dialog is closed.
 */
#include "ui/PrintSteps.h"
#include "ui/ScriptedDialogRunner.h"
#include "ui/SheetWindowFixture.h"

#include "hdl/forms/CompEditor.h"
#include "hdl/forms/StyledTextView.h"
#include "support/TempDir.h"
#include "ui/Printing.h"
#include "ui/PropertiesDispatch.h"
#include "ui/RadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <filesystem>

namespace tnw::test {
namespace {

// A component with any number of pins on each side.
class PinsComp : public Component {
public:
    PinsComp(int inputs, int outputs) { SetPinCounts(inputs, outputs); }
};

class CompEditorTest : public SheetWindowTest {
protected:
    // The Vhdl folder exists but starts empty, so a test that puts no template there meets a
    // missing template, not a missing folder. StartDirectory has to point at the temporary
    // directory before a test loads a model.
    void SetUp() override {
        SheetWindowTest::SetUp();
        std::filesystem::create_directory(dir.File("Vhdl"));
        MainForm->Designs.StartDirectory = dir.Path();
    }

    TCompEditorDlg& Viewer() const { return *FamilyForm<TCompEditorDlg>(); }
    QString ModelText() const { return ToQString(DocumentText(*Viewer().RichEdit->document())); }
    // Looks at the first occurrence, so the word must be in the text: a missing one gives -1 + 1 =
    // 0 and silently reads the format at the start of the document.
    QColor ModelColourOf(const QString& word) const {
        QTextCursor cursor(Viewer().RichEdit->document());
        // A cursor reports the format of the character before it, hence the + 1: "process" in "X3:
        // process" starts at 4, and position 5 reads its "p".
        cursor.setPosition(int(ModelText().indexOf(word)) + 1);
        const QTextCharFormat format = cursor.charFormat();
        // Text without a foreground of its own is drawn in the palette's colour, so that colour is
        // the answer here.
        return format.hasProperty(QTextFormat::ForegroundBrush)
                   ? format.foreground().color()
                   : Viewer().RichEdit->palette().color(QPalette::Text);
    }
    // The captions of the shown buttons, from the left; "" where hidden.
    static QStringList Buttons(const std::array<QToolButton*, 5>& buttons) {
        QStringList captions;
        // isVisibleTo ignores whether the dialog itself is on screen; isVisible would be false for
        // every button while the dialog is hidden.
        for (QToolButton* b : buttons)
            captions << (b->isVisibleTo(b->parentWidget()) ? b->text() : "");
        return captions;
    }

    TempDir dir;
    // Steps are used up in the order they were queued, and shown keeps growing through a test, so
    // its indexes count from the test's first dialog.
    ScriptedDialogRunner dialogs;
};

TEST_F(CompEditorTest, ShowsTheInstanceWithAButtonPerPin) {
    Component* add = Model().CreateInstance(40, 40, "+", 3, "");
    ASSERT_TRUE(Viewer().SetComponent(add));
    EXPECT_EQ(Viewer().InstanceNameLabel->text(), "X3");
    EXPECT_EQ(Viewer().ComponentNameLabel->text(), "Name: Adder");
    EXPECT_EQ(Viewer().InstanceNumberLabel->text(), "Number: 3");
    EXPECT_EQ(Viewer().LibraryNameLabel->text(),
              "Library: " + QString::fromStdString(add->LibraryName));
    EXPECT_EQ(Viewer().ModelNameLabel->text(), "Model: +");
    EXPECT_EQ(Viewer().DefinitionLabel->text(), QString::fromStdString(add->Description));
    EXPECT_TRUE(Viewer().DefinitionLabel->wordWrap());
    EXPECT_EQ(Viewer().DefinitionLabel->size(), QSize(315, 70));

    // Five slots per side, filled symmetrically: one pin takes the middle, two the ends, three
    // every other slot, four leave the middle free. Ten outputs do not fit, and that side then
    // shows no button at all.
    const struct {
        int inputs, outputs;
        QStringList in, out;
    } cases[] = {
        {3, 1, {"In1", "", "In2", "", "In3"}, {"", "", "Out1", "", ""}},
        {0, 4, {"", "", "", "", ""}, {"Out1", "Out2", "", "Out3", "Out4"}},
        {2, 5, {"In1", "", "", "", "In2"}, {"Out1", "Out2", "Out3", "Out4", "Out5"}},
        {5, 10, {"In1", "In2", "In3", "In4", "In5"}, {"", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        PinsComp pins(c.inputs, c.outputs);
        Viewer().SetComponent(&pins);
        EXPECT_EQ(Buttons(Viewer().InPinSpeedButtons), c.in) << c.inputs;
        EXPECT_EQ(Buttons(Viewer().OutPinSpeedButtons), c.out) << c.outputs;
    }
}

TEST_F(CompEditorTest, TheModelPageShowsTheTemplateColouredAndLoadsItAgain) {
    // The template has CR LF line ends and no final one, so the expected text below covers three
    // changes at once: Xnum becomes X3, the line ends become LF, and a last line end is added.
    dir.Put("Vhdl/Adder.vhd", "Xnum: process\r\nbegin -- Entity\r\nend process;");
    Component* add = Model().CreateInstance(40, 40, "+", 3, "");
    Viewer().SetComponent(add);
    Viewer().show();
    EXPECT_EQ(Viewer().PageControl->currentIndex(), 0);
    EXPECT_FALSE(Viewer().PageControl->isTabVisible(2));
    EXPECT_EQ(Viewer().PageControl->tabText(1), "Model");
    const QString model = "X3: process\nbegin -- Entity\nend process;\n";
    EXPECT_EQ(ModelText(), model);
    EXPECT_EQ(ModelColourOf("X3"), QColor(0, 128, 0));
    EXPECT_EQ(ModelColourOf("process"), QColor(255, 0, 0));
    // Entity is a VHDL keyword, but here it stands after "--", so it must stay black and keep its
    // capital letter.
    EXPECT_EQ(ModelColourOf("Entity"), QColor(0, 0, 0));
    EXPECT_EQ(Viewer().RichEdit->font().pointSize(), 12);

    // Edits are not kept: a page change and the VHDL item load the file again.
    Viewer().RichEdit->setPlainText("edited");
    Viewer().PageControl->setCurrentIndex(1);
    EXPECT_EQ(ModelText(), model);
    Viewer().RichEdit->setPlainText("edited");
    Viewer().VHDL2->trigger();
    EXPECT_EQ(ModelText(), model);
    // Loading converts only the text on the page; the file keeps its Xnum and its CR LF.
    EXPECT_EQ(TempDir::Read(dir.File("Vhdl/Adder.vhd")),
              "Xnum: process\r\nbegin -- Entity\r\nend process;");

    // No template: an empty page, and a warning that names it, once for the instance.
    dialogs.Click("OKBtn");
    // This instance, the page change and the menu item each give the viewer a reason to load the
    // model, yet one answer is queued and one dialog expected.
    Viewer().SetComponent(Model().CreateInstance(40, 140, "Transpose", 4, ""));
    Viewer().PageControl->setCurrentIndex(0);
    Viewer().VHDL2->trigger();
    EXPECT_EQ(ModelText(), "");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QString::fromStdString("VHDL model template not found in " +
                                                            dir.File("Vhdl") + ": Transpose.vhd"));
    Viewer().hide();
}

TEST_F(CompEditorTest, RegisteredSwitchesTheClockAndResetChoices) {
    TCompEditorDlg& v = Viewer();
    EXPECT_EQ(v.ResetRadioGroup->ItemIndex(), 2);
    EXPECT_EQ(v.ClockRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(v.TypeRadioGroup->ItemIndex(), 0);
    EXPECT_TRUE(v.SignedCheckBox->isChecked());
    // The box starts unchecked, so the first click turns it on and the second off; the second pass
    // shows that the choices are disabled again.
    for (bool on : {true, false}) {
        v.RegisteredCheckBox->click();
        EXPECT_EQ(v.RegisteredCheckBox->isChecked(), on);
        for (QWidget* w : std::initializer_list<QWidget*>{v.ResetRadioGroup, v.ClockRadioGroup,
                                                          v.ClockEnableCheckBox})
            EXPECT_EQ(w->isEnabled(), on) << w->objectName().toStdString();
    }
}

TEST_F(CompEditorTest, TheInfoRightClickOpensTheViewerModally) {
    dir.Put("Vhdl/Constant.vhd", "-- Xnum");
    Component* constant = Model().CreateInstance(40, 40, "Constant", 7, "");
    QString shownModel;
    // Runs while the viewer is open modally. The text is copied here and checked after the right
    // click returns, and the OK click is what lets it return.
    dialogs.Then([&](QDialog& d) {
        shownModel = ModelText();
        Viewer().OKBtn->click();
        return d.result();
    });
    // The right click opens the viewer in the info mode, so the mode is chosen first.
    MainForm->InfoSpeedButton->click();
    LabelRightClick(*sheet, constant, false);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Component Propertys");
    EXPECT_EQ(shownModel, "-- X7\n");
    EXPECT_EQ(Viewer().InstanceNameLabel->text(), "X7");
}

// The model prints on the printer the sheets print on: where to is asked through the print
// dialog each time, and the sheet's printout is replaced only after the question.
TEST_F(CompEditorTest, PrintAsksWhereAndNeverReplacesTheLastPrintoutUnasked) {
    dir.Put("Vhdl/Adder.vhd", "Xnum: adder;\n");
    ASSERT_NE(Model().CreateInstance(40, 200, "Constant", 1, ""), nullptr);
    const QString sheetPdf = QString::fromStdString(dir.File("sheet.pdf"));
    dialogs.Then(PrintToFile(sheetPdf));
    MainForm->PrintSheetItem->trigger();
    // These bytes are the reference for both later comparisons; any rewrite of the sheet's file
    // would show up against them.
    const QByteArray printedSheet = ReadAll(sheetPdf);
    ASSERT_TRUE(IsWholePdf(printedSheet));

    Viewer().SetComponent(Model().CreateInstance(40, 40, "+", 3, ""));
    Viewer().VHDL2->trigger();
    QString offered;
    // Two answers for one print: the first clicks Print with the offered file unchanged, the
    // second says No to the replace question that this raises. With the sheet's own print dialog
    // that makes the three dialogs counted below.
    dialogs
        .Then([&offered](QDialog& d) {
            // If the field is not found, offered stays empty and the comparison with the sheet's
            // path fails.
            if (auto* file = d.findChild<QLineEdit*>("filename")) offered = file->text();
            return ClickPrintKeptOpen(d);
        })
        .Answer(QMessageBox::No);
    Viewer().Print1->trigger();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[1].objectName, "PrintDialog");
    EXPECT_EQ(offered, sheetPdf);
    EXPECT_EQ(dialogs.shown[2].objectName, "ReplaceQuestion");
    EXPECT_EQ(ReadAll(sheetPdf), printedSheet);

    // Another file: the model prints there under its title; the sheet's printout stays.
    const QString modelPdf = QString::fromStdString(dir.File("model.pdf"));
    dialogs.Then(PrintToFile(modelPdf));
    Viewer().Print1->trigger();
    EXPECT_EQ(dialogs.shown.size(), 4u);
    EXPECT_EQ(MainForm->SheetPrinter().Printer().docName(), "Model File");
    EXPECT_TRUE(IsWholePdf(ReadAll(modelPdf)));
    EXPECT_EQ(ReadAll(sheetPdf), printedSheet);

    // Cancelled: nothing printed.
    QFile::remove(modelPdf);
    dialogs.Answer(QDialog::Rejected);
    Viewer().Print1->trigger();
    EXPECT_FALSE(QFile::exists(modelPdf));
}

} // namespace
} // namespace tnw::test
