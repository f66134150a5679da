/*
 * Shows a growing log in a scrolling view while holding its memory and line count within limits.
 * Lines live in chunks; a chunk stores each distinct text once and its lines as indices into those
 * texts. AppendLine splits and stores at once, while the scroll bars and the painting follow in
 * one queued CatchUp. When room runs out the oldest chunks go whole, their lines are counted in
 * dropped_, and a header line tells how many are gone. Selection ends are numbered from the first
 * line ever logged since the last Clear, so dropping lines does not shift them.
 */
#include "ui/LogTextView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tnw {

namespace {
constexpr int kMargin = 4;
// Shared by Width and paintEvent, so a line is measured, tabs included, just as it is drawn.
constexpr int kDrawFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs;
// The lines kept are dropped a chunk at a time: at least seven eighths of the limit stay.
constexpr std::size_t kChunks = 8;
// A chunk's blocks grow from the first to the most, so a chunk of a few lines holds little.
constexpr std::size_t kFirstBlockBytes = 256;
constexpr std::size_t kMostBlockBytes = std::size_t{1} << 18;
// Measure lays out texts up to this many bytes; longer ones get an estimated width.
constexpr std::size_t kLaidOutBytes = 4096;

// A view need not end in a zero byte, so the length is passed along.
QString Utf16(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The count with a comma between each three digits, whatever the locale.
std::string WithThousands(std::int64_t count) {
    // A comma goes in where the digits left are a multiple of three: in 1234567 before the 2 (six
    // left) and the 5 (three left), giving 1,234,567.
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

// What a line cut at the limit ends with.
std::string CutNote(std::size_t limit) {
    // The three escaped bytes are an ellipsis in UTF-8.
    return " \xE2\x80\xA6 (line cut at " + WithThousands(std::int64_t(limit)) + " bytes)";
}
} // namespace

LogTextView::LogTextView(QWidget* parent, LogLimits limits)
    : QAbstractScrollArea(parent), limits_(limits) {
    // A small limit gets fewer chunks: 5 lines make 5 chunks of one line, 1000 lines make 8 chunks
    // of 125.
    const std::size_t chunks = std::clamp<std::size_t>(std::size_t(limits_.lines), 1, kChunks);
    chunkLines_ = std::max<std::int32_t>(1, limits_.lines / std::int32_t(chunks));
    // A chunk's own members count too.
    chunkBytes_ = std::max(limits_.bytes / chunks, sizeof(Chunk)) - sizeof(Chunk);
    // An eighth of the chunk's share, held between 256 bytes and 256 KiB: a share of 1 MiB gives
    // blocks of up to 128 KiB.
    blockBytes_ = std::clamp<std::size_t>(chunkBytes_ / 8, kFirstBlockBytes, kMostBlockBytes);
    maxChunks_ = chunks;
    // A line never takes the log past its bytes, its note included.
    const std::size_t room =
        limits_.bytes > OneLineOverhead() ? limits_.bytes - OneLineOverhead() : 0;
    // The note is sized for the largest limit that can result. The final lineBytes_ is no larger,
    // so the note that Cut writes is no longer than the room kept for it.
    const std::size_t note = CutNote(std::min(limits_.lineBytes, room)).size();
    lineBytes_ = std::min(limits_.lineBytes, room > note ? room - note : 0);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // What the text control offered: copying what is selected, selecting everything.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    QAction* copyItem = new QAction("&Copy", this);
    connect(copyItem, &QAction::triggered, this, &LogTextView::copy);
    QAction* allItem = new QAction("Select All", this);
    connect(allItem, &QAction::triggered, this, &LogTextView::selectAll);
    addActions({copyItem, allItem});
    // Measure reads the advances filled in here, so this has to run before the first line is
    // appended.
    MeasureFont();
    UpdateScrollBars();
}

// Returns how many lines the text made. The shortcut guesses that the newest line is followed by
// the text that followed it last time, as in the output of a loop, and then stores just an index,
// with no hashing.
std::int32_t LogTextView::AppendLine(std::string_view text) {
    std::int32_t made = 1;
    Chunk* chunk = chunks_.empty() ? nullptr : &chunks_.back();
    // A kept text holds no line break, so a text equal to it is one line.
    const std::uint32_t expected =
        !chunk || chunk->last == kNone ? kNone : chunk->next[chunk->last];
    // With spare capacity in `lines` nothing grows, so the shortcut needs no call to Fits.
    if (expected != kNone && chunk->lines.size() < chunk->lines.capacity() &&
        chunk->Text(expected) == text) {
        chunk->lines.push_back(expected);
        chunk->last = expected;
    } else {
        made = 0;
        // CR, LF and CR LF each end one line. An empty text makes one empty line, and "a\n" makes
        // two, "a" and an empty one.
        std::size_t from = 0;
        for (;;) {
            std::size_t end = from;
            while (end < text.size() && text[end] != '\n' && text[end] != '\r')
                ++end;
            AppendPart(text.substr(from, end - from));
            ++made;
            if (end == text.size()) break;
            from =
                end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        }
    }
    // Drawn once per turn of the event loop, however many lines came in between.
    if (!catchUpDue_) {
        catchUpDue_ = true;
        QMetaObject::invokeMethod(this, &LogTextView::CatchUp, Qt::QueuedConnection);
    }
    return made;
}

// The bytes a log of a single line takes besides its text. It reads chunkLines_ through Grown, so
// the constructor sets that before calling here.
std::size_t LogTextView::OneLineOverhead() const noexcept {
    // As StartChunk reckons a chunk's first line, its text in a block of its own.
    return sizeof(Chunk) + sizeof(std::string) +
           Grown(0) * (sizeof(Place) + 2 * sizeof(std::uint32_t)) +
           kFirstTable * sizeof(std::uint32_t);
}

// The part must be longer than lineBytes_, since the byte just past the limit is read. With a
// limit of 4, "abc" and a three-byte character are cut to "abc": the byte at 4 continues the
// character, the one at 3 starts it. A character has at most three continuation bytes, so
// malformed text loses no more than that.
std::string LogTextView::Cut(std::string_view part) const {
    std::size_t keep = lineBytes_;
    // A character the limit falls within goes whole: back over its continuation bytes.
    for (int back = 0;
         back < 3 && keep > 0 && (static_cast<unsigned char>(part[keep]) & 0xC0) == 0x80; ++back)
        --keep;
    return std::string(part.substr(0, keep)) + CutNote(lineBytes_);
}

// Stores one line without breaks in the newest chunk, or in a new one when that is full. `cut`
// owns the bytes that `part` then views, so it must live as long as the function uses `part`.
void LogTextView::AppendPart(std::string_view part) {
    std::string cut;
    if (part.size() > lineBytes_) {
        cut = Cut(part);
        part = cut;
    }
    Chunk* chunk = chunks_.empty() ? nullptr : &chunks_.back();
    std::uint32_t text = kNone;
    if (chunk) {
        text = chunk->last == kNone ? kNone : chunk->next[chunk->last];
        // The guessed successor is tried before the hash table. A text new to the chunk finds an
        // empty slot, which reads as kNone.
        if (text == kNone || chunk->Text(text) != part) text = chunk->SlotOf(part);
        if (!Fits(*chunk, part, text != kNone)) chunk = nullptr;
    }
    if (!chunk) {
        chunk = &StartChunk(part);
        // Text indices belong to one chunk, so one found in the old chunk means nothing in the
        // new.
        text = kNone;
    }
    if (text == kNone) text = AddText(*chunk, part);
    // Remembers what followed the previous line, for the next guess. With the lines A, B, A, B the
    // second line records B after A, and the fourth is found by that guess.
    if (chunk->last != kNone) chunk->next[chunk->last] = text;
    if (chunk->lines.size() == chunk->lines.capacity())
        chunk->lines.reserve(Grown(chunk->lines.capacity()));
    chunk->lines.push_back(text);
    chunk->last = text;
}

// The vectors grow by this rule instead of their own, so that Fits can reckon the cost beforehand.
// With 125 lines to a chunk the capacities run 16, 32, 64, 125.
std::size_t LogTextView::Grown(std::size_t capacity) const noexcept {
    return std::min(std::max<std::size_t>(2 * capacity, 16), std::size_t(chunkLines_));
}

// Tells whether the chunk stays within chunkBytes_ after taking the line. It must foresee the same
// growth that AppendPart and AddText carry out; a change to one needs the same change here.
bool LogTextView::Fits(const Chunk& chunk, std::string_view part, bool known) const noexcept {
    if (chunk.lines.size() >= std::size_t(chunkLines_)) return false;
    // A line too large for a chunk's share still goes into one of its own.
    if (chunk.lines.empty()) return true;
    // What the line would add, growth included.
    std::size_t more = 0;
    if (chunk.lines.size() == chunk.lines.capacity())
        more += (Grown(chunk.lines.capacity()) - chunk.lines.capacity()) * sizeof(std::uint32_t);
    if (!known) {
        if (chunk.texts.size() == chunk.texts.capacity())
            more += (Grown(chunk.texts.capacity()) - chunk.texts.capacity()) *
                    (sizeof(Place) + sizeof(std::uint32_t));
        // Doubling the table adds its present size once more.
        if (2 * (chunk.texts.size() + 1) > chunk.table.size())
            more += chunk.table.size() * sizeof(std::uint32_t);
        if (chunk.blocks.empty() ||
            chunk.blocks.back().capacity() - chunk.blocks.back().size() < part.size()) {
            more += NextBlockBytes(chunk, part);
            // This vector grows by itself, and is reckoned as doubling.
            if (chunk.blocks.size() == chunk.blocks.capacity())
                more += std::max<std::size_t>(chunk.blocks.capacity(), 1) * sizeof(std::string);
        }
    }
    return chunk.Held() + more <= chunkBytes_;
}

// Blocks double from 256 bytes up to blockBytes_, but one is made larger for a text that needs it,
// because a text never spans two blocks.
std::size_t LogTextView::NextBlockBytes(const Chunk& chunk, std::string_view part) const noexcept {
    const std::size_t bytes = chunk.blocks.empty()
                                  ? kFirstBlockBytes
                                  : std::min(2 * chunk.blocks.back().capacity(), blockBytes_);
    return std::max(bytes, part.size());
}

// Makes room by dropping the oldest chunks, then adds an empty one and returns it. References to
// earlier chunks may be gone afterwards.
LogTextView::Chunk& LogTextView::StartChunk(std::string_view part) {
    // The new chunk takes its share, or what its first line takes where that is more.
    const std::size_t first = Grown(0);
    const std::size_t room =
        std::max(chunkBytes_, sizeof(std::string) + std::max(kFirstBlockBytes, part.size()) +
                                  first * (sizeof(Place) + 2 * sizeof(std::uint32_t)) +
                                  kFirstTable * sizeof(std::uint32_t));
    bool dropped = false;
    // The new chunk's whole share is reckoned now. Later lines are checked only against
    // chunkBytes_, so filling the chunk cannot push the log past its bytes. An emptied log takes
    // the chunk in any case.
    while (!chunks_.empty() &&
           (chunks_.size() >= maxChunks_ || HeldBytes() + sizeof(Chunk) + room > limits_.bytes)) {
        // Counted before the pop, while the chunk still exists. The selection's numbering starts
        // from this count, so a missed line would shift the selection.
        dropped_ += static_cast<std::int64_t>(chunks_.front().lines.size());
        chunks_.pop_front();
        dropped = true;
    }
    // The widest line may have gone with them.
    if (dropped) TakeWidest();
    return chunks_.emplace_back();
}

// Adds a text the chunk does not have yet and returns its index. The caller has already asked Fits
// or started a new chunk, so no limit is checked here.
std::uint32_t LogTextView::AddText(Chunk& chunk, std::string_view part) {
    if (chunk.blocks.empty() ||
        chunk.blocks.back().capacity() - chunk.blocks.back().size() < part.size()) {
        const std::size_t bytes = NextBlockBytes(chunk, part);
        chunk.blocks.emplace_back();
        chunk.blocks.back().reserve(bytes);
        // Counts the capacity the string really got, which may exceed what was asked for.
        chunk.blockBytes += chunk.blocks.back().capacity();
    }
    std::string& block = chunk.blocks.back();
    if (chunk.texts.size() == chunk.texts.capacity()) {
        const std::size_t room = Grown(chunk.texts.capacity());
        // `texts` and `next` run in parallel under one index, so they grow together, and Fits
        // tests only the first for both.
        chunk.texts.reserve(room);
        chunk.next.reserve(room);
    }
    const auto text = static_cast<std::uint32_t>(chunk.texts.size());
    // A place is a block number and an offset, not a pointer, so it stays right when `blocks`
    // moves its strings.
    chunk.texts.push_back({static_cast<std::uint32_t>(chunk.blocks.size() - 1),
                           static_cast<std::uint32_t>(block.size()),
                           static_cast<std::uint32_t>(part.size())});
    chunk.next.push_back(kNone);
    // The bytes must be in the block before the table is touched, because SlotOf compares through
    // Text.
    block.append(part);
    // The table stays at most half full, so a search always meets an empty slot. With 32 slots the
    // 17th text doubles it to 64, and the loop places the new text along with the old ones.
    if (2 * chunk.texts.size() > chunk.table.size()) {
        // Twice the room, every text placed again.
        chunk.table.assign(2 * chunk.table.size(), kNone);
        for (std::uint32_t t = 0; t < chunk.texts.size(); ++t)
            chunk.SlotOf(chunk.Text(t)) = t;
    } else {
        chunk.SlotOf(part) = text;
    }
    // Measured once per distinct text, however many lines repeat it.
    Measure(chunk, part);
    return text;
}

// Reckons by capacity, not by use, since that is the memory taken. The chunk's own members are
// left out; HeldBytes adds them.
std::size_t LogTextView::Chunk::Held() const noexcept {
    return blocks.capacity() * sizeof(std::string) + blockBytes + texts.capacity() * sizeof(Place) +
           (next.capacity() + table.capacity() + lines.capacity()) * sizeof(std::uint32_t);
}

std::size_t LogTextView::HeldBytes() const noexcept {
    std::size_t bytes = chunks_.size() * sizeof(Chunk);
    for (const Chunk& chunk : chunks_)
        bytes += chunk.Held();
    return bytes;
}

// Linear probing from the hash: returns the slot holding the text, or the empty slot where it
// belongs, by reference so that AddText can fill it. The mask needs a table size that is a power
// of two. A reference is void once the table is resized.
std::uint32_t& LogTextView::Chunk::SlotOf(std::string_view text) {
    const std::size_t mask = table.size() - 1;
    for (std::size_t i = std::hash<std::string_view>{}(text)&mask;; i = (i + 1) & mask)
        if (table[i] == kNone || Text(table[i]) == text) return table[i];
}

// The view points into the chunk's block, so it must not be kept past a change to the chunk.
std::string_view LogTextView::Chunk::Text(std::uint32_t text) const {
    const Place& place = texts[text];
    return std::string_view(blocks[place.block]).substr(place.offset, place.length);
}

void LogTextView::Clear() {
    // Swapping with an empty deque gives the memory back, which clear() need not do.
    std::deque<Chunk>().swap(chunks_);
    dropped_ = 0;
    anchor_ = extent_ = -1;
    widest_ = 0;
    UpdateScrollBars();
    viewport()->update();
}

// Counts what the view shows, the header included, so indices taken from it need Header()
// subtracted before they reach Kept.
std::int32_t LogTextView::LineCount() const noexcept {
    std::size_t lines = std::size_t(Header());
    for (const Chunk& chunk : chunks_)
        lines += chunk.lines.size();
    return static_cast<std::int32_t>(lines);
}

std::string LogTextView::HeaderText() const {
    return "\xE2\x80\xA6 " + WithThousands(dropped_) + " earlier lines not kept";
}

// The index counts from the first kept line, without the header. An index past the end gives an
// empty view.
std::string_view LogTextView::Kept(std::int32_t index) const {
    auto at = std::size_t(index);
    for (const Chunk& chunk : chunks_) {
        if (at < chunk.lines.size()) return chunk.Text(chunk.lines[at]);
        at -= chunk.lines.size();
    }
    return {};
}

QString LogTextView::Line(std::int32_t index) const {
    if (index < 0 || index >= LineCount()) return QString();
    return index < Header() ? Utf16(HeaderText()) : Utf16(Kept(index - Header()));
}

QString LogTextView::toPlainText() const {
    return TextOf(0, LineCount() - 1);
}

QString LogTextView::TextOf(std::int32_t first, std::int32_t last) const {
    std::string text;
    if (first > last) return QString();
    if (first < Header()) text += HeaderText();
    // The kept lines from the first asked for, chunk by chunk.
    std::size_t skip = std::size_t(std::max(0, first - Header()));
    std::size_t left = std::size_t(last - std::max(first, Header()) + 1);
    // A flag rather than a test for empty text: a first line that is itself empty still needs a
    // break after it.
    bool any = first < Header();
    for (const Chunk& chunk : chunks_) {
        if (skip >= chunk.lines.size()) {
            skip -= chunk.lines.size();
            continue;
        }
        for (std::size_t i = skip; i < chunk.lines.size() && left > 0; ++i, --left) {
            if (any) text += '\n';
            text += chunk.Text(chunk.lines[i]);
            any = true;
        }
        skip = 0;
    }
    return QString::fromStdString(text);
}

void LogTextView::selectAll() {
    if (LineCount() == 0) return;
    // In the lasting numbering the first kept line has the number dropped_, and a header takes the
    // number just before it.
    anchor_ = dropped_ - Header();
    extent_ = anchor_ + LineCount() - 1;
    viewport()->update();
}

std::int32_t LogTextView::SelectionFirst() const noexcept {
    const std::int64_t base = dropped_ - Header();
    if (anchor_ < 0 || std::max(anchor_, extent_) < base) return -1;
    return static_cast<std::int32_t>(std::max(std::min(anchor_, extent_), base) - base);
}

std::int32_t LogTextView::SelectionLast() const noexcept {
    const std::int64_t base = dropped_ - Header();
    if (anchor_ < 0 || std::max(anchor_, extent_) < base) return -1;
    return static_cast<std::int32_t>(std::max(anchor_, extent_) - base);
}

QString LogTextView::SelectedText() const {
    return SelectionFirst() < 0 ? QString() : TextOf(SelectionFirst(), SelectionLast());
}

// With nothing selected the clipboard keeps what it had.
void LogTextView::copy() const {
    if (SelectionFirst() >= 0) QApplication::clipboard()->setText(SelectedText());
}

void LogTextView::CatchUp() {
    // Cleared first, so lines that come later ask for a new turn.
    catchUpDue_ = false;
    // The range has to grow before the jump to its maximum, or the view would stop at the old end.
    UpdateScrollBars();
    // The newest line in view, as each run's lines come in.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

int LogTextView::VisibleLines() const {
    return std::max(1, (viewport()->height() - 2 * kMargin) / fontMetrics().lineSpacing());
}

// Division rounds toward zero, so a point above the margin needs one line taken off: with a
// spacing of 16, y = -10 gives -14 / 16 = 0, then -1, the line above the top one. The result is
// clamped to existing lines; an empty log gives -1.
std::int32_t LogTextView::LineAt(int y) const {
    if (LineCount() == 0) return -1;
    const int line = verticalScrollBar()->value() + (y - kMargin) / fontMetrics().lineSpacing() -
                     (y < kMargin ? 1 : 0);
    return std::clamp(line, 0, LineCount() - 1);
}

int LogTextView::Width(const QString& text) const {
    return fontMetrics()
        .boundingRect(QRect(0, 0, 1 << 20, fontMetrics().lineSpacing()), kDrawFlags, text)
        .width();
}

void LogTextView::Measure(Chunk& chunk, std::string_view text) {
    // The sum of each byte's widest advance bounds the text's width, but for a pixel or two of
    // kerning and rounding, which the margin right of the widest line takes: only a text that
    // may pass the chunk's widest so far is laid out.
    float most = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        most += byte < advance_.size() ? advance_[byte] : otherByte_;
    }
    // Compared with the chunk's own widest, not the log's: TakeWidest relies on each chunk's value
    // once wider chunks are dropped.
    if (most <= float(chunk.widest + kMargin / 2)) return;
    // Laying out a very long line costs more than its exact width is worth.
    const int width = text.size() > kLaidOutBytes ? int(std::ceil(most)) : Width(Utf16(text));
    chunk.widest = std::max(chunk.widest, width);
    widest_ = std::max(widest_, width);
}

// Works from the chunks' stored widths, so no text is measured again.
void LogTextView::TakeWidest() {
    widest_ = 0;
    for (const Chunk& chunk : chunks_)
        widest_ = std::max(widest_, chunk.widest);
}

// Caches one advance per byte value, with the font's greatest width for control characters and for
// bytes beyond the table. Then it measures every kept text anew; the old widths are zeroed first
// because Measure only ever raises them.
void LogTextView::MeasureFont() {
    const QFontMetricsF metrics(font());
    otherByte_ = float(metrics.maxWidth());
    for (std::size_t c = 0; c < advance_.size(); ++c)
        advance_[c] = c < 32 ? otherByte_ : float(metrics.horizontalAdvance(QChar(char16_t(c))));
    // A tab reaches the next stop, at most a whole stop on.
    advance_['\t'] = float(Width("\t") + 1);
    widest_ = 0;
    for (Chunk& chunk : chunks_) {
        chunk.widest = 0;
        for (std::uint32_t t = 0; t < chunk.texts.size(); ++t)
            Measure(chunk, chunk.Text(t));
    }
}

// The vertical bar counts lines and its value is the index of the top line: 100 lines with 30 in
// view give a range of 0 to 70. The horizontal bar counts pixels.
void LogTextView::UpdateScrollBars() {
    const int visible = VisibleLines();
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, std::max(0, LineCount() - visible));
    vertical->setPageStep(visible);
    vertical->setSingleStep(1);
    int widest = widest_;
    // The header is in no chunk, so widest_ does not cover it.
    if (Header() > 0) widest = std::max(widest, Width(Utf16(HeaderText())));
    if (widest > 0) widest += 2 * kMargin;
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, widest - viewport()->width()));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(fontMetrics().averageCharWidth());
}

