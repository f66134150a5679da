#include "ScriptedDialogRunner.h"
#include "SheetWindowFixture.h"

#include "components/basic/forms/ScaleAdjust.h"
#include "model/Factory.h"
#include "model/NetList.h"
#include "model/Workspace.h"
#include "ui/AnalogPallete.h"
#include "ui/DSPPallete.h"
#include "ui/DigitalPallete.h"
#include "ui/MatrixEditor.h"
#include "ui/OptionsDlg.h"
#include "ui/Pallete.h"
#include "ui/PropertiesDispatch.h"
#include "ui/RadioGroup.h"
#include "ui/WireNameDlg.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <utility>

namespace tnw::test {
namespace {

const QColor kGrey(192, 192, 192);
const QColor kRed(255, 0, 0);
const QColor kSilver(192, 192, 192);
const QColor kWhite(255, 255, 255);

// Answers the wire name dialog with a typed name and OK, or Cancel.
ScriptedDialogRunner::Step NameWire(const QString& name, bool ok = true) {
    return [name, ok](QDialog& d) {
        auto& dialog = static_cast<TWireNameDlg&>(d);
        dialog.WireNameEdit->setText(name);
        (ok ? dialog.OKBtn : dialog.CancelBtn)->click();
        return d.result();
    };
}

// Selects the palette entry with this text in the Standard palette.
void SelectPaletteEntry(const QString& text) {
    QTreeWidget* tree = PalleteForm->ComponentTreeView;
    const QList<QTreeWidgetItem*> found =
        tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    tree->setCurrentItem(found.front());
}

TEST_F(SheetWindowTest, EverySheetWindowWrapsAModelOfTheWorkspace) {
    EXPECT_EQ(&sheet->Model(), MainForm->Designs.ActiveSheet);
    EXPECT_EQ(Model().Caption, "NONAME1");
    // A sheet made by the workspace itself, as reading a design makes its sheets, gets a window.
    SheetModel* made = MainForm->Designs.CreateSheet("X3");
    ASSERT_EQ(MainForm->SheetList().size(), 2);
    EXPECT_EQ(MainForm->SheetList().front()->ModelPtr().get(), made);
    EXPECT_EQ(MainForm->SheetList().front()->windowTitle(), "X3");
    EXPECT_EQ(MainForm->ActiveSheet(), MainForm->SheetList().front());
    EXPECT_EQ(MainForm->SheetList().back(), sheet);
    // The caption follows the window's, so runs find body sheets by it.
    MainForm->SheetList().front()->setWindowTitle("X4");
    EXPECT_EQ(made->Caption, "X4");
    EXPECT_EQ(MainForm->Designs.FindSheet("X4"), made);

    made->Modified = false;
    MainForm->FileCloseItem->trigger();
    ASSERT_EQ(MainForm->SheetList().size(), 1);
    ASSERT_EQ(MainForm->Designs.SheetList.size(), 1u);
    EXPECT_EQ(MainForm->Designs.SheetList.front().get(), &sheet->Model());
    EXPECT_EQ(MainForm->Designs.ActiveSheet, &sheet->Model());
}

TEST_F(SheetWindowTest, ADropMakesAnInstanceWhereItFallsOnAScrolledSheet) {
    ScriptedDialogRunner dialogs;
    sheet->horizontalScrollBar()->setValue(200);
    sheet->verticalScrollBar()->setValue(50);
    EXPECT_EQ(sheet->horizontalScrollBar()->maximum(), TMDIChild::kScrollRange - Client()->width());
    EXPECT_EQ(sheet->horizontalScrollBar()->singleStep(), 16);
    Model().Modified = false;
    Component* c = Drop("Constant", QPoint(100, 100));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->InstanceName, "X1");
    EXPECT_EQ((SheetPoint{c->X, c->Y}), (SheetPoint{300, 150}));
    EXPECT_EQ(sheet->PictureRect(*c), QRect(100, 100, 72, 40));
    EXPECT_EQ(sheet->LabelRect(*c), QRect(105, 112, 60, 14));
    EXPECT_TRUE(sheet->IsModified());
    EXPECT_EQ(Model().InstanceCount, 1);
    // Drawn: a grey box with a red circle on its output pin.
    EXPECT_EQ(PixelAt(QPoint(103, 104)), kGrey);
    EXPECT_EQ(PixelAt(QPoint(134, 136)), kRed);

    // A category of the palette, or a leaf that names no kind, is no type: the factory's
    // message alone.
    for (const char* none : {"Algebra", "Adder"}) {
        dialogs.Answer(QDialog::Accepted);
        EXPECT_EQ(Drop(none, QPoint(200, 200)), nullptr);
        ASSERT_EQ(dialogs.shown.size(), 1u) << none;
        EXPECT_EQ(dialogs.shown[0].text, "This component does not exist.");
        dialogs.shown.clear();
    }
    EXPECT_EQ(Model().InstanceCount, 1);

