#include "components/kit/ElementAccess.h"
#include "support/KindTestSupport.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

// What one read gave: the part and the messages it showed.
template <typename M> struct Outcome {
    ElementType<M> value;
    std::vector<std::string> messages;
    bool operator==(const Outcome&) const = default;
};

template <typename M> class ReadPartTest : public ::testing::Test {
protected:
    // Reads every place in turn, either part by part from the wire or through a fresh copy of
    // the whole value (the typed reader, then the element accessor), in a run whose first
    // error is answered with Cancel when cancelFirst is set.
    std::vector<Outcome<M>> ReadAll(Wire& wire, bool copyFirst, bool cancelFirst) {
        RecordingReporter rec;
        if (cancelFirst) rec.cancelErrorNumbers = {1};
        RunScope run;
        std::vector<Outcome<M>> out;
        for (auto [row, col] : kPlaces) {
            for (Part part : {Part::Re, Part::Im}) {
                rec.Clear();
                const ElementType<M> v = copyFirst ? PartAt(wire.Get<M>(), row, col, part)
                                                   : ReadPart<M>(wire, row, col, part);
                out.push_back({v, rec.Errors()});
            }
        }
        return out;
    }

    static constexpr std::pair<std::uint32_t, std::uint32_t> kPlaces[] = {
        {0, 0}, {1, 2}, {2, 0}, {0, 3}, {0xFFFFFFFFu, 0}, {1, 1}};
};
TYPED_TEST_SUITE(ReadPartTest, AllMatrixTypes);

// Reading part by part must be indistinguishable from copying the value for every read: on a
// wire of each type (so matching and not), inside, outside and at the illegal index, and
// after a Cancel.
TYPED_TEST(ReadPartTest, ReadsAsTheTypedReaderAndTheAccessorDo) {
    WireSet wires;
    const std::vector<Wire*> held = {
        wires.Add(Mat<RealDouble>(2, 3, {1.5, 2, 3, 4, 5, 6})),
        wires.Add(Mat<RealLong>(2, 3, {-1, 2, 3, 4, 5, 6})),
        wires.Add(Mat<ComplexDouble>(2, 3, {1, 2, 3, 4, -5.5, 6})),
        wires.Add(Mat<ComplexLong>(2, 3, {1, 2, 3, 4, 5, -6})),
    };
    for (Wire* w : held) {
        for (bool cancel : {false, true}) {
            EXPECT_EQ(this->ReadAll(*w, false, cancel), this->ReadAll(*w, true, cancel))
                << "wire real " << w->IsReal << " double " << w->IsDouble << " cancel " << cancel;
        }
    }
}

// A wire whose size fields give a matrix no storage: the reader's making of it reports too.
TYPED_TEST(ReadPartTest, AMismatchOnAWireOfNoSizeReportsAsTheReaderDoes) {
    using M = TypeParam;
    WireSet wires;
    Wire* w = IsComplexMatrix<M> ? wires.Add(Mat<RealDouble>(1, 1, {1}))
                                 : wires.Add(Mat<ComplexDouble>(1, 1, {1}));
    for (auto [rows, cols] : {std::pair{0, 3}, std::pair{70000, 70000}}) {
        w->Rows = rows;
        w->Cols = cols;
        EXPECT_EQ(this->ReadAll(*w, false, false), this->ReadAll(*w, true, false)) << rows;
    }
}

} // namespace
} // namespace tnw::test
