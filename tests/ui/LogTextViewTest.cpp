#include "ui/LogTextView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLocale>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace tnw::test {
namespace {

QString Numbered(std::int64_t i) {
    return QString("Solving: Instance %1 Model: +").arg(i);
}

void AppendNumbered(LogTextView& view, std::int64_t from, std::int64_t to) {
    for (std::int64_t i = from; i < to; ++i)
        view.AppendLine(Numbered(i).toStdString());
}

QString Grouped(std::int64_t count) {
    QString digits = QString::number(count);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, ',');
    return digits;
}

QString DroppedNote(std::int64_t dropped) {
    return QString::fromUtf8("\xE2\x80\xA6 ") + Grouped(dropped) + " earlier lines not kept";
}

// The kept lines are the newest, after a first line that counts the others; copying gives what
// is kept, by Ctrl+A and Ctrl+C as by the menu.
TEST(LogTextViewTest, KeepsTheNewestLinesAfterANoteOfTheDroppedOnes) {
    LogTextView view(nullptr, {.lines = 80, .bytes = std::size_t{1} << 20});
    constexpr int kAdded = 1000;
    AppendNumbered(view, 0, kAdded);
    const std::int32_t kept = view.LineCount() - 1;
    EXPECT_LE(kept, 80);
    EXPECT_GE(kept, 70);
    EXPECT_EQ(view.Line(0), DroppedNote(kAdded - kept));
    QStringList expected{DroppedNote(kAdded - kept)};
    for (std::int32_t i = 1; i <= kept; ++i)
        expected << Numbered(kAdded - kept + i - 1);
    for (std::int32_t i = 0; i <= kept; ++i)
        ASSERT_EQ(view.Line(i), expected[i]) << i;
    EXPECT_EQ(view.toPlainText(), expected.join('\n'));

    QApplication::clipboard()->clear();
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), expected.join('\n'));
    QApplication::clipboard()->clear();
    const QList<QAction*> menu = view.actions();
    ASSERT_EQ(menu.size(), 2);
    menu[1]->trigger();
    menu[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), expected.join('\n'));

    // Lines dropped after they were selected leave the note selected in their place.
    view.selectAll();
    AppendNumbered(view, kAdded, kAdded + 40);
    const QStringList selected = view.SelectedText().split('\n');
    EXPECT_EQ(selected.front(), view.Line(0));
    EXPECT_EQ(selected.back(), Numbered(kAdded - 1));
    EXPECT_EQ(view.SelectionFirst(), 0);
}

// The count is grouped by commas in threes whatever the locale.
TEST(LogTextViewTest, TheNoteGroupsTheCountInThrees) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    struct Case {
        std::int64_t dropped;
        const char* count;
    };
    const Case cases[] = {{1, "1"}, {999, "999"}, {1000, "1,000"}, {123456, "123,456"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Eight lines kept: each line past them drops one.
        LogTextView view(nullptr, {.lines = 8});
        for (std::int64_t i = 0; i < c.dropped + 8; ++i)
            view.AppendLine("step");
        ASSERT_EQ(view.LineCount(), 9);
        EXPECT_EQ(view.Line(0),
                  QString::fromUtf8("\xE2\x80\xA6 ") + c.count + " earlier lines not kept");
    }
    QLocale::setDefault(before);
}