    // A drop on the client area that does not come from a palette tree is left alone.
    QMimeData data;
    data.setData(kPaletteMimeType, "Constant");
    QDropEvent drop(QPointF(250, 250), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QCoreApplication::sendEvent(Client(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(Model().InstanceCount, 1);
}

// Every type a palette offers shows its whole name: the label widens about its middle where
// the name needs more than its width, and a drag is still reckoned from the label's place.
TEST_F(SheetWindowTest, AnInstanceLabelShowsItsWholeTypeName) {
    ScriptedDialogRunner dialogs;
    QFont labelFont = sheet->font();
    labelFont.setPointSize(8);
    const QFontMetrics metrics(labelFont);

    // Drawn whole: the name's ink reaches past the 60 pixels it used to be cut to, on both
    // sides, inside the picture's edges.
    Component* c = Drop("Determinate", QPoint(200, 200));
    ASSERT_NE(c, nullptr);
    const QRect box(205, 212, 60, 14);
    const QImage shot = Client()->grab().toImage();
    const auto inkIn = [&shot, &box](int from, int to) {
        int dark = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = from; x <= to; ++x)
                dark += qGray(shot.pixel(x, y)) < 96 ? 1 : 0;
        return dark;
    };
    EXPECT_GT(inkIn(box.left() - 3, box.left() - 1), 0);
    EXPECT_GT(inkIn(box.right() + 1, box.right() + 3), 0);

    // A drag is reckoned from the label's own place: after the first step, the label point
    // under the mouse is put at (30, 5) of it.
    const QPoint origin = sheet->PictureRect(*c).topLeft() + QPoint(5, 12);
    const QPoint before = sheet->PictureRect(*c).topLeft();
    const QPoint at = sheet->LabelRect(*c).center();
    Press(at);
    Move(at + QPoint(8, 4), Qt::LeftButton);
    Move(at + QPoint(16, 8), Qt::LeftButton);
    Release(at + QPoint(16, 8));
    EXPECT_EQ(sheet->PictureRect(*c).topLeft(),
              before + (at + QPoint(16, 8) - origin) - QPoint(30, 5));

    QStringList types;
    for (TPalleteForm* palette : std::initializer_list<TPalleteForm*>{
             PalleteForm, DSPPalleteForm, DigitalPalleteForm1, AnalogPalleteForm}) {
        QTreeWidget* tree = palette->ComponentTreeView;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = tree->topLevelItem(i);
            if (top->childCount() == 0) types << top->text(0);
            for (int j = 0; j < top->childCount(); ++j)
                types << top->child(j)->text(0);
        }
    }
    int placed = 0;
    for (const QString& type : types) {
        // Sub-design instances show their body's name; some entries name no type at all.
        if (IsSubDesignType(type.toStdString()) || !FactoryMakes(type.toStdString())) continue;
        const int x = 20 + 100 * (placed % 8);
        const int y = 300 + 60 * (placed / 8);
        Component* instance = Model().DropInstance(x, y, type.toStdString());
        ASSERT_NE(instance, nullptr) << type.toStdString();
        ++placed;
        const QRect label = sheet->LabelRect(*instance);
        const QRect picture = sheet->PictureRect(*instance);
        EXPECT_GE(label.width(), metrics.horizontalAdvance(type) + 2) << type.toStdString();
        EXPECT_GE(label.width(), 60) << type.toStdString();
        EXPECT_NEAR(label.center().x(), picture.left() + 35, 1) << type.toStdString();
        EXPECT_EQ(label.top(), picture.top() + 12);
    }
    EXPECT_GT(placed, 100);
}

TEST_F(SheetWindowTest, TwoPinClicksInWireModeDrawAWire) {
    ScriptedDialogRunner dialogs;
    Component* k = Drop("Constant", QPoint(100, 100));
    Component* out = Drop("Output", QPoint(100, 250));
    ASSERT_TRUE(k && out);

    // In select mode a pin click draws nothing.
    Click(OutPin(k));
    Click(InPin(out));
    EXPECT_EQ(Model().WireCount, 0);

    MainForm->WireSpeedButton->click();
    Click(InPin(out)); // the input first: the wire still runs from the output
    EXPECT_TRUE(Model().WireStartChosen);
    Click(OutPin(k));
    ASSERT_EQ(Model().WireCount, 1);
    Wire* w = Model().NewWire;
    EXPECT_EQ(w->GetName(), "Wire1");
    EXPECT_EQ(w->Source, k);
    EXPECT_EQ(w->Dest, out);
    EXPECT_EQ(Client()->cursor().shape(), Qt::CrossCursor);
    // Three silver pieces down from the source pin into the destination pin, and the label.
    EXPECT_EQ(w->TopSegment.PenColour, colours::Silver);
    EXPECT_EQ(PixelAt(QPoint(134, 160)), kSilver);
    EXPECT_EQ(PixelAt(QPoint(135, 230)), kSilver);
    EXPECT_EQ(sheet->WireLabelRect(*w).topLeft(), QPoint(136, 194));
    EXPECT_EQ(sheet->HitTest(sheet->WireLabelRect(*w).center()).TheWire, w);

    // A click on the empty sheet abandons a started wire.
    Click(OutPin(k));
    Click(QPoint(400, 350));
    Click(InPin(out));
    EXPECT_TRUE(Model().WireStartChosen) << "a new wire starts instead";
    Click(QPoint(400, 350));

    // Two input pins: refused, saying which way a wire runs.
    Component* out2 = Drop("Output", QPoint(250, 250));
    dialogs.Answer(QDialog::Accepted);
    Click(InPin(out2));
    Click(InPin(out));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "A wire runs from an output pin to an input pin.");
    EXPECT_EQ(Model().WireCount, 1);
}

TEST_F(SheetWindowTest, AWireIsRenamedThroughItsLabelOrItsPieces) {
    ScriptedDialogRunner dialogs;
    Component* k = Drop("Constant", QPoint(100, 100));
    Component* out = Drop("Output", QPoint(100, 250));
    Wire* w = WireByClicks(k, 0, out, 0);
    ASSERT_NE(w, nullptr);

    // The label, in any mode.
    MainForm->WireSpeedButton->click();
    Model().Modified = false;
    dialogs.Then(NameWire("Sum"));
    Click(sheet->WireLabelRect(*w).center());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Wire Name");
    EXPECT_EQ(w->GetName(), "Sum");
    EXPECT_EQ(Model().Nets->FindWire("Sum"), w);
    EXPECT_TRUE(sheet->IsModified());

    // A piece: the right button in select mode only; Cancel keeps the name.
    Click(QPoint(135, 160), Qt::RightButton);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    MainForm->SelectSpeedButton->click();
    dialogs.Then(NameWire("Other", false));
    Click(QPoint(135, 160), Qt::RightButton);
    EXPECT_EQ(w->GetName(), "Sum");
    Model().Modified = false;
    dialogs.Then(NameWire("Total"));
    Click(QPoint(135, 160), Qt::RightButton);
    EXPECT_EQ(w->GetName(), "Total");
    EXPECT_TRUE(sheet->IsModified()) << "a renamed wire is an unsaved change";
    EXPECT_EQ(dialogs.shown.size(), 3u);

    // The left button selects the wire and draws it red.
    Click(QPoint(135, 160));
    EXPECT_TRUE(w->Selected);
    EXPECT_EQ(PixelAt(QPoint(134, 160)), kRed);
}

TEST_F(SheetWindowTest, TheWireNameDialogStaysOpenOnAnEmptyOrTakenName) {
    ScriptedDialogRunner dialogs;
    Component* k = Drop("Constant", QPoint(100, 100));
    Wire* w1 = WireByClicks(k, 0, Drop("Output", QPoint(100, 250)), 0);
    Wire* w2 = WireByClicks(k, 0, Drop("Output", QPoint(250, 250)), 0);
    ASSERT_TRUE(w1 && w2);
    const struct {
        QString typed;
        QString message;
    } refused[] = {{"Wire2", "Another wire on this sheet is already named Wire2."},
                   {"", "A wire name cannot be empty."}};
    for (const auto& r : refused) {
        dialogs.shown.clear();
        dialogs
            .Then([&](QDialog& d) {
                auto& dialog = static_cast<TWireNameDlg&>(d);
                dialog.WireNameEdit->setText(r.typed);
                QTest::keyClick(dialog.WireNameEdit, Qt::Key_Return);
                EXPECT_TRUE(dialog.isVisible()) << "refused, the dialog stays open";
                EXPECT_EQ(w1->GetName(), "Wire1");
                // Its own name is taken.
                dialog.WireNameEdit->setText("Wire1");
                dialog.OKBtn->click();
                EXPECT_FALSE(dialog.isVisible());
                return d.result();
            })
            .Answer(QDialog::Accepted);
        Click(sheet->WireLabelRect(*w1).center());
        ASSERT_EQ(dialogs.shown.size(), 2u) << r.typed.toStdString();
        EXPECT_EQ(dialogs.shown[0].title, "Wire Name");
        EXPECT_EQ(dialogs.shown[1].text, r.message);
        EXPECT_EQ(w1->GetName(), "Wire1");
        EXPECT_EQ(Model().Nets->FindWire("Wire2"), w2);
    }
    // Nothing is left checking a later showing of the dialog.
    EXPECT_FALSE(WireNameDlg->Accepts);
}

TEST_F(SheetWindowTest, ABegunWireIsMarkedUntilEscapeAModeChangeOrARunDropsIt) {
    ScriptedDialogRunner dialogs;
    Component* k = Drop("Constant", QPoint(100, 100));
    Component* out = Drop("Output", QPoint(100, 250));
    ASSERT_NE(WireByClicks(k, 0, out, 0), nullptr);
    // A point on the ring drawn around the start pin.
    const auto marked = [&] {
        const QColor c = PixelAt(OutPin(k) + QPoint(7, 0));
        return c.blue() > 200 && c.red() < 100 && c.green() < 100;
    };
    const std::pair<const char*, std::function<void()>> drops[] = {
        {"Escape", [&] { QTest::keyClick(sheet, Qt::Key_Escape); }},
        {"mode change",
         [&] {
             MainForm->SelectSpeedButton->click();
             MainForm->WireSpeedButton->click();
         }},
        {"Run", [&] { MainForm->RunSpeedButton->click(); }},
    };
    for (const auto& [what, drop] : drops) {
        MainForm->WireSpeedButton->click();
        EXPECT_FALSE(marked()) << what;
        Click(OutPin(k));
        ASSERT_TRUE(Model().WireStartChosen) << what;
        EXPECT_TRUE(marked()) << what;
        drop();
        EXPECT_FALSE(Model().WireStartChosen) << what;
        EXPECT_FALSE(marked()) << what;
        // The next input pin begins a wire; it joins nothing to the dropped start.
        Click(InPin(out));
        EXPECT_EQ(Model().WireStartInstance, out) << what;
        EXPECT_EQ(Model().WireCount, 1) << what;
        Click(QPoint(450, 400));
    }
    // A wire made ends the mark too.
    Component* out2 = Drop("Output", QPoint(300, 250));
    Click(OutPin(k));
    Click(InPin(out2));
    EXPECT_EQ(Model().WireCount, 2);
    EXPECT_FALSE(marked());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SheetWindowTest, AWireBackToItsOwnInstanceIsDrawnAroundItAndCanBeCut) {
    ScriptedDialogRunner dialogs;
    Component* adder = Drop("+", QPoint(100, 100));
    MainForm->WireSpeedButton->click();
    Click(OutPin(adder));
    Click(InPin(adder, 0));
    MainForm->SelectSpeedButton->click();
    ASSERT_EQ(Model().WireCount, 1);
    Wire* w = Model().NewWire;
    // Around the picture (100, 100, 72 x 40): below it, up its right side, above it.
    for (const QPoint& p : {QPoint(160, 151), QPoint(183, 120), QPoint(150, 91)})
        EXPECT_EQ(PixelAt(p), kSilver) << p.x() << "," << p.y();
    const QRect label = sheet->WireLabelRect(*w);
    EXPECT_FALSE(label.intersects(sheet->PictureRect(*adder)));
    EXPECT_EQ(sheet->HitTest(label.center()).TheWire, w);

    Click(QPoint(183, 120));
    EXPECT_TRUE(w->Selected);
    EXPECT_EQ(PixelAt(QPoint(183, 120)), kRed);
    MainForm->CutBtn->click();
    EXPECT_EQ(Model().WireCount, 0);
    EXPECT_EQ(adder->GetOutWireCount(0), 0);
    EXPECT_EQ(adder->GetInWire(0), nullptr);
    EXPECT_NE(PixelAt(QPoint(183, 120)), kRed);
    EXPECT_NE(PixelAt(QPoint(183, 120)), kSilver);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SheetWindowTest, SelectionByDoubleClickAndByTheBand) {
    Component* a = Drop("Constant", QPoint(100, 100));
    Component* b = Drop("Constant", QPoint(300, 100));
    DoubleClick(LabelPoint(b));
    EXPECT_TRUE(b->Selected);
    EXPECT_FALSE(a->Selected);
    // The red frame two pixels outside the picture.
    EXPECT_EQ(PixelAt(QPoint(298, 120)), kRed);
    EXPECT_NE(PixelAt(QPoint(98, 120)), kRed);

    // A left-button band: the click on the empty sheet clears the selection before the
    // release selects what the band holds.
    Move(QPoint(80, 80));
    Press(QPoint(80, 80));
    EXPECT_TRUE(sheet->Timer1->isActive());
    EXPECT_EQ(sheet->Timer1->interval(), 200);
    Move(QPoint(150, 130), Qt::LeftButton);
    Move(QPoint(200, 160), Qt::LeftButton);
    EXPECT_EQ(sheet->RubberBandRect(), QRect(80, 80, 121, 81));
    Release(QPoint(200, 160));
    EXPECT_FALSE(sheet->Timer1->isActive());
    EXPECT_FALSE(Model().RubberBand.Visible);
    EXPECT_TRUE(a->Selected);
    EXPECT_FALSE(b->Selected);

    // A right-button band adds to the selection.
    Press(QPoint(280, 80), Qt::RightButton);
    Move(QPoint(420, 170), Qt::RightButton);
    Release(QPoint(420, 170), Qt::RightButton);
    EXPECT_TRUE(a->Selected);
    EXPECT_TRUE(b->Selected);

    // The dashes alternate every 200 ms while the band is out.
    Press(QPoint(450, 300));
    const bool phase = Model().DashPhase;
    QTest::qWait(260);
    EXPECT_NE(Model().DashPhase, phase);
    Release(QPoint(450, 300));

    // Select all and clear from the Edit menu.
    MainForm->SelectAllItem->trigger();
    EXPECT_TRUE(a->Selected && b->Selected);
    MainForm->UnSelectAllItem->trigger();
    EXPECT_FALSE(a->Selected || b->Selected);
}

TEST_F(SheetWindowTest, DraggingALabelMovesTheInstanceAndItsWires) {
    Component* k = Drop("Constant", QPoint(100, 100));
    Component* out = Drop("Output", QPoint(100, 250));
    Wire* w = WireByClicks(k, 0, out, 0);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(OptionsDlgForm->DragRadioGroup->ItemIndex(), 1) << "\"End\"";

    // Hovering over a label marks the design changed.
    Model().Modified = false;
    Move(LabelPoint(k, QPoint(10, 3)));
    EXPECT_TRUE(sheet->IsModified());

    const QPoint start = LabelPoint(k);
    Press(start);
    EXPECT_TRUE(Model().LabelDragActive);
    EXPECT_EQ(Client()->cursor().shape(), Qt::DragMoveCursor);
    Move(start, Qt::LeftButton); // compares with the sheet position: no move yet
    EXPECT_EQ((SheetPoint{k->X, k->Y}), (SheetPoint{100, 100}));
    Move(start + QPoint(20, 10), Qt::LeftButton);
    Move(start + QPoint(40, 20), Qt::LeftButton);
    EXPECT_EQ((SheetPoint{k->X, k->Y}), (SheetPoint{140, 120}));
    EXPECT_EQ(sheet->PictureRect(*k).topLeft(), QPoint(140, 120));
    EXPECT_EQ((SheetPoint{w->X1, w->Y1}), (SheetPoint{134, 136})) << "\"End\": wires wait";
    // A jump of more than 32 pixels is ignored.
    Move(start + QPoint(40 + 33, 20), Qt::LeftButton);
    EXPECT_EQ((SheetPoint{k->X, k->Y}), (SheetPoint{140, 120}));
    Release(start + QPoint(40 + 33, 20));
    EXPECT_FALSE(Model().LabelDragActive);
    EXPECT_EQ((SheetPoint{w->X1, w->Y1}), (SheetPoint{174, 156}));

    // "Continuous": the wires follow every step.
    OptionsDlgForm->DragRadioGroup->SetItemIndex(0);
    const QPoint again = LabelPoint(k);
    Press(again);
    Move(again, Qt::LeftButton);
    Move(again + QPoint(-28, 16), Qt::LeftButton);
    EXPECT_EQ((SheetPoint{k->X, k->Y}), (SheetPoint{112, 136}));
    EXPECT_EQ((SheetPoint{w->X1, w->Y1}), (SheetPoint{146, 172}));
    Release(again + QPoint(-28, 16));
    OptionsDlgForm->DragRadioGroup->SetItemIndex(1);

    // Wire mode drags nothing.
    MainForm->WireSpeedButton->click();
    const QPoint there = LabelPoint(k);
    Press(there);
    Move(there, Qt::LeftButton);
    Move(there + QPoint(10, 10), Qt::LeftButton);
    Release(there + QPoint(10, 10));
    EXPECT_EQ((SheetPoint{k->X, k->Y}), (SheetPoint{112, 136}));
}

TEST_F(SheetWindowTest, ReplaceTakesTheTypeFromThePaletteAndKeepsTheWires) {
    ScriptedDialogRunner dialogs;
    Component* k1 = Drop("Constant", QPoint(40, 100));
    Component* k2 = Drop("Constant", QPoint(240, 100));
    Component* add = Drop("+", QPoint(140, 200));
    Component* out = Drop("Output", QPoint(140, 300));
    ASSERT_NE(WireByClicks(k1, 0, add, 0), nullptr);
    ASSERT_NE(WireByClicks(k2, 0, add, 1), nullptr);
    Wire* sum = WireByClicks(add, 0, out, 0);
    ASSERT_NE(sum, nullptr);
    DoubleClick(LabelPoint(add));
    ASSERT_TRUE(add->Selected);

    // A category is no type: its message once, nothing replaced.
    SelectPaletteEntry("Algebra");
    dialogs.Answer(QDialog::Accepted);
    MainForm->ReplaceItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "This component does not exist.");
    EXPECT_EQ(Model().Nets->Components.Count(), 4);

