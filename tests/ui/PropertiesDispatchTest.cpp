// The right click on an instance label and the table from type name to properties dialog.

#include "ScriptedDialogRunner.h"
#include "SheetWindowFixture.h"

#include "components/basic/Scale.h"
#include "components/basic/forms/BasicDialogs.h"
#include "components/basic/forms/CopyDataDlg.h"
#include "components/basic/forms/GetSetDlg.h"
#include "components/basic/forms/PinMapDlg.h"
#include "components/basic/forms/ScaleAdjust.h"
#include "components/signal/FIR.h"
#include "components/signal/forms/GeneratorEditor.h"
#include "components/signal/forms/KindForms.h"
#include "components/signal/forms/SignalDialogs.h"
#include "model/Factory.h"
#include "model/Sheet.h"
#include "support/TempDir.h"
#include "ui/ChildWin.h"
#include "ui/MatrixEditor.h"
#include "ui/MatrixView.h"
#include "ui/PropertiesDispatch.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>

namespace tnw::test {
namespace {

TEST(LabelClickAction, AltSwapsTheTwoModes) {
    using A = LabelClickAction;
    const struct {
        bool alt, info, property;
        LabelClickAction action;
    } cases[] = {
        {false, true, false, A::ModelViewer}, {false, true, true, A::ModelViewer},
        {false, false, true, A::Properties},  {true, true, false, A::Properties},
        {true, true, true, A::Properties},    {true, false, true, A::ModelViewer},
        {false, false, false, A::Nothing},    {true, false, false, A::Nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseLabelClickAction(c.alt, c.info, c.property), c.action)
            << c.alt << c.info << c.property;
}

// Answers the scale dialog with a typed factor and OK, or Cancel.
ScriptedDialogRunner::Step ScaleBy(const QString& factor, bool ok) {
    return [factor, ok](QDialog& d) {
        auto& scale = static_cast<TScaleDlg&>(d);
        scale.kEdit->setText(factor);
        (ok ? scale.OKBtn : scale.CancelBtn)->click();
        return d.result();
    };
}

class PropertiesDispatchTest : public SheetWindowTest {
protected:
    void TearDown() override {
        SetModelViewerHook(nullptr);
        SheetWindowTest::TearDown();
    }

    Component* Place(const std::string& type) {
        Component* c = Model().DropInstance(0, 0, type);
        Model().Modified = false;
        return c;
    }
};

TEST_F(PropertiesDispatchTest, EachRowOpensItsKindsDialog) {
    const struct {
        const char* type;
        const char* form;
        const char* caption;
    } rows[] = {
        {"Input", "PinMapForm", "Set Pin Connection"},
        {"Output", "PinMapForm", "Set Pin Connection"},
        {"kA-b", "ScaleDlg", "Enter adjustment factors"},
        {"Set", "GetSetForm", "Element to Reference"},
        {"Get", "GetSetForm", "Element to Reference"},
        {"Copy", "CopyDataForm", "Copy Data"},
        {"FIR", "MatrixEditorDlg", "Define or Edit Matrix"},
        {"IIR", "MatrixEditorDlg", "Define or Edit Matrix"},
        {"Generator", "GeneratorForm", "Generator Settings"},
        {"Delayn", "DelaynDlg", "Set delay properties"},
        {"FourQuad", "DelaynDlg", "Set delay properties"},
        {"Register", "RegisterDlg", "Register Properties"},
        {"OpAmp", "OpAmpDlg", "OpAmp Data"},
        {"Comparitor", "ComparitorDlg", "Comparitor Data"},
        {"Differentiator", "IntegratorDlg", "Differentiator Properties"},
        {"Integrator", "IntegratorDlg", "Integrator Properties"},
    };
    for (const auto& row : rows) {
        ScriptedDialogRunner dialogs;
        Component* instance = Place(row.type);
        ASSERT_NE(instance, nullptr) << row.type;
        dialogs.Click("CancelBtn");
        LabelRightClick(*sheet, instance, false);
        ASSERT_EQ(dialogs.shown.size(), 1u) << row.type;
        EXPECT_EQ(dialogs.shown[0].objectName, row.form);
        EXPECT_EQ(dialogs.shown[0].title, row.caption);
        EXPECT_TRUE(sheet->IsModified()) << row.type << ": opening a dialog marks the sheet";
        EXPECT_EQ(sheet->Model().CurrentInstance, instance);
    }
    // The shared forms were given the instance they showed.
    EXPECT_NE(GetSetForm->EditedGetComp, nullptr);
    EXPECT_NE(CopyDataForm->EditedComponent, nullptr);
    EXPECT_NE(GeneratorForm->EditedComponent, nullptr);
    EXPECT_EQ(IntegratorDlg->EditedComponent->ModelName, "Integrator");
}

TEST_F(PropertiesDispatchTest, OkWritesIntoTheInstanceClicked) {
    ScriptedDialogRunner dialogs;
    auto* first = static_cast<ScaleComp*>(Place("kA-b"));
    auto* second = static_cast<ScaleComp*>(Place("kA-b"));
    dialogs.Then(ScaleBy("2.5", true));
    LabelRightClick(*sheet, second, false);
    EXPECT_EQ(second->ScaleFactor, 2.5);
    EXPECT_EQ(first->ScaleFactor, 1.0);

    // Cancel writes nothing but still counts as a change of the sheet.
    sheet->Model().Modified = false;
    dialogs.Then(ScaleBy("7", false));
    LabelRightClick(*sheet, first, false);
    EXPECT_EQ(first->ScaleFactor, 1.0);
    EXPECT_TRUE(sheet->IsModified());
}

TEST_F(PropertiesDispatchTest, ConstantsGoToTheMatrixEditorAndInfoModeToTheViewer) {
    ScriptedDialogRunner dialogs;
    Component* constant = Place("Constant");
    // The instance each matrix editor shown was given; it is cancelled.
    std::vector<QString> editor;
    const auto cancelEditor = [&] {
        dialogs.Then([&](QDialog& d) {
            auto& matrix = dynamic_cast<TMatrixEditorDlg&>(d);
            editor.push_back(matrix.InstanceLabel->text());
            matrix.CancelBtn->click();
            return d.result();
        });
    };
    std::vector<std::string> viewer;
    SetModelViewerHook([&](Component* c) { viewer.push_back(c->InstanceName); });

    cancelEditor();
    LabelRightClick(*sheet, constant, false);
    EXPECT_EQ(editor, std::vector<QString>{"X1"});
    EXPECT_TRUE(sheet->IsModified());

    // Info mode: the viewer, which is no change of the sheet; Alt swaps back.
    MainForm->InfoSpeedButton->click();
    sheet->Model().Modified = false;
    LabelRightClick(*sheet, constant, false);
    EXPECT_EQ(viewer, std::vector<std::string>{"X1"});
    EXPECT_FALSE(sheet->IsModified());
    cancelEditor();
    LabelRightClick(*sheet, constant, true);
    EXPECT_EQ(editor.size(), 2u);
    MainForm->PropertySpeedButton->click();
    LabelRightClick(*sheet, constant, true);
    EXPECT_EQ(viewer.size(), 2u);

    // Wire mode: a right click on a label opens nothing.
    MainForm->WireSpeedButton->click();
    sheet->Model().Modified = false;
    LabelRightClick(*sheet, constant, false);
    EXPECT_EQ(editor.size(), 2u);
    EXPECT_FALSE(sheet->IsModified());
    MainForm->SelectSpeedButton->click();

    // The editor is the one made at start-up.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    for (const auto& shown : dialogs.shown) {
        EXPECT_EQ(shown.objectName, "MatrixEditorDlg");
        EXPECT_EQ(shown.title, "Define or Edit Matrix");
    }
}

// The matrix editor of a wired constant, opened by a right click on its label: what its
// generators, Load and Save give the constant is what the next run carries.
TEST_F(PropertiesDispatchTest, TheEditorOfARightClickGeneratesLoadsAndSaves) {
    ScriptedDialogRunner dialogs;
    TempDir dir;
    Component* constant = Drop("Constant", QPoint(100, 100));
    Component* out = Drop("Output", QPoint(100, 250));
    ASSERT_NE(WireByClicks(constant, 0, out, 0), nullptr);
    // The editor's steps, then the file dialog it opens when a file is given.
    const auto editWith = [&](std::function<void(TMatrixEditorDlg&)> edit,
                              const std::string& file = {}) {
        dialogs.Then([edit](QDialog& d) {
            auto& editor = dynamic_cast<TMatrixEditorDlg&>(d);
            edit(editor);
            editor.OKBtn->click();
            return d.result();
        });
        if (!file.empty())
            dialogs.Then([file](QDialog& d) {
                dynamic_cast<QFileDialog&>(d).selectFile(QString::fromStdString(file));
                d.accept();
                return d.result();
            });
        Click(LabelPoint(constant), Qt::RightButton);
    };
    // The run, and its value of the wire as the result table shows it once the user picks it.
    const auto runCells = [&] {
        MainForm->RunSpeedButton->click();
        EXPECT_EQ(ResultsForm->NameComboBox->itemText(0), "Wire1");
        ResultsForm->NameComboBox->setCurrentIndex(0);
        emit ResultsForm->NameComboBox->activated(0);
        QStringList cells;
        for (int r = 0; r < ResultsForm->Cells->rowCount(); ++r)
            for (int c = 0; c < ResultsForm->Cells->columnCount(); ++c)
                cells << ResultsForm->Cells->Cell(r, c);
        return cells;
    };

    // A size typed, the incremental generator, saved to a file.
    const std::string saved = dir.File("generated.dat");
    editWith(
        [](TMatrixEditorDlg& editor) {
            editor.RowsEdit->setText("2");
            editor.ColumnsEdit->setText("3");
            editor.RowColumnEnter();
            editor.StartValueEdit->setText("5");
            editor.IncrementalItem->trigger();
            editor.FileSaveSpeedButton->click();
        },
        saved);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].objectName, "SaveDialog");
    EXPECT_EQ(TempDir::Read(saved), "5\t7\t9\t\r\n6\t8\t10\t\r\n");
    EXPECT_EQ(runCells(), QStringList({"5", "7", "9", "6", "8", "10"}));

