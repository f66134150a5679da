#include "ui/Message.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace tnw::test {
namespace {

QStringList Lines(const TMessageForm& form) {
    QStringList lines;
    for (QTextBlock b = form.Memo1->document()->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

TEST(MessageFormTest, IsAnEmptyReadOnlyToolWindow) {
    TMessageForm form;
    EXPECT_EQ(form.windowTitle(), "Message");
    EXPECT_TRUE(form.windowFlags() & Qt::Tool);
    EXPECT_EQ(form.findChild<QPlainTextEdit*>("Memo1"), form.Memo1);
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
    const QStringList texts{"", "first\r\nsecond", "third\r", "", "last"};
    TMessageForm oneByOne, atOnce;
    oneByOne.AddLine("before");
    atOnce.AddLine("before");
    for (const QString& text : texts)
        oneByOne.AddLine(text);
    atOnce.AddLines(texts);
    EXPECT_EQ(Lines(atOnce), Lines(oneByOne));
    EXPECT_EQ(atOnce.LineCount(), oneByOne.LineCount());
    atOnce.AddLines({});
    EXPECT_EQ(Lines(atOnce), Lines(oneByOne));
}

TEST(MessageFormTest, AppendsWhereverTheUserLeftTheCaret) {
    TMessageForm form;
    form.AddLine("one");
    form.AddLine("two");
    QTextCursor cursor = form.Memo1->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    form.Memo1->setTextCursor(cursor);
    form.AddLine("three");
    EXPECT_EQ(Lines(form), QStringList({"one", "two", "three"}));
}

} // namespace
} // namespace tnw::test
