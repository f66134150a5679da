// The element loop of the kit: in place where no access can give a message, checked otherwise,
// with the same elements and messages either way.

#include "support/KindTestSupport.h"

#include "core/Report.h"

namespace tnw::test {
namespace {

template <typename M> class ForElementsTest : public ::testing::Test {
protected:
    // The transpose of what the wire gives, through ForElements into a cols x rows matrix.
    M Transposed(Wire& in) {
        M result(in.Cols, in.Rows);
        ForElements(in, result, [&](auto read, auto write) {
            for (int r = 0; r < in.Rows; ++r)
                for (int c = 0; c < in.Cols; ++c)
                    write(c, r, read(r, c));
        });
        return result;
    }

    RecordingReporter rec;
    WireSet wires;
};
TYPED_TEST_SUITE(ForElementsTest, AllMatrixTypes);

TYPED_TEST(ForElementsTest, AWireOfItsTypeAndSizeIsReadQuietly) {
    using M = TypeParam;
    Wire* in = this->wires.Add(Mat<M>(2, 3, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Text(this->Transposed(*in)), Expect<M>(3, 2, {1, 4, 2, 5, 3, 6}));
    EXPECT_TRUE(this->rec.messages.empty());
}

TYPED_TEST(ForElementsTest, WhatCouldFailGoesThroughTheCheckedAccessors) {
    using M = TypeParam;
    const int parts = IsComplexMatrix<M> ? 2 : 1;
    // A value smaller than the wire says: each read outside it is reported and gives 0.
    Wire* small = this->wires.Add(Mat<M>(1, 3, {1, 2, 3}));
    small->Rows = 2;
    EXPECT_EQ(Text(this->Transposed(*small)), Expect<M>(3, 2, {1, 0, 2, 0, 3, 0}));
    EXPECT_EQ(this->rec.Errors(),
              std::vector<std::string>(3 * parts,
                                       "error: Attempt to access an element not in the range"));

    // A wire of another type: the reader's one message, then its zeros.
    this->rec.Clear();
    Wire other(2, 2, !IsLongMatrix<M>, IsComplexMatrix<M>, IsLongMatrix<M>);
    EXPECT_EQ(Text(this->Transposed(other)), Expect<M>(2, 2, {0, 0, 0, 0}));
    EXPECT_EQ(this->rec.Errors().size(), 1u);

    // An aborted run: nothing is read or written, and nothing said.
    this->rec.Clear();
    Wire* in = this->wires.Add(Mat<M>(2, 2, {1, 2, 3, 4}));
    RunScope run;
    RunState::Abort();
    EXPECT_EQ(Text(this->Transposed(*in)), Expect<M>(2, 2, {0, 0, 0, 0}));
    EXPECT_TRUE(this->rec.messages.empty());
}

} // namespace
} // namespace tnw::test