    SelectPaletteEntry("*");
    MainForm->ReplaceItem->trigger();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    Component* made = Model().FindInstanceByNumber(5);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ModelName, "*");
    EXPECT_EQ(sheet->PictureRect(*made).topLeft(), QPoint(140, 200));
    EXPECT_EQ(Model().FindInstanceByNumber(3), nullptr);
    EXPECT_EQ(sum->Source, made);
    EXPECT_EQ(sum->SourceInstance, 5);
    EXPECT_EQ(made->GetInWire(1)->DestInstance, 5);
    EXPECT_EQ(sheet->HitTest(LabelPoint(made)).Instance, made);
    EXPECT_TRUE(sheet->IsModified());
}

TEST_F(SheetWindowTest, CutDeletesTheSelectionWithItsWires) {
    Component* k = Drop("Constant", QPoint(100, 100));
    Component* out = Drop("Output", QPoint(100, 250));
    Component* out2 = Drop("Output", QPoint(250, 250));
    ASSERT_NE(WireByClicks(k, 0, out, 0), nullptr);
    Wire* second = WireByClicks(k, 0, out2, 0);
    ASSERT_NE(second, nullptr);

    // A selected wire alone.
    Click(QPoint(sheet->WireLabelRect(*second).left() - 2, 200));
    ASSERT_TRUE(second->Selected);
    MainForm->CutBtn->click();
    EXPECT_EQ(Model().WireCount, 1);
    EXPECT_EQ(k->GetOutWireCount(0), 1);
    EXPECT_FALSE(out2->IsInPinUsed(0));

    // An instance with the wire it holds; a wire begun at it is abandoned.
    MainForm->WireSpeedButton->click();
    Click(OutPin(k));
    MainForm->SelectSpeedButton->click();
    DoubleClick(LabelPoint(k));
    Model().Modified = false;
    MainForm->CutItem->trigger();
    EXPECT_TRUE(sheet->IsModified());
    EXPECT_EQ(Model().InstanceCount, 2);
    EXPECT_EQ(Model().WireCount, 0);
    EXPECT_EQ(out->GetInWire(0), nullptr);
    EXPECT_EQ(Model().CurrentInstance, nullptr);
    EXPECT_FALSE(Model().WireStartChosen);
    EXPECT_EQ(sheet->HitTest(QPoint(103, 104)).What, TMDIChild::Hit::Kind::Form);
    EXPECT_NE(PixelAt(QPoint(103, 104)), kGrey);
    EXPECT_NE(PixelAt(QPoint(134, 160)), kSilver);
    // The next drop takes the freed number.
    EXPECT_EQ(Drop("Constant", QPoint(400, 100))->InstanceNumber, 1);
}

