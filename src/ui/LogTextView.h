#pragma once
// A read-only text of many lines that only grows: the run log's control. Each line's UTF-8
// text is kept once, back to back with the others in large blocks that never move, and a line of
// the log names its text. A loop logs the same few lines at every turn: a line that repeats the
// text that followed the previous line's text last time costs four bytes and one comparison, a
// line seen before four bytes and a look-up, and a new one its text and about 32 bytes. Only the
// lines in view are drawn. Appending stores the line; the scroll bars and the drawing catch up
// once per turn of the event loop.

#include <QAbstractScrollArea>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tnw {

class LogTextView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit LogTextView(QWidget* parent = nullptr);

    // Appends the UTF-8 text as the next line; CR LF, CR and LF inside it each end a line.
    // Returns the number of lines it made.
    std::int32_t AppendLine(std::string_view text);

    std::int32_t LineCount() const noexcept { return static_cast<std::int32_t>(lines_.size()); }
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
    std::string_view Text(std::uint32_t text) const;
    std::string_view Bytes(std::int32_t line) const { return Text(lines_[std::size_t(line)]); }
    void AppendPart(std::string_view part);
    // The slot holding the text, or the empty slot where it would go.
    std::uint32_t& SlotOf(std::string_view text);
    // The lines first to last, a line feed between each two.
    QString TextOf(std::int32_t first, std::int32_t last) const;
    std::int32_t LineAt(int y) const;
    int VisibleLines() const;
    void UpdateScrollBars();

    struct Place {
        std::uint32_t block;
        std::uint32_t offset;
        std::uint32_t length;
    };
    static constexpr std::uint32_t kNone = 0xffffffffu;
    // Each block is filled up to its capacity and never grows, so what it holds stays put.
    std::vector<std::string> blocks_;
    // Each text kept, and the text that followed it last time.
    std::vector<Place> texts_;
    std::vector<std::uint32_t> next_;
    // The texts by their hash, open addressing, at most half full; a power of two long.
    std::vector<std::uint32_t> slots_;
    // Each line's text.
    std::vector<std::uint32_t> lines_;
    std::uint32_t last_ = kNone;
    // The text of most bytes, which sets the horizontal range.
    std::uint32_t longest_ = kNone;
    bool catchUpDue_ = false;
    std::int32_t anchor_ = -1;
    std::int32_t extent_ = -1;
};

} // namespace tnw
