// The properties table as the programs install it: the families' rows in registration order.

#include "components/forms/KindDialogs.h"

#include "components/basic/forms/BasicDialogs.h"
#include "components/control/forms/ControlDialogs.h"
#include "ui/PropertiesDispatch.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

TEST(KindDialogs, TheTableJoinsTheFamiliesInOrderOnce) {
    InstallKindDialogs();
    InstallKindDialogs();
    std::vector<std::string> expected;
    for (const FamilyDialogs& family : {BasicDialogs(), ControlDialogs()})
        for (const DialogLine& line : family.Lines)
            expected.insert(expected.end(), line.TypeNames.begin(), line.TypeNames.end());
    std::vector<std::string> names = PropertiesTypeNames();
    // Rows a test registers of its own come after the installed ones.
    ASSERT_GE(names.size(), expected.size());
    names.resize(expected.size());
    EXPECT_EQ(names, expected);
}

} // namespace
} // namespace tnw::test