TEST_F(SheetWindowTest, ARightClickOnALabelOpensItsPropertiesDialog) {
    ScriptedDialogRunner dialogs;
    Component* scale = Drop("kA-b", QPoint(100, 100));
    Component* k = Drop("Constant", QPoint(300, 100));
    ASSERT_TRUE(scale && k);
    std::vector<std::string> viewer;
    SetModelViewerHook([&](Component* c) { viewer.push_back(c->InstanceName); });

    // The kind's dialog, given the instance clicked, which becomes the current one.
    Model().Modified = false;
    dialogs.Click("CancelBtn");
    Press(LabelPoint(scale), Qt::RightButton);
    Release(LabelPoint(scale), Qt::RightButton);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].objectName, "ScaleDlg");
    EXPECT_EQ(Model().CurrentInstance, scale);
    EXPECT_TRUE(sheet->IsModified());
    EXPECT_FALSE(Model().LabelDragActive);

    // A constant opens the matrix editor on its value.
    dialogs.Then([](QDialog& d) {
        auto& editor = dynamic_cast<TMatrixEditorDlg&>(d);
        EXPECT_EQ(editor.InstanceLabel->text(), "X2");
        editor.CancelBtn->click();
        return d.result();
    });
    Press(LabelPoint(k), Qt::RightButton);
    Release(LabelPoint(k), Qt::RightButton);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, "Define or Edit Matrix");

    // Alt swaps the properties dialog for the model viewer.
    Press(LabelPoint(k), Qt::RightButton, Qt::AltModifier);
    Release(LabelPoint(k), Qt::RightButton);
    EXPECT_EQ(viewer, std::vector<std::string>{"X2"});

    // The left button drags instead; wire mode opens nothing.
    Press(LabelPoint(k));
    Release(LabelPoint(k));
    MainForm->WireSpeedButton->click();
    Press(LabelPoint(scale), Qt::RightButton);
    Release(LabelPoint(scale), Qt::RightButton);
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(viewer.size(), 1u);
    SetModelViewerHook(nullptr);
}

