/*
 * Checks that one table of names and member addresses can write a settings object to a text file
 * and read it back. Fields() points into the object it is called on, so that object must stay
 * alive and in place while WriteSetupFields or ReadSetupFields uses the table.
 */
#include "components/kit/SetupFile.h"
#include "core/Report.h"
#include "support/RecordingReporter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

struct Settings {
    std::int32_t count = -7;
    double gain = 0.1;
    bool on = true;
    std::string net = "clock";
    SetupFields Fields() {
        return {{"Count", &count}, {"Gain", &gain}, {"On", SetupFlag{&on}}, {"Net", &net}};
    }
};

TEST(SetupFields, EveryFieldTypeRoundTripsExactly) {
    TempDir dir;
    Settings a;
    ASSERT_TRUE(WriteSetupFields(dir.File("a.sup"), a.Fields()));
    EXPECT_EQ(TempDir::Read(dir.File("a.sup")),
              "Count\r\n-7\r\nGain\r\n0.1\r\nOn\r\n1\r\nNet\r\nclock\r\n");
    // The start values all differ from those written, so a field that was not read would show.
    Settings b{0, 0, false, ""};
    EXPECT_TRUE(ReadSetupFields(dir.File("a.sup"), b.Fields()));
    EXPECT_EQ(b.count, -7);
    EXPECT_EQ(b.gain, 0.1);
    EXPECT_TRUE(b.on);
    EXPECT_EQ(b.net, "clock");
}

TEST(SetupFields, LastLineEndIsOptionalAndTextsKeepOneLine) {
    TempDir dir;
    Settings a;
    a.net = "two\nlines";
    // The false drops the final line end. The text is cut at its line break, since a second line
    // would fall where a name belongs.
    ASSERT_TRUE(WriteSetupFields(dir.File("a.sup"), a.Fields(), false));
    EXPECT_EQ(TempDir::Read(dir.File("a.sup")),
              "Count\r\n-7\r\nGain\r\n0.1\r\nOn\r\n1\r\nNet\r\ntwo");
    Settings b;
    b.net.clear();
    ReadSetupFields(dir.File("a.sup"), b.Fields());
    EXPECT_EQ(b.net, "two");
}

TEST(SetupFields, MissingFileKeepsFieldsAndAMalformedNumberStopsThere) {
    RecordingReporter rec;
    TempDir dir;
    Settings s;
    EXPECT_FALSE(ReadSetupFields(dir.File("none.sup"), s.Fields()));
    EXPECT_EQ(s.count, -7);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{FileError("Cannot open setup file for read",
                                                               dir.File("none.sup"))});

    // Values are stored as they are read, without rollback: count becomes 5 before abc throws, and
    // on stays true although the file says 0.
    dir.Put("bad.sup", "Count\n5\nGain\nabc\nOn\n0\nNet\nx\n");
    EXPECT_THROW(ReadSetupFields(dir.File("bad.sup"), s.Fields()), ConversionError);
    EXPECT_EQ(s.count, 5);
    EXPECT_TRUE(s.on);
}

} // namespace
} // namespace tnw::test
