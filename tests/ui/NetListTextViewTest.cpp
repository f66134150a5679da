/*
 * Checks the text listing of a net list, first as the lines NetListListing returns and then as
 * TNetListTextViewForm shows them in RichEdit1.
 */
#include "support/NetBuilder.h"

#include "ui/NetListTextView.h"

#include <QTextEdit>

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

TEST(NetListTextViewTest, ListsInstancesThenWiresFromTheHead) {
    NetBuilder net;
    Component* k = net.Place("Constant");
    Component* out = net.Place("Output");
    net.Connect(k, 1, out, 1);
    // Instances are listed newest first: the Output, placed second and numbered 2, stands before
    // the Constant numbered 1.
    EXPECT_EQ(NetListListing(*net.Nets),
              std::vector<std::string>(
                  {"Net List instances:", "Instance  Output Named  X2 Numbered  2",
                   "Instance  Constant Named  X1 Numbered  1", "Wire  Wire1 From  X1 To  X2"}));
}

TEST(NetListTextViewTest, ANewListingReplacesTheOldOne) {
    NetBuilder big;
    Component* k = big.Place("Constant");
    Component* add = big.Place("+");
    Component* out = big.Place("Output");
    big.Connect(k, 1, add, 1);
    big.Connect(k, 1, add, 2);
    big.Connect(add, 1, out, 1);
    NetBuilder small;
    small.Place("Constant");

    TNetListTextViewForm view;
    EXPECT_TRUE(view.ShowNetList(*big.Nets));
    // One heading, three instances and three wires make seven lines.
    EXPECT_EQ(view.RichEdit1->toPlainText().split('\n').size(), 7);
    EXPECT_TRUE(view.ShowNetList(*small.Nets));
    // Comparing the whole text shows that none of the seven earlier lines is left over.
    EXPECT_EQ(view.RichEdit1->toPlainText(),
              "Net List instances:\nInstance  Constant Named  X1 Numbered  1");
}

} // namespace
} // namespace tnw::test