TEST_F(SheetWindowTest, TheGridFollowsTheViewItemAndTheOptions) {
    ASSERT_TRUE(sheet->ShowGrid) << "File New shows the grid";
    ASSERT_EQ(OptionsDlgForm->GridRadioGroup->ItemIndex(), 2);
    EXPECT_EQ(PixelAt(QPoint(320, 100)), QColor(Qt::black));
    EXPECT_EQ(PixelAt(QPoint(330, 100)), kWhite);
    EXPECT_TRUE(sheet->GridDots);
    // Every pixel of an empty stretch: 2 x 2 dots at each multiple of 20, whatever scrolls.
    for (const int scrolled : {0, 7}) {
        sheet->verticalScrollBar()->setValue(scrolled);
        const QImage shown = Client()->grab().toImage();
        int wrong = 0;
        for (int y = 61; y < 143; ++y)
            for (int x = 283; x < 365; ++x)
                wrong += shown.pixelColor(x, y) !=
                         (x % 20 < 2 && y % 20 < 2 ? QColor(Qt::black) : kWhite);
        EXPECT_EQ(wrong, 0) << "scrolled " << scrolled;
    }
    sheet->verticalScrollBar()->setValue(0);

    OptionsDlgForm->GridRadioGroup->SetItemIndex(0);
    sheet->PaintSheet();
    EXPECT_TRUE(sheet->GridGreen);
    EXPECT_EQ(PixelAt(QPoint(410, 75)), QColor(0, 128, 0));
    EXPECT_EQ(PixelAt(QPoint(415, 75)), kWhite);

    OptionsDlgForm->GridRadioGroup->SetItemIndex(1);
    sheet->PaintSheet();
    EXPECT_TRUE(sheet->GridBlueDash);
    int blue = 0;
    for (int y = 60; y < 100; ++y)
        blue += PixelAt(QPoint(320, y)) == QColor(0, 0, 255);
    EXPECT_GT(blue, 5);
    EXPECT_LT(blue, 40) << "dotted";

    // The grid does not scroll with the sheet.
    const auto column = [this] {
        QString dots;
        for (int y = 60; y < 100; ++y)
            dots += PixelAt(QPoint(320, y)) == QColor(0, 0, 255) ? '*' : ' ';
        return dots;
    };
    const QString before = column();
    sheet->verticalScrollBar()->setValue(7);
    EXPECT_EQ(column(), before);

    MainForm->ShowGridItem->trigger();
    EXPECT_FALSE(sheet->ShowGrid);
    for (const QPoint p : {QPoint(320, 100), QPoint(410, 75), QPoint(320, 80)})
        EXPECT_EQ(PixelAt(p), kWhite);
}

