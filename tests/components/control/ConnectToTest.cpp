#include "components/control/ConnectTo.h"
#include "support/KindTestSupport.h"
#include "support/NetBuilder.h"
#include "support/RecordingReporter.h"
#include "support/RunDesign.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

struct ConnectToRunTest : ::testing::Test {
    RecordingReporter rec;
    NetBuilder net;

    // A real long constant into an adder (twice) whose wire "mid" is signed and 8 bits wide.
    Wire* Mid() {
        Component* k = net.Place("Constant");
        k->IsDouble = false;
        k->IsLong = true;
        k->SetValueRealLong(Reals<RealLong>(1, 2, {3, 4}), 1, 2, 0);
        Component* add = net.Place("+");
        net.Connect(k, 1, add, 1);
        net.Connect(k, 1, add, 2);
        Wire* mid = net.Connect(add, 1, net.Place("Output"), 1, "mid");
        mid->Bits = 8;
        mid->Signed = true;
        return mid;
    }
};

TEST_F(ConnectToRunTest, OutputsItsBoundWireInItsTypeOnceTheWireIsKnown) {
    // Placed first, it is the last of the pending list: the wire it waits for comes later in
    // the pass, and the one fed from it later still.
    auto* to = net.PlaceAs<ConnectToComp>("ConnectTo");
    to->NetName = "mid";
    Wire* mid = Mid();
    Wire* copy = net.Connect(to, 1, net.Place("Output"), 1, "copy");
    const RunResult r = RunDesign(net.Nets);
    ASSERT_TRUE(r.simulated);
    EXPECT_EQ(to->GetBoundWire(), mid);
    EXPECT_TRUE(to->IsReal && to->IsLong && !to->IsDouble);
    EXPECT_TRUE(copy->Holds<RealLong>());
    EXPECT_EQ(Text(copy->GetRealLong()), "[6 8]");
    EXPECT_EQ(OutSize(*to), "1x2");
    EXPECT_EQ(copy->Bits, 8);
    EXPECT_TRUE(copy->Signed);
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(ConnectToRunTest, BindsTheFirstWireOfItsNameAndWaitsForEverWithoutOne) {
    auto* to = net.PlaceAs<ConnectToComp>("ConnectTo");
    net.Connect(to, 1, net.Place("Output"), 1);
    Wire* older = Mid();
    Component* k = net.Place("Constant");
    Wire* newer = net.Connect(k, 1, net.Place("Output"), 1, "mid");
    to->NetName = "mid";
    ASSERT_TRUE(RunDesign(net.Nets).simulated);
    EXPECT_EQ(to->GetBoundWire(), newer);
    // A name that no wire bears keeps the binding.
    to->NetName = "elsewhere";
    to->SetBoundWire(older);
    ASSERT_TRUE(RunDesign(net.Nets).simulated);
    EXPECT_EQ(to->GetBoundWire(), older);
    // Never bound, it never becomes ready.
    to->SetBoundWire(nullptr);
    EXPECT_FALSE(RunDesign(net.Nets).simulated);
    EXPECT_EQ(rec.Errors(), Errors({"Simulation cannot converge"}));
}

TEST(ConnectToComp, SetupFileReadsBackAndFailuresHaveTheirMessages) {
    RecordingReporter rec;
    TempDir dir;
    ConnectToComp to("X1", 2, 2);
    // Outside a run, without a wire: zeros of its output.
    EXPECT_EQ(Text(to.EvaluateComplexDouble(1, nullptr, nullptr, nullptr, nullptr, nullptr, 0)),
              "[0+0i 0+0i; 0+0i 0+0i]");
    to.ListIndex = 2;
    to.NetName = "mid";
    ASSERT_EQ(to.WriteSetup(dir.File("to.sup")), 1);
    EXPECT_EQ(TempDir::Read(dir.File("to.sup")),
              "Selected list box index\r\n2\r\nSelcted net name\r\nmid\r\n");
    ConnectToComp back("X1", 2, 2);
    ASSERT_EQ(back.ReadSetup(dir.File("to.sup")), 1);
    EXPECT_EQ(back.ListIndex, 2);
    EXPECT_EQ(back.GetNetName(), "mid");
    EXPECT_TRUE(rec.messages.empty());

    const std::string nowhere = dir.File("no/such/dir/to.sup");
    EXPECT_EQ(to.WriteSetup(nowhere), 0);
    EXPECT_EQ(to.ReadSetup(nowhere), 0);
    EXPECT_EQ(rec.Errors(), (std::vector<std::string>{
                                FileError("Cannot open ConnnectTo setup file for write", nowhere),
                                FileError("Cannot open LastValue setup file for read", nowhere)}));
}

} // namespace
} // namespace tnw::test
