// The right click on an instance label and the table from type name to properties dialog.

#include "ScriptedDialogRunner.h"
#include "SheetWindowFixture.h"

#include "model/Factory.h"
#include "model/Sheet.h"
#include "ui/ChildWin.h"
#include "ui/PropertiesDispatch.h"

#include <QToolButton>

namespace tnw::test {
namespace {

// The table holds all eight combinations of the three flags. Without Alt, info mode wins over
// property mode; with Alt, property mode wins. Info and property both on therefore give
// ModelViewer, and Properties once Alt is held. With neither mode on, Alt has nothing to swap and
// the click does nothing.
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

// A row of the table that no component family has: it notes each instance it is opened for
// and the sheet it was given.
std::vector<Component*>& ProbeOpened() {
    // Static, because the registered row outlives each fixture and its callback has no fixture to
    // write to. The list is shared by the tests of the process, so SetUp empties it.
    static std::vector<Component*> opened;
    return opened;
}
std::vector<SheetModel*>& ProbeSheets() {
    static std::vector<SheetModel*> sheets;
    return sheets;
}

// A form no family has, in a line of its own: the whole of a new dialog kind.
class ProbeDialog : public QDialog {
public:
    ProbeDialog() { setObjectName("ProbeDialog"); }
    // Keeps only the pointer, for the test to compare with the instance it asked for; the form
    // does not own it.
    bool SetComponent(Component* instance) {
        given = instance;
        return true;
    }
    Component* given = nullptr;
};

// SetUp calls this before each test of the fixture, but the table is shared by the whole process.
// The flag lets the two lines in once only.
void RegisterProbeRow() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    FamilyDialogs probe;
    probe.Lines = {Action({"Probe"},
                          [](const PropertiesCall& call) {
                              ProbeOpened().push_back(&call.Instance);
                              ProbeSheets().push_back(&call.Sheet);
                          }),
                   Dialog<ProbeDialog>({"ProbeForm"})};
    RegisterFamilyDialogs(std::move(probe));
}

class PropertiesDispatchTest : public SheetWindowTest {
protected:
    // The lists and the Modified flag are cleared last, so whatever a test finds there comes from
    // its own clicks. The probe is a bare Component that is never added to the sheet's model.
    void SetUp() override {
        RegisterProbeRow(); // before the forms are made
        SheetWindowTest::SetUp();
        ProbeOpened().clear();
        ProbeSheets().clear();
        probe.ModelName = "Probe";
        probe.InstanceName = "X7";
        Model().Modified = false;
    }
    void TearDown() override {
        // The hook may hold a reference to a vector local to the test body, and CurrentInstance
        // may point at the probe, which dies with the fixture. Both are cleared before the base
        // class takes the window down.
        SetModelViewerHook(nullptr);
        Model().CurrentInstance = nullptr;
        SheetWindowTest::TearDown();
    }

    Component probe;
};

TEST_F(PropertiesDispatchTest, TheModesChooseTheRowOrTheViewer) {
    std::vector<std::string> viewer;
    SetModelViewerHook([&](Component* c) { viewer.push_back(c->InstanceName); });

    LabelRightClick(*sheet, &probe, false);
    EXPECT_EQ(ProbeOpened(), std::vector<Component*>{&probe});
    EXPECT_EQ(ProbeSheets(), std::vector<SheetModel*>{&Model()});
    EXPECT_EQ(Model().CurrentInstance, &probe);
    EXPECT_TRUE(sheet->IsModified());

    // Info mode: the viewer, which is no change of the sheet; Alt swaps back.
    MainForm->InfoSpeedButton->click();
    // The first click marked the sheet as modified, so the flag is reset to show that the viewer
    // leaves it alone.
    Model().Modified = false;
    LabelRightClick(*sheet, &probe, false);
    EXPECT_EQ(viewer, std::vector<std::string>{"X7"});
    EXPECT_FALSE(sheet->IsModified());
    LabelRightClick(*sheet, &probe, true);
    EXPECT_EQ(ProbeOpened().size(), 2u);
    MainForm->PropertySpeedButton->click();
    LabelRightClick(*sheet, &probe, true);
    EXPECT_EQ(viewer.size(), 2u);

    // Wire mode: a right click on a label opens nothing.
    MainForm->WireSpeedButton->click();
    Model().Modified = false;
    LabelRightClick(*sheet, &probe, false);
    EXPECT_EQ(ProbeOpened().size(), 2u);
    EXPECT_EQ(viewer.size(), 2u);
    EXPECT_FALSE(sheet->IsModified());
    MainForm->SelectSpeedButton->click();
}

TEST_F(PropertiesDispatchTest, ATypeWithoutARowOpensNothingButMarksTheSheet) {
    ScriptedDialogRunner dialogs;
    Component other;
    other.ModelName = "NoSuchType";
    // False says that no row was found, yet the sheet still counts as modified.
    EXPECT_FALSE(ShowProperties(*sheet, &other));
    EXPECT_TRUE(sheet->IsModified());
    // Type names compare exactly.
    probe.ModelName = "probe";
    EXPECT_FALSE(ShowProperties(*sheet, &probe));
    EXPECT_FALSE(ShowProperties(*sheet, nullptr));
    EXPECT_TRUE(ProbeOpened().empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PropertiesDispatchTest, AFormLineIsMadeWithTheFormsAndOpensForItsTypes) {
    // The form already exists and is hidden, because its line was registered before the base SetUp
    // made the forms.
    ProbeDialog* form = FamilyForm<ProbeDialog>();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isVisible());
    ScriptedDialogRunner dialogs;
    dialogs.Answer(QDialog::Rejected);
    probe.ModelName = "ProbeForm";
    // True although the dialog is answered with Rejected: the result tells that a row was found,
    // not what the user chose.
    EXPECT_TRUE(ShowProperties(*sheet, &probe));
    EXPECT_EQ(form->given, &probe);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].objectName, "ProbeDialog");
    EXPECT_TRUE(ProbeOpened().empty());
}

TEST(PropertiesTable, EveryInstalledRowNamesAKindTheFactoryMakes) {
    for (const std::string& type : PropertiesTypeNames()) {
        // These two rows are present if a fixture test ran earlier in the same process. The
        // factory makes neither type, so they would fail the check.
        if (type == "Probe" || type == "ProbeForm") continue;
        bool made = false;
        for (const FactoryRow& row : FactoryTable())
            made = made || type == row.TypeName;
        EXPECT_TRUE(made) << type;
    }
}

} // namespace
} // namespace tnw::test
