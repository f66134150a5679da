// A design run, edited through the sheet as the windows edit it and run again gives what the
// same edited design saved and opened fresh gives: nothing a run leaves in the netlist (sizes,
// bindings, held values, kept pass orders) decides a later result.

#include "model/Component.h"
#include "model/Sheet.h"
#include "model/Workspace.h"
#include "support/RecordingHost.h"
#include "support/RunAsSaved.h"
#include "support/SheetEdits.h"
#include "support/SubDesignFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace tnw::test {
namespace {

struct EditBetweenRunsTest : SubDesignFixture {
    RecordingHost host;
    EditBetweenRunsTest() {
        for (const char* folder : {"loops", "feedback"})
            for (const auto& entry :
                 std::filesystem::directory_iterator(std::string(TNW_TEST_DATA) + "/" + folder))
                std::filesystem::copy_file(entry.path(),
                                           dir.File(entry.path().filename().string()));
    }
};

Component& Instance(SheetModel& sheet, int number) {
    Component* c = sheet.FindInstanceByNumber(number);
    EXPECT_NE(c, nullptr) << number;
    return *c;
}

// A new Output below the instance, fed from its first output.
void AddOutputOf(SheetModel& sheet, int number, const std::string& wire) {
    Component& from = Instance(sheet, number);
    Component* out = sheet.DropInstance(from.X, from.Y + 300, "Output");
    ASSERT_NE(out, nullptr);
    ASSERT_NE(Draw(sheet, &from, out, 0, wire), nullptr);
}

void Select(SheetModel& sheet, int number) {
    sheet.UnselectAll();
    Instance(sheet, number).Selected = true;
}

TEST_F(EditBetweenRunsTest, AnEditedDesignRunsAsTheSameDesignSavedAndOpenedFresh) {
    const struct {
        const char* what;
        const char* design;
        std::function<void(SheetModel&)> edit;
    } cases[] = {
        // The feedback's output drives a second wire, relaxed as well.
        {"wire from a feedback", "converge.tnw", [](SheetModel& s) { AddOutputOf(s, 2, "fb2"); }},
        {"wire from a loop", "for_accumulate.tnw",
         [](SheetModel& s) { AddOutputOf(s, 2, "again"); }},
        {"wire from a sub-design", "pin_order.tnw",
         [](SheetModel& s) { AddOutputOf(s, 3, "again"); }},
        // The fed-back wire goes with the Output it feeds: no wire bears the feedback's name.
        {"delete the fed-back wire's end", "converge.tnw",
         [](SheetModel& s) {
             Select(s, 4);
             s.DeleteSelected();
         }},
        {"delete an Output beside a named connection", "connect_to.tnw",
         [](SheetModel& s) {
             Select(s, 6);
             s.DeleteSelected();
         }},
        {"replace in a feedback loop", "converge.tnw",
         [](SheetModel& s) {
             Select(s, 3);
             ASSERT_TRUE(s.ReplaceSelected("-"));
         }},
        {"replace the sources of a sub-design", "pin_order.tnw",
         [](SheetModel& s) {
             Select(s, 1);
             Instance(s, 2).Selected = true;
             ASSERT_TRUE(s.ReplaceSelected("Generator"));
         }},
        {"resize a constant into a sub-design", "pin_order.tnw",
         [](SheetModel& s) {
             ResizeInEditor(Instance(s, 1), "3", "3");
             ResizeInEditor(Instance(s, 2), "3", "3");
         }},
        {"resize a constant into a loop", "for_accumulate.tnw",
         [](SheetModel& s) { ResizeInEditor(Instance(s, 1), "2", "3", "4"); }},
        {"resize the source of a named connection", "connect_to.tnw",
         [](SheetModel& s) { ResizeInEditor(Instance(s, 1), "2", "1", "3"); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenedDesign opened = Open(c.design);
        ASSERT_TRUE(opened.Complete);
        SheetModel& design = *opened.Sheet;
        ASSERT_TRUE(RunSheet(ws, design));
        c.edit(design);
        ExpectRunsAsSaved(ws, design, dir.File("edited" + std::to_string(++n) + ".tnw"), c.what);
    }
    EXPECT_TRUE(rec.Errors().empty()) << rec.Errors().front();
}

} // namespace
} // namespace tnw::test
