#include "components/Kinds.h"
#include "model/Factory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tnw::test {
namespace {

// The families' rows interleave in the one table's order, whichever family they come from.
TEST(Kinds, InstalledTableFollowsTheTableOrder) {
    InstallKinds();
    const std::vector<std::string>& order = KindTableOrder();
    std::size_t next = 0;
    for (const FactoryRow& row : FactoryTable()) {
        while (next < order.size() && order[next] != row.TypeName)
            ++next;
        ASSERT_LT(next, order.size()) << row.TypeName << " out of order or not in the order list";
        ++next;
    }
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), order.size());
}

} // namespace
} // namespace tnw::test
