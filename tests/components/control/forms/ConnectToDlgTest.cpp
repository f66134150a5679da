// The connection dialog of LastValue, Feedback and ConnectTo: the sheet's names newest first,
// the stored name selected again, a list click written through at once, OK binding the wire.

#include "components/control/forms/ConnectToDlg.h"

#include "components/control/ConnectTo.h"
#include "components/control/Feedback.h"
#include "components/control/LastValue.h"
#include "components/control/forms/ControlDialogs.h"
#include "model/NetList.h"
#include "support/NetBuilder.h"
#include "support/RecordingReporter.h"
#include "ui/MatrixEditor.h"
#include "ui/PropertiesDispatch.h"
#include "ui/ScriptedDialogRunner.h"
#include "ui/SheetWindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace tnw::test {
namespace {

QStringList Names(const TConnectToDlg& dlg) {
    QStringList names;
    for (int i = 0; i < dlg.NameListBox->count(); ++i)
        names << dlg.NameListBox->item(i)->text();
    return names;
}

// A click on the list's row as the user makes it.
void ClickRow(TConnectToDlg& dlg, int row) {
    QListWidget* list = dlg.NameListBox;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
}

TEST_F(MainFormTest, TheConnectionDialogIsMadeOnceAtStartUp) {
    ExpectFormsMade({{FamilyForm<TConnectToDlg>(), "Specify Connection Wire"}});
    TConnectToDlg* made = FamilyForm<TConnectToDlg>();
    CreateForms();
    EXPECT_EQ(FamilyForm<TConnectToDlg>(), made);
}

TEST(ConnectToDlg, LayoutAndTheFieldsOnlyFeedbackShows) {
    TConnectToDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Specify Connection Wire");
    EXPECT_EQ(dlg.OKBtn->text(), "OK");
    EXPECT_TRUE(dlg.OKBtn->isDefault());
    EXPECT_EQ(dlg.CancelBtn->text(), "Cancel");
    EXPECT_EQ(dlg.InitValueButton->text(), "Initial Value");
    EXPECT_EQ(dlg.FeedbackFactorLabel->text(), "Feedback Factor");
    EXPECT_EQ(dlg.LagLabel->text(), "Lag");
    EXPECT_EQ(dlg.FeedbackFactorEdit->text(), "0.5");
    EXPECT_EQ(dlg.LagEdit->text(), "0.01");
    EXPECT_EQ(dlg.NameListBox->selectionMode(), QAbstractItemView::SingleSelection);

    FeedbackComp feedback("X1", 2, 2);
    feedback.FeedbackFactor = 0.125;
    LastValueComp last("X2", 2, 2);
    ConnectToComp to("X3", 3, 4);
    const struct {
        Component* instance;
        bool fields;
    } cases[] = {{&feedback, true}, {&last, false}, {&to, false}};
    for (const auto& c : cases) {
        dlg.SetComponent(c.instance);
        dlg.FormShow();
        for (QWidget* w :
             std::initializer_list<QWidget*>{dlg.InitValueButton, dlg.FeedbackFactorLabel,
                                             dlg.FeedbackFactorEdit, dlg.LagLabel, dlg.LagEdit})
            EXPECT_EQ(w->isVisibleTo(&dlg), c.fields) << c.instance->ModelName;
    }
    EXPECT_EQ(dlg.GetRows(), 3);
    EXPECT_EQ(dlg.GetCols(), 4);
    dlg.SetComponent(&feedback);
    dlg.FormShow();
    EXPECT_EQ(dlg.FeedbackFactorEdit->text(), "0.125");
    // Another kind does not become the edited instance.
    Component other;
    other.ModelName = "Constant";
    dlg.SetComponent(&other);
    EXPECT_EQ(dlg.GetComponent(), &feedback);
}

TEST(ConnectToDlg, HasAFixedBorderWithoutMinimiseOrMaximise) {
    TConnectToDlg dlg;
    const Qt::WindowFlags flags = dlg.windowFlags();
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Without a function named in the flags the X window manager offers them all.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST(ConnectToDlg, SelectsTheStoredNameAgainAndOKBindsTheLastWireOfIt) {
    RecordingReporter rec;
    NetBuilder net;
    Component* k = net.Place("Constant");
    Component* out = net.Place("Output");
    Wire* a1 = net.Connect(k, 1, out, 1, "a");
    net.Connect(k, 1, out, 1, "b");
    Wire* a3 = net.Connect(k, 1, out, 1, "a");
    ConnectToComp to("X9", 2, 2);
    TConnectToDlg dlg;
    const struct {
        std::int32_t index;
        const char* name;
        int selected;
        std::int32_t indexAfter;
    } cases[] = {
        {7, "b", 0, 7},  // beyond the list: the first name
        {0, "a", 2, 2},  // equal names: the last one, its position kept
        {3, "b", 1, 1},  // one past the end is searched still
        {1, "zz", -1, 1} // no such name: nothing selected
    };
    for (const auto& c : cases) {
        to.ListIndex = c.index;
        to.NetName = c.name;
        dlg.SetComponent(&to);
        dlg.SetNetList(net.Nets.get());
        // Newest first.
        EXPECT_EQ(Names(dlg), QStringList({"a", "b", "a"}));
        dlg.FormShow();
        EXPECT_EQ(dlg.NameListBox->currentRow(), c.selected) << c.name;
        EXPECT_EQ(to.ListIndex, c.indexAfter) << c.name;
    }
    to.NetName = "a";
    dlg.OKBtnClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(to.GetBoundWire(), a1);
    ASSERT_NE(a1, a3);
    // No wire of the name: the message, and the binding stays.
    to.NetName = "zz";
    dlg.OKBtnClick();
    EXPECT_EQ(to.GetBoundWire(), a1);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: Could not find wire to connect."});
}

class ConnectToDlgSheetTest : public SheetWindowTest {
protected:
    void SetUp() override {
        SheetWindowTest::SetUp();
        rec.emplace();
    }
    void TearDown() override {
        rec.reset();
        SheetWindowTest::TearDown();
    }
    // Three wires drawn one after the other, named Wire1, Wire2 and Wire3 by the sheet.
    void DrawThreeWires() {
        Component* k = Drop("Constant", QPoint(40, 60));
        Component* add = Drop("+", QPoint(40, 160));
        Component* out = Drop("Output", QPoint(40, 260));
        ASSERT_NE(WireByClicks(k, 0, add, 0), nullptr);
        ASSERT_NE(WireByClicks(k, 0, add, 1), nullptr);
        ASSERT_NE(WireByClicks(add, 0, out, 0), nullptr);
    }
    std::optional<RecordingReporter> rec;
};

TEST_F(ConnectToDlgSheetTest, AFeedbackTakesTheClickedNameFactorAndLagOnOK) {
    DrawThreeWires();
    auto* f = dynamic_cast<FeedbackComp*>(Drop("Feedback", QPoint(200, 60)));
    ASSERT_NE(f, nullptr);
    ScriptedDialogRunner dialogs;
    QStringList listed;
    dialogs.Then([&](QDialog& d) {
        auto& dlg = static_cast<TConnectToDlg&>(d);
        listed = Names(dlg);
        EXPECT_TRUE(dlg.FeedbackFactorEdit->isVisible());
        EXPECT_EQ(dlg.FeedbackFactorEdit->text(), "0.5");
        EXPECT_EQ(dlg.LagEdit->text(), "0.01");
        ClickRow(dlg, 1);
        // Written through at once.
        EXPECT_EQ(f->GetFeedbackNetName(), "Wire2");
        EXPECT_EQ(f->ListIndex, 1);
        dlg.FeedbackFactorEdit->setText("0.25");
        dlg.LagEdit->setText("0");
        dlg.OKBtn->click();
        return d.result();
    });
    EXPECT_TRUE(ShowProperties(*sheet, f));
    EXPECT_EQ(listed, QStringList({"Wire3", "Wire2", "Wire1"}));
    EXPECT_EQ(f->GetFeedbackFactor(), 0.25);
    EXPECT_EQ(f->GetLagValue(), 0.0);
    EXPECT_EQ(f->GetFeedbackWire(), Model().Nets->FindWire("Wire2"));
    EXPECT_TRUE(rec->Errors().empty());
}

TEST_F(ConnectToDlgSheetTest, AClickStaysAfterCancelAndNothingIsBound) {
    DrawThreeWires();
    auto* last = dynamic_cast<LastValueComp*>(Drop("LastValue", QPoint(200, 60)));
    ASSERT_NE(last, nullptr);
    ScriptedDialogRunner dialogs;
    dialogs.Then([&](QDialog& d) {
        auto& dlg = static_cast<TConnectToDlg&>(d);
        ClickRow(dlg, 2);
        dlg.CancelBtn->click();
        return d.result();
    });
    ShowProperties(*sheet, last);
    EXPECT_EQ(last->GetNetName(), "Wire1");
    EXPECT_EQ(last->ListIndex, 2);
    EXPECT_EQ(last->GetNamedWire(), nullptr);
}

TEST_F(ConnectToDlgSheetTest, OnASheetWithoutWiresNoNamesAreListedAndOKBindsNothing) {
    DrawThreeWires();
    Component* first = Drop("ConnectTo", QPoint(200, 60));
    ScriptedDialogRunner dialogs;
    dialogs.Click("OKBtn"); // the stored name is empty: no wire bears it
    ShowProperties(*sheet, first);
    EXPECT_EQ(rec->Errors(), std::vector<std::string>{"error: Could not find wire to connect."});
    rec->Clear();

    MainForm->FileNewItem->trigger();
    sheet = MainForm->ActiveSheet();
    auto* to = dynamic_cast<ConnectToComp*>(Drop("ConnectTo", QPoint(40, 60)));
    ASSERT_NE(to, nullptr);
    to->NetName = "Wire3";
    QStringList listed{"not looked at"};
    dialogs.Then([&](QDialog& d) {
        listed = Names(static_cast<TConnectToDlg&>(d));
        static_cast<TConnectToDlg&>(d).OKBtn->click();
        return d.result();
    });
    ShowProperties(*sheet, to);
    EXPECT_TRUE(listed.isEmpty());
    EXPECT_EQ(to->GetBoundWire(), nullptr);
    EXPECT_EQ(rec->Errors(), std::vector<std::string>{"error: Could not find wire to connect."});
}

TEST_F(ConnectToDlgSheetTest, TheInitialValueButtonOpensTheMatrixEditorOnTheFeedback) {
    Component* f = Drop("Feedback", QPoint(40, 60));
    ScriptedDialogRunner dialogs;
    dialogs.Then([](QDialog& d) {
        auto& dlg = static_cast<TConnectToDlg&>(d);
        dlg.InitValueButton->click();
        dlg.CancelBtn->click();
        return d.result();
    });
    dialogs.Then([f](QDialog& d) { // the matrix editor, shown from within
        auto* editor = dynamic_cast<TMatrixEditorDlg*>(&d);
        EXPECT_TRUE(editor && editor->Model().EditedComponent == f);
        d.reject();
        return d.result();
    });
    ShowProperties(*sheet, f);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, "Define or Edit Matrix");
}

// The wire is bound only once both numbers read: a malformed lag keeps the dialog open with
// nothing stored, and nothing bound.
TEST_F(ConnectToDlgSheetTest, AMalformedLagKeepsTheDialogOpenAndBindsNothing) {
    DrawThreeWires();
    auto* f = dynamic_cast<FeedbackComp*>(Drop("Feedback", QPoint(200, 60)));
    ASSERT_NE(f, nullptr);
    f->FeedbackNetName = "Wire1";
    ScriptedDialogRunner dialogs;
    dialogs.Then([f](QDialog& d) {
        auto& dlg = static_cast<TConnectToDlg&>(d);
        dlg.FeedbackFactorEdit->setText("2");
        dlg.LagEdit->setText("lag");
        dlg.OKBtn->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(f->GetFeedbackFactor(), 0.5);
        EXPECT_EQ(f->GetFeedbackWire(), nullptr);
        dlg.LagEdit->setText("0.25");
        dlg.OKBtn->click();
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    ShowProperties(*sheet, f);
    EXPECT_EQ(f->GetFeedbackFactor(), 2.0);
    EXPECT_EQ(f->GetLagValue(), 0.25);
    ASSERT_NE(f->GetFeedbackWire(), nullptr);
    EXPECT_EQ(f->GetFeedbackWire()->GetName(), "Wire1");
    ASSERT_EQ(rec->Errors().size(), 1u);
    EXPECT_EQ(rec->Errors()[0], "conversion: 'lag' is not a valid number");
}

} // namespace
} // namespace tnw::test