    // Loaded from a file.
    const std::string loaded = dir.Put("loaded.dat", "-1.5\t2.25\t\r\n");
    editWith([](TMatrixEditorDlg& editor) { editor.LoadItem->trigger(); }, loaded);
    EXPECT_EQ(dialogs.shown.back().objectName, "OpenDialog");
    EXPECT_EQ(runCells(), QStringList({"-1.5", "2.25"}));

    // Identity, then random whole numbers from 0 to 32767.
    editWith([](TMatrixEditorDlg& editor) {
        editor.RowsEdit->setText("2");
        editor.ColumnsEdit->setText("2");
        editor.RowColumnEnter();
        editor.IdentityItem->trigger();
    });
    EXPECT_EQ(runCells(), QStringList({"1", "0", "0", "1"}));
    editWith([](TMatrixEditorDlg& editor) { editor.RandomItem->trigger(); });
    runCells();
    const RealMatrix<double>& random = Model().NewWire->RealDoubleValue;
    ASSERT_EQ(random.GetRows() * random.GetColumns(), 4u);
    for (std::uint32_t i = 0; i < 4; ++i) {
        const double v = random.At(i / 2, i % 2);
        EXPECT_TRUE(v == std::floor(v) && v >= 0 && v <= 32767) << v;
    }
    EXPECT_EQ(dialogs.shown.size(), 6u);
}

