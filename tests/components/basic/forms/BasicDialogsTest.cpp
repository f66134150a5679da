// The basic family's dialogs: made once at start-up, and the rows of the properties table that
// open them from a right click on an instance label.

#include "components/basic/forms/BasicDialogs.h"

#include "components/basic/BasicKinds.h"
#include "components/basic/Scale.h"
#include "components/basic/forms/CopyDataDlg.h"
#include "components/basic/forms/GetSetDlg.h"
#include "components/basic/forms/PinMapDlg.h"
#include "components/basic/forms/ScaleAdjust.h"
#include "model/Sheet.h"
#include "support/TempDir.h"
#include "ui/ChildWin.h"
#include "ui/MatrixEditor.h"
#include "ui/MatrixView.h"
#include "ui/PropertiesDispatch.h"
#include "ui/ScriptedDialogRunner.h"
#include "ui/SheetWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace tnw::test {
namespace {

TEST_F(MainFormTest, TheBasicFormsAreMadeOnceAtStartUp) {
    ExpectFormsMade({
        {FamilyForm<TPinMapForm>(), "Set Pin Connection"},
        {FamilyForm<TScaleDlg>(), "Enter adjustment factors"},
        {FamilyForm<TGetSetForm>(), "Element to Reference"},
        {FamilyForm<TCopyDataForm>(), "Copy Data"},
    });
    TScaleDlg* scale = FamilyForm<TScaleDlg>();
    CreateForms();
    EXPECT_EQ(FamilyForm<TScaleDlg>(), scale);
}

TEST(BasicDialogsTable, RowsForTheFamilysKinds) {
    std::vector<std::string> names;
    for (const DialogLine& row : BasicDialogs().Lines)
        names.insert(names.end(), row.TypeNames.begin(), row.TypeNames.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Constant", "Input", "Output", "kA-b", "Set", "Get",
                                               "Copy"}));
    for (const std::string& type : names) {
        bool made = false;
        for (const FactoryRow& row : BasicKinds())
            made = made || type == row.TypeName;
        EXPECT_TRUE(made) << type;
    }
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

class BasicDialogsTest : public SheetWindowTest {
protected:
    Component* Place(const std::string& type) {
        Component* c = Model().DropInstance(0, 0, type);
        Model().Modified = false;
        return c;
    }
};

TEST_F(BasicDialogsTest, EachRowOpensItsKindsDialog) {
    const struct {
        const char* type;
        const char* form;
        const char* caption;
    } rows[] = {
        {"Constant", "MatrixEditorDlg", "Define or Edit Matrix"},
        {"Input", "PinMapForm", "Set Pin Connection"},
        {"Output", "PinMapForm", "Set Pin Connection"},
        {"kA-b", "ScaleDlg", "Enter adjustment factors"},
        {"Set", "GetSetForm", "Element to Reference"},
        {"Get", "GetSetForm", "Element to Reference"},
        {"Copy", "CopyDataForm", "Copy Data"},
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
    EXPECT_NE(FamilyForm<TGetSetForm>()->EditedGetComp, nullptr);
    EXPECT_NE(FamilyForm<TCopyDataForm>()->EditedComponent, nullptr);
    EXPECT_EQ(MatrixEditorDlg->InstanceLabel->text(), "X1");
}

TEST_F(BasicDialogsTest, OkWritesIntoTheInstanceClicked) {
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

// The matrix editor of a wired constant, opened by a right click on its label: what its
// generators, Load and Save give the constant is what the next run carries.
TEST_F(BasicDialogsTest, TheEditorOfARightClickGeneratesLoadsAndSaves) {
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

} // namespace
} // namespace tnw::test