// The grid chosen in Edit > Options shows on every open sheet as the dialog closes, with no
// other event to draw it.
TEST_F(SheetWindowTest, TheOptionsGridShowsOnEverySheetAtOnce) {
    ScriptedDialogRunner dialogs;
    MainForm->FileNewItem->trigger();
    TMDIChild* second = MainForm->ActiveSheet();
    dialogs.Then([](QDialog& d) {
        auto& options = dynamic_cast<TOptionsDlgForm&>(d);
        options.GridRadioGroup->Item(0)->click();
        options.OKBtn->click();
        return options.result();
    });
    MainForm->OptionsItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    for (TMDIChild* shown : {sheet, second}) {
        const QImage picture = shown->viewport()->grab().toImage();
        EXPECT_EQ(picture.pixelColor(410, 75), QColor(0, 128, 0))
            << shown->windowTitle().toStdString();
        EXPECT_EQ(picture.pixelColor(415, 75), kWhite);
    }
}

TEST_F(SheetWindowTest, ABodySheetClosesOnlyAfterItsParent) {
    ScriptedDialogRunner dialogs;
    TMDIChild* parent = sheet;
    MainForm->FileNewItem->trigger();
    TMDIChild* body = MainForm->ActiveSheet();
    parent->Model().SubSheets.push_back(&body->Model());
    body->UsedAsSubcomponent = true;
    EXPECT_TRUE(body->Model().UsedAsSubcomponent);
    // Both saved, so closing them asks nothing.
    parent->Model().Modified = false;
    body->Model().Modified = false;

    dialogs.Answer(QDialog::Accepted);
    MainForm->Sheets.FrameOf(body)->close();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "This window cannot be closed. It is used as a subcomponent.");
    EXPECT_TRUE(MainForm->Sheets.FrameOf(body)->isMinimized());
    EXPECT_EQ(MainForm->SheetList().size(), 2);
    EXPECT_EQ(MainForm->Designs.SheetList.size(), 2u);

    MainForm->Sheets.FrameOf(parent)->close();
    EXPECT_FALSE(body->UsedAsSubcomponent);
    MainForm->Sheets.FrameOf(body)->close();
    EXPECT_TRUE(MainForm->SheetList().isEmpty());
    EXPECT_TRUE(MainForm->Designs.SheetList.empty());
    EXPECT_EQ(MainForm->Designs.ActiveSheet, nullptr);
}