void LogTextView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int height = fontMetrics().lineSpacing();
    const int width = viewport()->width();
    const int x = kMargin - horizontalScrollBar()->value();
    const std::int32_t first = SelectionFirst(), last = SelectionLast();
    const std::int32_t count = LineCount();
    // Starts at the scrolled line and stops at the viewport's bottom, so the number of lines drawn
    // does not depend on the log's length.
    for (std::int32_t i = verticalScrollBar()->value(), y = kMargin;
         i < count && y < viewport()->height(); ++i, y += height) {
        const bool selected = i >= first && i <= last && first >= 0;
        if (selected) painter.fillRect(0, y, width, height, palette().brush(QPalette::Highlight));
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(
            QRect(x, y, std::max(width - x, 1) + horizontalScrollBar()->maximum(), height),
            kDrawFlags, Line(i));
    }
}

void LogTextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void LogTextView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The cached widths belong to the old font, and the scroll bars are set from them, so they
        // are renewed first.
        MeasureFont();
        UpdateScrollBars();
    }
}

void LogTextView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    const std::int32_t line = LineAt(event->position().toPoint().y());
    const std::int64_t at = line < 0 ? -1 : dropped_ - Header() + line;
    // A plain click starts a new selection; with Shift the anchor stays and only the other end
    // moves. On an empty log both ends become -1, which is no selection.
    if (!(event->modifiers() & Qt::ShiftModifier) || anchor_ < 0) anchor_ = at;
    extent_ = at;
    if (at < 0) anchor_ = -1;
    viewport()->update();
}

void LogTextView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || anchor_ < 0) return;
    const int y = event->position().toPoint().y();
    QScrollBar* vertical = verticalScrollBar();
    // Dragged past an edge, the view follows.
    if (y < 0) vertical->setValue(vertical->value() - 1);
    if (y > viewport()->height()) vertical->setValue(vertical->value() + 1);
    // Taken after the scrolling, because LineAt reads the scroll bar's value. The extent then
    // reaches the line that has just come into view.
    const std::int32_t line = LineAt(y);
    if (line >= 0) extent_ = dropped_ - Header() + line;
    viewport()->update();
}

void LogTextView::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) return copy();
    if (event == QKeySequence::SelectAll) return selectAll();
    QAbstractScrollArea::keyPressEvent(event);
}

} // namespace tnw
