// The properties dialogs of number edits, opened as a right click opens them: a text that is no
// number keeps the dialog open with that edit selected and stores nothing until every edit reads.

#include "components/control/Loops.h"
#include "model/Component.h"
#include "model/Factory.h"
#include "model/Sheet.h"
#include "support/TempDir.h"
#include "ui/ChildWin.h"
#include "ui/MainFormFixture.h"
#include "ui/PropertiesDispatch.h"
#include "ui/ScriptedDialogRunner.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>
#include <vector>

namespace tnw::test {
namespace {

struct DialogRow {
    const char* type;
    const char* dialog;
    // The dialog's number edits in the order they are shown.
    std::vector<const char*> edits;
    // Boxes that follow an OK that stores, after the numbers (a connection with no wire).
    QStringList after = {};
    // The instance, where the factory's is not the one a sheet holds (a loop without its body).
    std::function<std::unique_ptr<Component>()> make = {};
};

const DialogRow kRows[] = {
    {"kA-b", "ScaleDlg", {"kEdit", "bEdit"}},
    {"Set", "GetSetForm", {"RowEdit", "ColumnEdit"}},
    {"Copy",
     "CopyDataForm",
     {"SSRowEdit", "SSColumnEdit", "SERowEdit", "SEColumnEdit", "TSRowEdit", "TSColumnEdit",
      "TERowEdit", "TEColumnEdit"}},
    {"Delayn", "DelaynDlg", {"DelayEdit", "InitValueEdit"}},
    {"Register",
     "RegisterDlg",
     {"LowLevelEdit", "HighLevelEdit", "RiseDelayEdit", "FallDelayEdit", "NumberBitsEdit",
      "ThresholdEdit", "NumberStagesEdit"}},
    {"OpAmp",
     "OpAmpDlg",
     {"GainEdit", "OffsetEdit", "OutputResistanceEdit", "MaxOutCurrentEdit", "BandwidthEdit",
      "OutputLoadEdit", "SupplyPlusEdit", "SupplyMinusEdit", "NegFeedbackRatioEdit"}},
    {"Comparitor",
     "ComparitorDlg",
     {"GainEdit", "OffsetEdit", "OutputResistanceEdit", "MaxOutCurrentEdit", "BandwidthEdit",
      "OutputLoadEdit", "SupplyPlusEdit", "SupplyMinusEdit"}},
    {"Integrator",
     "IntegratorDlg",
     {"ResistorEdit", "CapacitorEdit", "OffsetEdit", "SupplyPlusEdit", "SupplyMinusEdit",
      "OutputResistanceEdit", "MaxOutCurrentEdit", "OutputLoadEdit", "InitialValueEdit"}},
    {"ForLoop",
     "ForLoopCompDlg",
     {"StartEdit", "EndEdit", "IncrementEdit"},
     {},
     [] { return std::make_unique<ForLoopComp>("X1", 2, 2, 1, 1); }},
    {"Feedback",
     "ConnectToDlg",
     {"FeedbackFactorEdit", "LagEdit"},
     {"Could not find wire to connect."}},
    {"Generator",
     "GeneratorForm",
     {"LevelMinusEdit", "LevelPlusEdit", "PeriodEdit", "WidthEdit", "PhaseEdit", "FMEdit",
      "RiseEdit", "FallEdit", "PointsEdit"}},
};

QLineEdit* EditOf(QDialog& dialog, const char* name) {
    auto* edit = dialog.findChild<QLineEdit*>(name);
    EXPECT_NE(edit, nullptr) << name;
    return edit;
}

void ClickOk(QDialog& dialog) {
    auto* ok = dialog.findChild<QPushButton*>("OKBtn");
    ASSERT_NE(ok, nullptr);
    ok->click();
}

class NumberFieldsTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        MainForm->FileNewItem->trigger();
        ASSERT_NE(MainForm->ActiveSheet(), nullptr);
    }
    void Open(Component& instance) {
        ShowProperties({MainForm->ActiveSheet()->Model(), instance, {}, {}});
    }
    // What the instance keeps, as its setup file holds it.
    std::string Kept(Component& instance) {
        const std::string file = dir.File("kept.sup");
        EXPECT_EQ(instance.WriteSetup(file), 1);
        return TempDir::Read(file);
    }
    TempDir dir;
};

// Every edit gets a new whole number, which every field takes and shows back as typed; the one
// in the middle first gets a text that is no number.
TEST_F(NumberFieldsTest, ABadNumberKeepsTheDialogOpenAndStoresNothingUntilEveryFieldReads) {
    for (const DialogRow& row : kRows) {
        SCOPED_TRACE(row.type);
        std::unique_ptr<Component> instance = row.make ? row.make() : MakeComponent(row.type, "X1");
        ASSERT_NE(instance, nullptr);
        instance->ModelName = row.type;
        const std::string before = Kept(*instance);
        const std::size_t bad = row.edits.size() / 2;
        const auto typed = [](std::size_t i) { return QString::number(7 + i); };

        ScriptedDialogRunner dialogs;
        dialogs.Then([&](QDialog& d) {
            for (std::size_t i = 0; i < row.edits.size(); ++i)
                EditOf(d, row.edits[i])->setText(i == bad ? "abc" : typed(i));
            ClickOk(d);
            QLineEdit* wrong = EditOf(d, row.edits[bad]);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.focusWidget(), wrong);
            EXPECT_EQ(wrong->selectedText(), "abc");
            EXPECT_EQ(Kept(*instance), before);

            wrong->setText(typed(bad));
            ClickOk(d);
            EXPECT_FALSE(d.isVisible());
            return d.result();
        });
        dialogs.Answer(QDialog::Accepted); // the conversion box
        for (int i = 0; i < row.after.size(); ++i)
            dialogs.Answer(QDialog::Accepted);
        Open(*instance);
        ASSERT_EQ(dialogs.shown.size(), 2u + row.after.size());
        EXPECT_EQ(dialogs.shown[0].objectName, row.dialog);
        EXPECT_TRUE(dialogs.shown[1].text.startsWith("'abc' is not a valid"))
            << dialogs.shown[1].text.toStdString();
        for (int i = 0; i < row.after.size(); ++i)
            EXPECT_EQ(dialogs.shown[2 + std::size_t(i)].text, row.after[i]);

        // Opened again, it shows what was stored: every text typed.
        dialogs.Then([&](QDialog& d) {
            for (std::size_t i = 0; i < row.edits.size(); ++i)
                EXPECT_EQ(EditOf(d, row.edits[i])->text(), typed(i)) << row.edits[i];
            d.reject();
            return d.result();
        });
        Open(*instance);
    }
}

} // namespace
} // namespace tnw::test
