#pragma once
// A read-only text of many lines that grows at its end: the run log's control. It keeps the
// newest lines up to a limit of lines and of bytes; the first line then says how many earlier
// lines were dropped. The lines are held in a few chunks of consecutive lines, each with its own
// texts, so dropping the oldest chunk frees its lines and their texts at once, and the widest of
// each chunk's texts is known, so the scroll range follows the lines kept. Within a chunk
// each line's UTF-8 text is kept once, back to back with the others in large blocks that never
// move, and a line names its text. A loop logs the same few lines at every turn: a line that
// repeats the text that followed the previous line's text last time costs four bytes and one
// comparison, a line seen before four bytes and a look-up, and a new one its text and about 32
// bytes. Only the lines in view are drawn. Appending stores the line; the scroll bars and the
// drawing catch up once per turn of the event loop.

#include <QAbstractScrollArea>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace tnw {

// How much of the log is kept: the newest lines, at most this many and holding at most this
// many bytes with their texts. A line longer than `lineBytes` (or than the bytes leave one line)
// keeps its first bytes and says where it was cut: a line of a few hundred kilobytes takes most
// of a second to draw, and none that long is read in a log.
struct LogLimits {
    std::int32_t lines = 4'000'000;
    std::size_t bytes = std::size_t{64} << 20;
    std::size_t lineBytes = std::size_t{64} << 10;
};

class LogTextView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit LogTextView(QWidget* parent = nullptr, LogLimits limits = {});

    // Appends the UTF-8 text as the next line; CR LF, CR and LF inside it each end a line.
    // Returns the number of lines it made.
    std::int32_t AppendLine(std::string_view text);
    // Drops every line and gives back what they held.
    void Clear();

    // The lines shown: the note of the lines dropped, if any, then the lines kept.
    std::int32_t LineCount() const noexcept;
    QString Line(std::int32_t index) const;
    // Every line, a line feed between each two.
    QString toPlainText() const;
    bool isReadOnly() const noexcept { return true; }
    // The bytes held for the text and for the lines' places.
    std::size_t HeldBytes() const noexcept;

    // Whole lines are selected, from the line pressed to the line the mouse is dragged to.
    void selectAll();
    QString SelectedText() const;
    void copy() const;
    // The first and last selected line; -1 for both without a selection.
    std::int32_t SelectionFirst() const noexcept;
    std::int32_t SelectionLast() const noexcept;

    // Brings the scroll bars and the drawing up to date now rather than at the next turn of
    // the event loop.
    void CatchUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;
    static constexpr std::size_t kFirstTable = 16;

    struct Place {
        std::uint32_t block;
        std::uint32_t offset;
        std::uint32_t length;
    };
    // Consecutive lines and the texts they name.
    struct Chunk {
        // Each block is filled up to its capacity and never grows, so what it holds stays put.
        std::vector<std::string> blocks;
        std::size_t blockBytes = 0;
        // Each text kept, and the text that followed it last time.
        std::vector<Place> texts;
        std::vector<std::uint32_t> next;
        // The texts by their hash, open addressing, at most half full; a power of two long.
        std::vector<std::uint32_t> table = std::vector<std::uint32_t>(kFirstTable, kNone);
        // Each line's text.
        std::vector<std::uint32_t> lines;
        std::uint32_t last = kNone;
        // The widest of the texts, in pixels.
        int widest = 0;

        std::string_view Text(std::uint32_t text) const;
        // The slot holding the text, or the empty slot where it would go.
        std::uint32_t& SlotOf(std::string_view text);
        std::size_t Held() const noexcept;
    };

    // The most bytes a chunk of one line takes beside the line's text.
    std::size_t OneLineOverhead() const noexcept;
    // The first bytes of a line longer than the limit, whole characters only, and the note.
    std::string Cut(std::string_view part) const;

    std::int32_t Header() const noexcept { return dropped_ > 0 ? 1 : 0; }
    std::string HeaderText() const;
    // The text of a kept line, counted from the oldest kept.
    std::string_view Kept(std::int32_t index) const;
    void AppendPart(std::string_view part);
    // Whether the part can go into the chunk as its next line without the chunk passing its
    // share of the limits; `known` when the chunk holds its text already.
    bool Fits(const Chunk& chunk, std::string_view part, bool known) const noexcept;
    // The bytes of the block a part that does not fit the last block starts.
    std::size_t NextBlockBytes(const Chunk& chunk, std::string_view part) const noexcept;
    // A vector's next capacity: twice, up to a chunk's lines.
    std::size_t Grown(std::size_t capacity) const noexcept;
    // A new chunk for the part, the oldest chunks dropped to make room for it.
    Chunk& StartChunk(std::string_view part);
    std::uint32_t AddText(Chunk& chunk, std::string_view part);
    // The lines first to last, a line feed between each two.
    QString TextOf(std::int32_t first, std::int32_t last) const;
    std::int32_t LineAt(int y) const;
    int VisibleLines() const;
    void UpdateScrollBars();

    // Widths in pixels, as the lines are drawn.
    int Width(const QString& text) const;
    // Widens the chunk to the text where it may be wider than the chunk's widest so far.
    void Measure(Chunk& chunk, std::string_view text);
    // The widest of the chunks kept.
    void TakeWidest();
    // Takes the font's character widths and measures every kept text again.
    void MeasureFont();

    LogLimits limits_;
    // Each chunk's share of the limits, and the most bytes of a block of text.
    std::size_t maxChunks_;
    std::int32_t chunkLines_;
    std::size_t chunkBytes_;
    std::size_t blockBytes_;
    // The most bytes of a line's text kept whole.
    std::size_t lineBytes_;
    std::deque<Chunk> chunks_;
    std::int64_t dropped_ = 0;

    // Each ASCII character's advance at most, a tab's as far as to the next stop, and any
    // other byte's.
    std::array<float, 128> advance_{};
    float otherByte_ = 0;
    // The widest text kept, which sets the horizontal range.
    int widest_ = 0;

    bool catchUpDue_ = false;
    // The selection's ends, counted over every line ever appended; the note of the dropped lines
    // stands for the last line dropped.
    std::int64_t anchor_ = -1;
    std::int64_t extent_ = -1;
};

} // namespace tnw
