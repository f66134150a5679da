/*
 * Drives the message window through TMessageForm and reads its log back from Memo1. Texts enter by
 * AddLine, AddLines or AddUtf8Line, are cut into lines at their line breaks, and come back by
 * index, so most checks compare stored lines rather than painted ones. The later tests let the
 * event loop run to check the scroll bar, and compare HeldBytes with the size of the text to see
 * that repeated lines are stored once. Each test builds its own form, so no log carries over.
 */
#include "ui/Message.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace tnw::test {
namespace {

// Takes the count from Memo1 itself, so comparing the result with a list checks number, order and
// text together.
QStringList Lines(const TMessageForm& form) {
    QStringList lines;
    for (std::int32_t i = 0; i < form.Memo1->LineCount(); ++i)
        lines << form.Memo1->Line(i);
    return lines;
}

TEST(MessageFormTest, IsAnEmptyReadOnlyToolWindow) {
    TMessageForm form;
    EXPECT_EQ(form.windowTitle(), "Message");
    EXPECT_TRUE(form.windowFlags() & Qt::Tool);
    // The view must also be found under its object name, not just through the field.
    EXPECT_EQ(form.findChild<LogTextView*>("Memo1"), form.Memo1);
    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_EQ(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
    EXPECT_EQ(form.LineCount(), 0);
}

TEST(MessageFormTest, FiftyLinesInOrder) {
    TMessageForm form;
    QStringList expected;
    for (int i = 0; i < 50; ++i) {
        expected << QString("Solving: Instance X%1").arg(i);
        form.AddLine(expected.back());
    }
    EXPECT_EQ(Lines(form), expected);
    EXPECT_EQ(form.LineCount(), 50);
}

TEST(MessageFormTest, TextsWithLineBreaksLoseNothing) {
    struct Case {
        QStringList added;
        QStringList lines;
    };
    // Each row holds the texts given to AddLine one by one and the lines they must make. A "\r\n"
    // pair is one break, and so is a lone "\n" or "\r". A break at the end of a text leaves an
    // empty line after it: "ends with break\r\n" and "next" make three lines, not two.
    const Case cases[] = {
        {{"first\r\nsecond", "third"}, {"first", "second", "third"}},
        {{"a\nb", "c"}, {"a", "b", "c"}},
        {{"a\rb", "c"}, {"a", "b", "c"}},
        {{"ends with break\r\n", "next"}, {"ends with break", "", "next"}},
        {{"", "", "after two empty lines"}, {"", "", "after two empty lines"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added.join('|').toStdString());
        TMessageForm form;
        for (const QString& text : c.added)
            form.AddLine(text);
        EXPECT_EQ(Lines(form), c.lines);
        EXPECT_EQ(form.LineCount(), c.lines.size());
    }
}

// Written in one go, texts make the same lines as written one by one.
TEST(MessageFormTest, SeveralTextsAtOnceMakeTheSameLines) {
    // With "before" in front these make eight lines: "before", "", "first", "second", "third", "",
    // "", "last". The first of the two neighbouring empty lines comes from the "\r" after "third",
    // the second from the empty text.
    const QStringList texts{"", "first\r\nsecond", "third\r", "", "last"};
    TMessageForm oneByOne, atOnce;
    oneByOne.AddLine("before");
    atOnce.AddLine("before");
    for (const QString& text : texts)
        oneByOne.AddLine(text);
    atOnce.AddLines(texts);
    EXPECT_EQ(Lines(atOnce), Lines(oneByOne));
    EXPECT_EQ(atOnce.LineCount(), oneByOne.LineCount());
    // An empty list adds nothing, whereas an empty text adds one empty line.
    atOnce.AddLines({});
    EXPECT_EQ(Lines(atOnce), Lines(oneByOne));
}

TEST(MessageFormTest, AppendsWhateverTheUserSelected) {
    TMessageForm form;
    form.AddLine("one");
    form.AddLine("two");
    // If the new line were written at the user's cursor it would replace the selected text. The
    // log has to keep all three lines and the selection has to stay on the first two.
    form.Memo1->selectAll();
    form.AddLine("three");
    EXPECT_EQ(Lines(form), QStringList({"one", "two", "three"}));
    EXPECT_EQ(form.Memo1->SelectedText(), "one\ntwo");
}

// Lines come in faster than they can be drawn: the scroll bar and the drawing catch up at the
// next turn of the event loop, with the newest line in view.
TEST(MessageFormTest, TheViewCatchesUpAtTheNextTurnOfTheEventLoop) {
    TMessageForm form;
    form.show();
    for (int i = 0; i < 200; ++i)
        form.AddLine(QString("line %1").arg(i));
    QCoreApplication::processEvents();
    const QScrollBar* bar = form.Memo1->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    // The bar counts in lines: its last position plus one page is the whole log, so with a page of
    // 20 lines the maximum would be 180.
    EXPECT_EQ(bar->maximum() + bar->pageStep(), 200);
    EXPECT_EQ(bar->value(), bar->maximum());
}

// A loop logs the same lines at every turn: the log holds far less than their text, and every
// line, in order.
TEST(MessageFormTest, ManyRepeatedLinesHoldLittleAndKeepTheirOrder) {
    TMessageForm form;
    const std::vector<std::string> turn{"**Subdesign simulation started**",
                                        "Solving: Instance 2 Model: LoopVar",
                                        "**Subdesign Simulation complete**"};
    constexpr int kTurns = 20000;
    std::size_t text = 0;
    for (int i = 0; i < kTurns; ++i)
        for (const std::string& line : turn) {
            form.AddUtf8Line(line);
            // The extra one stands for the line break a plain text would need.
            text += line.size() + 1;
        }
    form.AddUtf8Line("Simulation complete");
    // Stops the test here on a wrong count, since the reads below go up to index 60000.
    ASSERT_EQ(form.LineCount(), 3 * kTurns + 1);
    EXPECT_LT(form.Memo1->HeldBytes(), text / 2);
    // Line i comes from turn[i % 3]; the last index here, 59999, gives 2, the closing line of the
    // final turn.
    for (int i : {0, 1, 2, 3, 3 * kTurns - 1})
        EXPECT_EQ(form.Memo1->Line(i).toStdString(), turn[std::size_t(i % 3)]) << i;
    EXPECT_EQ(form.Memo1->Line(3 * kTurns), "Simulation complete");
}

// Lines that never repeat cost their text and a few bytes each.
TEST(MessageFormTest, DistinctLinesHoldAFewTimesTheirText) {
    TMessageForm form;
    constexpr int kLines = 50000;
    std::size_t text = 0;
    for (int i = 0; i < kLines; ++i) {
        const std::string line = "Solving: Instance " + std::to_string(i) + " Model: +";
        form.AddUtf8Line(line);
        text += line.size() + 1;
    }
    EXPECT_LT(form.Memo1->HeldBytes(), 4 * text);
    for (int i : {0, 1, 4999, kLines - 1})
        EXPECT_EQ(form.Memo1->Line(i), QString("Solving: Instance %1 Model: +").arg(i)) << i;
    // Seen again, each is found, not kept twice.
    const std::size_t held = form.Memo1->HeldBytes();
    // Runs backwards from 49999 to 49000, so the repeats are stored in reverse and the last of
    // them, at index 50999, is number 49000.
    for (int i = kLines - 1; i >= kLines - 1000; --i)
        form.AddUtf8Line("Solving: Instance " + std::to_string(i) + " Model: +");
    // Allows eight bytes for each repeated line. Its text alone is 32 characters, so keeping a
    // second copy would go over the limit.
    EXPECT_LT(form.Memo1->HeldBytes(), held + 8 * 1000);
    EXPECT_EQ(form.Memo1->Line(kLines + 999),
              QString("Solving: Instance %1 Model: +").arg(kLines - 1000));
}

} // namespace
} // namespace tnw::test
