// The connection dialog of LastValue, Feedback and ConnectTo: the sheet's names newest first,
// the stored name selected again, OK storing the choices and binding the wire, and every way of
// cancelling leaving the instance as the dialog found it.

#include "components/control/forms/ConnectToDlg.h"

#include "components/control/ConnectTo.h"
#include "components/control/Feedback.h"
#include "components/control/LastValue.h"
#include "components/control/forms/ControlDialogs.h"
#include "matrix/MatrixTextFile.h"
#include "model/DesignFiles.h"
#include "model/NetList.h"
#include "model/RunCommand.h"
#include "model/WireBinding.h"
#include "support/NetBuilder.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"
#include "ui/MatrixEditor.h"
#include "ui/PropertiesDispatch.h"
#include "ui/ScriptedDialogRunner.h"
#include "ui/SheetWindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <functional>
#include <sstream>
#include <utility>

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

// The stored name and list position of any of the three kinds.
std::pair<std::string*, std::int32_t*> NameAndIndex(Component& c) {
    if (auto* f = dynamic_cast<FeedbackComp*>(&c)) return {&f->FeedbackNetName, &f->ListIndex};
    if (auto* last = dynamic_cast<LastValueComp*>(&c)) return {&last->NetName, &last->ListIndex};
    auto& to = dynamic_cast<ConnectToComp&>(c);
    return {&to.NetName, &to.ListIndex};
}

Wire* Bound(const Component& c) {
    return dynamic_cast<const WireBindingKind&>(c).GetBoundWire();
}

// What the dialog reaches of an instance: the name and position, and of a feedback the factor,
// the lag, the element type, the sizes, the initial and current values of every type and the
// shape and colour of the wires it drives.
std::string State(Component& c) {
    std::ostringstream out;
    const auto [name, index] = NameAndIndex(c);
    out << *name << " @" << *index;
    auto* f = dynamic_cast<FeedbackComp*>(&c);
    if (!f) return out.str();
    out << " factor " << f->FeedbackFactor << " lag " << f->LagValue << " type " << f->IsReal
        << f->IsDouble << f->IsLong << " size " << f->GetValueRows() << "x" << f->GetValueCols()
        << " pin " << f->GetOutPinRows(0) << "x" << f->GetOutPinCols(0) << "\n";
    ForEachType([&](auto tag) {
        using T = MatrixTraits<typename decltype(tag)::Type>;
        MatrixTextFile file;
        out << T::Name << " initial ";
        T::WriteFile(file, out, T::GetInitial(*f));
        out << T::Name << " value ";
        T::WriteFile(file, out, T::GetValue(*f, 0));
    });
    for (int k = 1; k <= f->GetOutWireCount(0); ++k) {
        const Wire* w = f->GetOutWire(0, k);
        out << "wire " << w->Rows << "x" << w->Cols << " colour " << w->GetColour().Red << ","
            << w->GetColour().Green << "," << w->GetColour().Blue << "\n";
    }
    return out.str();
}

// The matrix editor's grid as text: cells joined by ", ", rows by "; ".
std::string Grid(const TMatrixEditorDlg& d) {
    std::string out;
    for (int r = 0; r < d.DataGrid->rowCount(); ++r) {
        if (r) out += "; ";
        for (int c = 0; c < d.DataGrid->columnCount(); ++c) {
            if (c) out += ", ";
            if (QTableWidgetItem* item = d.DataGrid->item(r, c)) out += item->text().toStdString();
        }
    }
    return out;
}