// Lines that never repeat, short or long, keep the log within its bytes: the texts of dropped
// lines go with them, and a line longer than the bytes leave one line is cut.
TEST(LogTextViewTest, LinesThatNeverRepeatStayWithinTheBytes) {
    constexpr std::size_t kBytes = std::size_t{1} << 20;
    struct Case {
        std::size_t length;
        std::int32_t added;
        std::int32_t leastKept;
        bool cut;
    };
    // Short lines, lines of a tenth of the bytes, lines of a third of them, lines of more.
    const Case cases[] = {{40, 200000, 8000, false},
                          {100000, 100, 7, false},
                          {350000, 20, 1, false},
                          {3 * kBytes, 3, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        LogTextView view(nullptr, {.lines = 1000000, .bytes = kBytes, .lineBytes = kBytes});
        std::size_t most = 0;
        std::string line;
        for (std::int32_t i = 0; i < c.added; ++i) {
            line = std::to_string(i) + ' ';
            line.resize(c.length, 'x');
            view.AppendLine(line);
            most = std::max(most, view.HeldBytes());
        }
        EXPECT_LE(most, kBytes);
        EXPECT_GE(view.LineCount() - 1, c.leastKept);
        const std::string last = view.Line(view.LineCount() - 1).toStdString();
        if (c.cut) {
            const std::size_t note = last.rfind(" \xE2\x80\xA6 (line cut at ");
            ASSERT_NE(note, std::string::npos) << last.substr(last.size() - 60);
            EXPECT_GT(note, kBytes / 2);
            EXPECT_EQ(last.substr(0, note), line.substr(0, note));
            EXPECT_TRUE(last.ends_with(" bytes)"));
        } else {
            EXPECT_TRUE(last == line) << last.size() << " bytes, not " << line.size();
        }
        EXPECT_TRUE(view.Line(0).endsWith(" earlier lines not kept"));
    }
}

// A line longer than the limit keeps its first bytes, up to the last whole character, and
// says where it was cut; the lines after it are kept as they come.
TEST(LogTextViewTest, ALineLongerThanTheLimitIsCutAtAWholeCharacterAndSaysSo) {
    constexpr std::size_t kLimit = std::size_t{64} << 10;
    const QString note = QString::fromUtf8(" \xE2\x80\xA6 (line cut at 65,536 bytes)");
    // Characters of two, three and four bytes, the limit falling after each of their bytes.
    const char* const characters[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9D\x84\x9E"};
    for (const char* character : characters) {
        const std::string one(character);
        for (std::size_t within = 1; within < one.size(); ++within) {
            SCOPED_TRACE(one.size() * 10 + within);
            const std::string head(kLimit - within, 'x');
            std::string line = head;
            while (line.size() < 8 * kLimit)
                line += one;
            LogTextView view;
            view.AppendLine(line);
            view.AppendLine(line);
            view.AppendLine("after");
            ASSERT_EQ(view.LineCount(), 3);
            const QString cut = view.Line(0);
            EXPECT_TRUE(cut == QString::fromStdString(head) + note)
                << cut.size() << " characters ending " << cut.right(50).toStdString();
            EXPECT_TRUE(view.Line(1) == cut);
            EXPECT_EQ(view.Line(2), "after");
            EXPECT_LT(view.HeldBytes(), line.size() / 2);
        }
    }
    // A line of the limit itself is whole.
    LogTextView view;
    const std::string whole(kLimit, 'y');
    view.AppendLine(whole);
    EXPECT_TRUE(view.Line(0).toStdString() == whole);
}

// Cleared, the log holds nothing and starts again without a note.
TEST(LogTextViewTest, ClearingGivesEverythingBack) {
    LogTextView view(nullptr, {.lines = 80});
    view.show();
    AppendNumbered(view, 0, 1000);
    view.AppendLine(std::string(500, 'W'));
    view.selectAll();
    view.CatchUp();
    ASSERT_GT(view.horizontalScrollBar()->maximum(), 0);
    view.Clear();
    EXPECT_EQ(view.LineCount(), 0);
    EXPECT_EQ(view.HeldBytes(), 0u);
    EXPECT_TRUE(view.toPlainText().isEmpty());
    EXPECT_EQ(view.SelectionFirst(), -1);
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    view.AppendLine("after");
    EXPECT_EQ(view.toPlainText(), "after");
}

// The rightmost pixel drawn in the view's viewport.
int InkEnd(LogTextView& view) {
    const QImage image = view.viewport()->grab().toImage();
    const QRgb background = view.palette().color(QPalette::Base).rgb();
    int end = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = end + 1; x < image.width(); ++x)
            if (image.pixel(x, y) != background) end = x;
    return end;
}

// The widest line, not the one of most characters, sets how far the view scrolls: scrolled to
// its end, the widest line is drawn whole.
TEST(LogTextViewTest, TheWidestLineCanBeScrolledWhollyIntoView) {
    struct Case {
        const char* name;
        QStringList lines;
    };
    const Case cases[] = {
        {"wide letters beside many narrow ones", {QString(60, 'W'), QString(100, 'i')}},
        {"tabs beside more narrow letters", {"W\t\t\t\t\t\tW", QString(12, 'i')}},
        {"the widest added last", {QString(80, 'i'), QString(40, 'W'), QString(45, 'W')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogTextView view;
        for (const QString& line : c.lines)
            view.AppendLine(line.toStdString());
        view.resize(2000, 120);
        view.show();
        QApplication::processEvents();
        ASSERT_EQ(view.horizontalScrollBar()->maximum(), 0);
        const int end = InkEnd(view);
        ASSERT_GT(end, 300);

        view.resize(200, 120);
        QApplication::processEvents();
        QScrollBar* bar = view.horizontalScrollBar();
        EXPECT_GE(bar->maximum(), end + 1 - view.viewport()->width());
        bar->setValue(bar->maximum());
        QApplication::processEvents();
        EXPECT_LT(InkEnd(view), view.viewport()->width() - 1);
    }
}

// Once the widest line is dropped, the view scrolls only as far as the widest line kept, the
// line counts or the bytes having dropped it.
TEST(LogTextViewTest, TheScrollRangeFollowsTheLinesKept) {
    struct Case {
        const char* name;
        LogLimits limits;
    };
    const Case cases[] = {{"lines", {.lines = 80}},
                          {"bytes", {.lines = 1000000, .bytes = std::size_t{64} << 10}}};
    const std::string wide(400, 'W');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogTextView view(nullptr, c.limits);
        view.resize(300, 120);
        view.show();
        view.AppendLine(wide);
        view.CatchUp();
        const int widest = view.horizontalScrollBar()->maximum();
        ASSERT_GT(widest, 0);
        for (int i = 0; i < 3000; ++i)
            view.AppendLine(std::string(50, 'M') + std::to_string(i));
        view.CatchUp();
        ASSERT_FALSE(view.toPlainText().contains(QString::fromStdString(wide)));

        // As far as a view holding only the lines shown scrolls.
        LogTextView kept;
        kept.resize(300, 120);
        kept.show();
        for (std::int32_t i = 0; i < view.LineCount(); ++i)
            kept.AppendLine(view.Line(i).toStdString());
        kept.CatchUp();
        EXPECT_LT(view.horizontalScrollBar()->maximum(), widest);
        EXPECT_EQ(view.horizontalScrollBar()->maximum(), kept.horizontalScrollBar()->maximum());
        EXPECT_GT(kept.horizontalScrollBar()->maximum(), 0);
    }
}

} // namespace
} // namespace tnw::test