TEST_F(SheetWindowTest, ScrollingMovesTheDrawingNotTheModel) {
    Component* k = Drop("Constant", QPoint(100, 100));
    sheet->horizontalScrollBar()->setValue(32);
    sheet->verticalScrollBar()->setValue(16);
    EXPECT_EQ((SheetPoint{k->X, k->Y}), (SheetPoint{100, 100}));
    EXPECT_EQ(sheet->PictureRect(*k).topLeft(), QPoint(68, 84));
    EXPECT_EQ(sheet->ClientToSheet(QPoint(0, 0)), QPoint(32, 16));
    EXPECT_EQ(sheet->SheetToClient(QPoint(100, 100)), QPoint(68, 84));
    EXPECT_EQ(sheet->NotesRichEdit->pos(), QPoint(-32, -16));
    EXPECT_EQ(PixelAt(QPoint(134 - 32, 136 - 16)), kRed) << "the pin circle moved along";
    // Pin clicks take the scroll into account.
    Component* out = Drop("Output", QPoint(68, 234));
    EXPECT_EQ((SheetPoint{out->X, out->Y}), (SheetPoint{100, 250}));
    EXPECT_NE(WireByClicks(k, 0, out, 0), nullptr);
}

// Drawing a part of the sheet leaves out what lies outside it: every pixel inside it is as a
// drawing of the whole window gives it, pieces cut by the part's edge included.
TEST_F(SheetWindowTest, APartOfTheSheetIsDrawnAsTheWholeDrawsIt) {
    Component* k1 = Drop("Constant", QPoint(40, 30));
    Component* k2 = Drop("Constant", QPoint(200, 30));
    Component* add = Drop("+", QPoint(120, 140));
    Component* out = Drop("Output", QPoint(120, 260));
    ASSERT_NE(WireByClicks(k1, 0, add, 0), nullptr);
    ASSERT_NE(WireByClicks(k2, 0, add, 1), nullptr);
    ASSERT_NE(WireByClicks(add, 0, out, 0), nullptr);
    add->Selected = true;
    const QSize size = Client()->size();
    const auto draw = [&](const QRect& area) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        sheet->PaintContents(painter, area);
        return image;
    };
    const QImage whole = draw(QRect(QPoint(0, 0), size));
    for (const QRect& part : {QRect(100, 60, 90, 70), QRect(0, 150, 150, 40),
                              QRect(140, 120, 30, 200), QRect(0, 0, 60, 50)}) {
        const QImage drawn = draw(part);
        EXPECT_EQ(drawn.copy(part), whole.copy(part)) << part.x() << "," << part.y();
    }
}

