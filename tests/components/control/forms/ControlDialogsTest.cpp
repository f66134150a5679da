// The control-flow family's rows of the properties table.

#include "components/control/forms/ControlDialogs.h"

#include "components/control/ControlKinds.h"
#include "model/Factory.h"
#include "ui/ChildWin.h"
#include "ui/PropertiesDispatch.h"
#include "ui/SheetWindowFixture.h"

namespace tnw::test {
namespace {

TEST(ControlDialogsTable, RowsForTheFamilysKinds) {
    std::vector<std::string> names;
    for (const PropertiesRow& row : ControlDialogs().Rows)
        names.insert(names.end(), row.TypeNames.begin(), row.TypeNames.end());
    EXPECT_EQ(names, std::vector<std::string>{"User"});
    for (const std::string& type : names) {
        bool made = false;
        for (const FactoryRow& row : ControlKinds())
            made = made || type == row.TypeName;
        EXPECT_TRUE(made) << type;
    }
}

using ControlDialogsTest = SheetWindowTest;

TEST_F(ControlDialogsTest, AUserInstanceBringsItsSheetBack) {
    // Two sheets captioned like the instance: the newer one is restored.
    MainForm->FileNewItem->trigger();
    TMDIChild* older = MainForm->ActiveSheet;
    MainForm->FileNewItem->trigger();
    TMDIChild* newer = MainForm->ActiveSheet;
    for (TMDIChild* body : {older, newer}) {
        body->setWindowTitle("X3");
        MainForm->FrameOf(body)->showMinimized();
    }
    std::unique_ptr<Component> user = MakeComponent("User", "X");
    user->ModelName = "User";
    user->InstanceName = "X3";
    EXPECT_TRUE(ShowProperties(*sheet, user.get()));
    EXPECT_FALSE(MainForm->FrameOf(newer)->isMinimized());
    EXPECT_TRUE(MainForm->FrameOf(older)->isMinimized());

    // Its sheet gone: nothing happens.
    user->InstanceName = "X4";
    EXPECT_TRUE(ShowProperties(*sheet, user.get()));
}

} // namespace
} // namespace tnw::test