// A filter's right click opens the matrix editor on its coefficients.
TEST_F(PropertiesDispatchTest, AFilterOpensTheEditorOnItsCoefficients) {
    ScriptedDialogRunner dialogs;
    auto* fir = dynamic_cast<FIRComp*>(Place("FIR"));
    ASSERT_NE(fir, nullptr);
    RealMatrix<double> taps(3, 1);
    taps.Fill(0.5);
    fir->SetValueRealDouble(taps, 3, 1, 0);
    dialogs.Then([](QDialog& d) {
        auto& editor = dynamic_cast<TMatrixEditorDlg&>(d);
        EXPECT_EQ(editor.RowsEdit->text(), "3");
        EXPECT_EQ(editor.ColumnsEdit->text(), "1");
        editor.DataGrid->item(2, 0)->setText("-4");
        editor.OKBtn->click();
        return d.result();
    });
    LabelRightClick(*sheet, fir, false);
    EXPECT_EQ(fir->Held<RealMatrix<double>>().At(2, 0), -4.0);
    EXPECT_EQ(fir->Held<RealMatrix<double>>().At(1, 0), 0.5);
}

TEST_F(PropertiesDispatchTest, ATypeWithoutARowOpensNothingButMarksTheSheet) {
    ScriptedDialogRunner dialogs;
    Component* adder = Place("+");
    EXPECT_FALSE(ShowProperties(*sheet, adder));
    EXPECT_TRUE(sheet->IsModified());
    // Type names compare exactly.
    Component* input = Place("Input");
    input->ModelName = "input";
    EXPECT_FALSE(ShowProperties(*sheet, input));
    EXPECT_FALSE(ShowProperties(*sheet, nullptr));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(PropertiesTable, RowsForTheKindsThatExist) {
    EXPECT_EQ(PropertiesTypeNames(),
              (std::vector<std::string>{"Constant", "Input", "Output", "kA-b", "Set", "Get", "Copy",
                                        "New", "User", "FIR", "IIR", "Generator", "Delayn",
                                        "FourQuad", "Register", "OpAmp", "Comparitor", "Integrator",
                                        "Differentiator"}));
    for (const std::string& type : PropertiesTypeNames()) {
        bool made = false;
        for (const FactoryRow& row : FactoryTable())
            made = made || type == row.TypeName;
        EXPECT_TRUE(made) << type;
    }
}

} // namespace
} // namespace tnw::test