// A sub-design placed on a maximised sheet gets its body sheet minimised, and nothing else
// moves: the sheets stay maximised, the user's sheet stays current and scrolled where it was.
TEST_F(SheetWindowTest, PlacingASubDesignLeavesMaximisedSheetsAsTheyAre) {
    ScriptedDialogRunner dialogs;
    Drop("Constant", QPoint(900, 700)); // room to scroll
    QMdiSubWindow* mine = MainForm->Sheets.FrameOf(sheet);
    mine->showMaximized();
    QApplication::processEvents();
    sheet->horizontalScrollBar()->setValue(40);
    sheet->verticalScrollBar()->setValue(30);
    const QRect geometry = mine->geometry();
    const QPoint scrolled = sheet->ScrollPosition();

    for (const char* type : {"User", "User"}) {
        SCOPED_TRACE(type);
        const int sheets = MainForm->Sheets.ChildCount();
        dialogs.ChooseFile(TNW_TEST_DATA "/sub/pin_order_body.tnw");
        ASSERT_NE(Drop(type, QPoint(120, 120)), nullptr);
        QApplication::processEvents();
        ASSERT_EQ(MainForm->Sheets.ChildCount(), sheets + 1);
        TSheetSubWindow* body = MainForm->Sheets.FrameOf(MainForm->SheetList().front());
        ASSERT_NE(body, mine);
        EXPECT_TRUE(body->isMinimized());
        EXPECT_TRUE(mine->isMaximized());
        EXPECT_EQ(mine->geometry(), geometry);
        EXPECT_EQ(sheet->ScrollPosition(), scrolled);
        EXPECT_EQ(MainForm->MdiArea->activeSubWindow(), mine);
    }
}

} // namespace
} // namespace tnw::test