// The matrix editor on a feedback's initial value: complex, the identity, one row of two, OK.
int GiveAnInitialValue(QDialog& d) {
    auto& editor = dynamic_cast<TMatrixEditorDlg&>(d);
    editor.ComplexItem->trigger();
    editor.IdentityItem->trigger();
    editor.RowsEdit->setText("1");
    editor.ColumnsEdit->setText("2");
    editor.OKBtn->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    return d.result();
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
    Wire* b = net.Connect(k, 1, out, 1, "b");
    Wire* a3 = net.Connect(k, 1, out, 1, "a");
    ASSERT_NE(a1, a3);
    ConnectToComp to("X9", 2, 2);
    TConnectToDlg dlg;
    const struct {
        std::int32_t index;
        const char* name;
        int selected;
        std::int32_t indexAfter;
        Wire* bound;
    } cases[] = {
        {7, "b", 0, 7, b},   // beyond the list: the first name
        {0, "a", 2, 2, a1},  // equal names: the last one, its position kept
        {3, "b", 1, 1, b},   // one past the end is searched still
        {1, "zz", -1, 1, b}, // no such name: nothing selected, a message, and the binding stays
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
        // The position shown is stored only by OK.
        EXPECT_EQ(to.ListIndex, c.index) << c.name;
        dlg.OKBtnClick();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(to.ListIndex, c.indexAfter) << c.name;
        EXPECT_EQ(to.GetBoundWire(), c.bound) << c.name;
    }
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

// Cancel, Escape and the close box after everything the dialog offers (a feedback's initial
// value given OK in the matrix editor included): the instance, what a Save writes and what a run
// binds stay as the dialog found them.
TEST_F(ConnectToDlgSheetTest, EveryWayOfCancellingLeavesTheInstanceAsTheDialogFoundIt) {
    const std::pair<const char*, std::function<void(TConnectToDlg&)>> ways[] = {
        {"Cancel", [](TConnectToDlg& d) { d.CancelBtn->click(); }},
        {"Escape", [](TConnectToDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](TConnectToDlg& d) { d.close(); }},
    };
    TempDir dir;
    int opening = 0;
    for (const char* kind : {"LastValue", "Feedback", "ConnectTo"}) {
        for (const auto& [way, cancel] : ways) {
            SCOPED_TRACE(std::string(kind) + ", " + way);
            MainForm->FileNewItem->trigger();
            sheet = MainForm->ActiveSheet();
            DrawThreeWires();
            // The twin never sees the dialog: a run binds it as it binds the instance.
            Component* x = Drop(kind, QPoint(200, 60));
            Component* twin = Drop(kind, QPoint(200, 160));
            ASSERT_TRUE(x && twin);
            // A position that is no longer the name's (showing the list finds it at 2).
            for (Component* c : {x, twin}) {
                *NameAndIndex(*c).first = "Wire1";
                *NameAndIndex(*c).second = 0;
            }
            const std::string state = State(*x);
            const std::string saved = dir.File(std::to_string(++opening));
            std::filesystem::create_directories(saved + "/before");
            std::filesystem::create_directories(saved + "/after");
            ASSERT_TRUE(SaveDesign(Model(), saved + "/before/design.tnw"));

            const bool feedback = x->ModelName == "Feedback";
            ScriptedDialogRunner dialogs;
            dialogs.Then([&](QDialog& d) {
                auto& dlg = static_cast<TConnectToDlg&>(d);
                ClickRow(dlg, 1);
                if (feedback) {
                    dlg.FeedbackFactorEdit->setText("0.25");
                    dlg.LagEdit->setText("0");
                    dlg.InitValueButton->click();
                }
                cancel(dlg);
                EXPECT_FALSE(d.isVisible());
                return d.result();
            });
            if (feedback) dialogs.Then(GiveAnInitialValue);
            ShowProperties(*sheet, x);
            EXPECT_EQ(dialogs.shown.size(), feedback ? 2u : 1u);

            EXPECT_EQ(State(*x), state);
            ASSERT_TRUE(SaveDesign(Model(), saved + "/after/design.tnw"));
            EXPECT_EQ(TempDir::FilesIn(saved + "/after"), TempDir::FilesIn(saved + "/before"));
            EXPECT_EQ(Bound(*x), nullptr);
            EXPECT_TRUE(rec->Errors().empty()) << rec->Errors().front();
            // The wires are bound before the pass, which a LastValue left without its input
            // does not complete.
            RunSheet(MainForm->Designs, Model());
            EXPECT_EQ(Bound(*x), Bound(*twin));
            rec->Clear();
        }
    }
}

// OK gives a feedback what the matrix editor's OK gave, as the editor opened on its own gives it;
// opened again before OK, the editor goes on from what it gave.
TEST_F(ConnectToDlgSheetTest, OKHandsTheInitialValueOverAsTheMatrixEditorAloneWould) {
    auto* f = dynamic_cast<FeedbackComp*>(Drop("Feedback", QPoint(40, 60)));
    auto* alone = dynamic_cast<FeedbackComp*>(Drop("Feedback", QPoint(40, 160)));
    ASSERT_TRUE(f && alone);
    // Each drives a wire, which takes the new size and type.
    ASSERT_NE(WireByClicks(f, 0, Drop("Output", QPoint(200, 60)), 0), nullptr);
    ASSERT_NE(WireByClicks(alone, 0, Drop("Output", QPoint(200, 160)), 0), nullptr);
    const std::string before = State(*f);
    ASSERT_EQ(State(*alone), before);
    std::vector<std::string> reopened;
    const auto asLong = [&reopened](QDialog& d) {
        auto& editor = dynamic_cast<TMatrixEditorDlg&>(d);
        reopened.push_back(Grid(editor) + (editor.ComplexItem->isChecked() ? " complex" : ""));
        editor.IntegerItem->trigger();
        editor.OKBtn->click();
        return d.result();
    };

    ScriptedDialogRunner dialogs;
    dialogs.Then([](QDialog& d) {
        auto& dlg = static_cast<TConnectToDlg&>(d);
        dlg.InitValueButton->click();
        dlg.InitValueButton->click();
        dlg.OKBtn->click();
        return d.result();
    });
    dialogs.Then(GiveAnInitialValue).Then(asLong);
    ShowProperties(*sheet, f);
    dialogs.Then(GiveAnInitialValue).Then(asLong);
    EditMatrix(alone);
    EditMatrix(alone);

    EXPECT_EQ(reopened, std::vector<std::string>(2, "1+i0, 0+i0 complex"));
    EXPECT_FALSE(f->IsReal);
    EXPECT_TRUE(f->IsLong);
    EXPECT_EQ(f->GetValueCols(), 2);
    EXPECT_EQ(State(*f), State(*alone));
    // No wire bears the empty name.
    EXPECT_EQ(rec->Errors(), std::vector<std::string>{"error: Could not find wire to connect."});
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
