#include "ui/LogTextView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <functional>

namespace tnw {

namespace {
constexpr int kMargin = 4;
constexpr std::size_t kBlockBytes = std::size_t{1} << 18;

QString Utf16(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
} // namespace

LogTextView::LogTextView(QWidget* parent) : QAbstractScrollArea(parent), slots_(64, kNone) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // What the text control offered: copying what is selected, selecting everything.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    QAction* copyItem = new QAction("&Copy", this);
    connect(copyItem, &QAction::triggered, this, &LogTextView::copy);
    QAction* allItem = new QAction("Select All", this);
    connect(allItem, &QAction::triggered, this, &LogTextView::selectAll);
    addActions({copyItem, allItem});
    UpdateScrollBars();
}

std::int32_t LogTextView::AppendLine(std::string_view text) {
    std::int32_t made = 1;
    // A kept text holds no line break, so a text equal to it is one line.
    const std::uint32_t expected = last_ == kNone ? kNone : next_[last_];
    if (expected != kNone && Text(expected) == text) {
        lines_.push_back(expected);
        last_ = expected;
    } else {
        made = 0;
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

void LogTextView::AppendPart(std::string_view part) {
    std::uint32_t text = last_ == kNone ? kNone : next_[last_];
    if (text == kNone || Text(text) != part) text = SlotOf(part);
    if (text == kNone) {
        if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < part.size()) {
            blocks_.emplace_back();
            blocks_.back().reserve(std::max(kBlockBytes, part.size()));
        }
        std::string& block = blocks_.back();
        text = static_cast<std::uint32_t>(texts_.size());
        texts_.push_back({static_cast<std::uint32_t>(blocks_.size() - 1),
                          static_cast<std::uint32_t>(block.size()),
                          static_cast<std::uint32_t>(part.size())});
        next_.push_back(kNone);
        block.append(part);
        if (2 * texts_.size() > slots_.size()) {
            // Twice the room, every text placed again.
            slots_.assign(2 * slots_.size(), kNone);
            for (std::uint32_t t = 0; t < texts_.size(); ++t)
                SlotOf(Text(t)) = t;
        } else {
            SlotOf(part) = text;
        }
        if (longest_ == kNone || part.size() > texts_[longest_].length) longest_ = text;
    }
    if (last_ != kNone) next_[last_] = text;
    lines_.push_back(text);
    last_ = text;
}

std::size_t LogTextView::HeldBytes() const noexcept {
    std::size_t bytes =
        blocks_.capacity() * sizeof(std::string) + texts_.capacity() * sizeof(Place) +
        (next_.capacity() + lines_.capacity() + slots_.capacity()) * sizeof(std::uint32_t);
    for (const std::string& block : blocks_)
        bytes += block.capacity();
    return bytes;
}

std::uint32_t& LogTextView::SlotOf(std::string_view text) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = std::hash<std::string_view>{}(text)&mask;; i = (i + 1) & mask)
        if (slots_[i] == kNone || Text(slots_[i]) == text) return slots_[i];
}

std::string_view LogTextView::Text(std::uint32_t text) const {
    const Place& place = texts_[text];
    return std::string_view(blocks_[place.block]).substr(place.offset, place.length);
}

QString LogTextView::Line(std::int32_t index) const {
    return index < 0 || index >= LineCount() ? QString() : Utf16(Bytes(index));
}

QString LogTextView::toPlainText() const {
    return TextOf(0, LineCount() - 1);
}

QString LogTextView::TextOf(std::int32_t first, std::int32_t last) const {
    std::string text;
    for (std::int32_t i = first; i <= last; ++i) {
        if (i > first) text += '\n';
        text += Bytes(i);
    }
    return QString::fromStdString(text);
}

void LogTextView::selectAll() {
    if (LineCount() == 0) return;
    anchor_ = 0;
    extent_ = LineCount() - 1;
    viewport()->update();
}

std::int32_t LogTextView::SelectionFirst() const noexcept {
    return anchor_ < 0 ? -1 : std::min(anchor_, extent_);
}

std::int32_t LogTextView::SelectionLast() const noexcept {
    return anchor_ < 0 ? -1 : std::max(anchor_, extent_);
}

QString LogTextView::SelectedText() const {
    return anchor_ < 0 ? QString() : TextOf(SelectionFirst(), SelectionLast());
}

void LogTextView::copy() const {
    if (anchor_ >= 0) QApplication::clipboard()->setText(SelectedText());
}

void LogTextView::CatchUp() {
    catchUpDue_ = false;
    UpdateScrollBars();
    // The newest line in view, as each run's lines come in.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

int LogTextView::VisibleLines() const {
    return std::max(1, (viewport()->height() - 2 * kMargin) / fontMetrics().lineSpacing());
}

std::int32_t LogTextView::LineAt(int y) const {
    if (LineCount() == 0) return -1;
    const int line = verticalScrollBar()->value() + (y - kMargin) / fontMetrics().lineSpacing() -
                     (y < kMargin ? 1 : 0);
    return std::clamp(line, 0, LineCount() - 1);
}

void LogTextView::UpdateScrollBars() {
    const int visible = VisibleLines();
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, std::max(0, LineCount() - visible));
    vertical->setPageStep(visible);
    vertical->setSingleStep(1);
    const int widest = longest_ == kNone
                           ? 0
                           : fontMetrics().horizontalAdvance(Utf16(Text(longest_))) + 2 * kMargin;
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
    for (std::int32_t i = verticalScrollBar()->value(), y = kMargin;
         i < LineCount() && y < viewport()->height(); ++i, y += height) {
        const bool selected = i >= first && i <= last && first >= 0;
        if (selected) painter.fillRect(0, y, width, height, palette().brush(QPalette::Highlight));
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(
            QRect(x, y, std::max(width - x, 1) + horizontalScrollBar()->maximum(), height),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs, Line(i));
    }
}

void LogTextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void LogTextView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) UpdateScrollBars();
}

void LogTextView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    const std::int32_t line = LineAt(event->position().toPoint().y());
    if (!(event->modifiers() & Qt::ShiftModifier) || anchor_ < 0) anchor_ = line;
    extent_ = line;
    if (line < 0) anchor_ = -1;
    viewport()->update();
}

void LogTextView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || anchor_ < 0) return;
    const int y = event->position().toPoint().y();
    QScrollBar* vertical = verticalScrollBar();
    // Dragged past an edge, the view follows.
    if (y < 0) vertical->setValue(vertical->value() - 1);
    if (y > viewport()->height()) vertical->setValue(vertical->value() + 1);
    extent_ = LineAt(y);
    viewport()->update();
}

void LogTextView::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) return copy();
    if (event == QKeySequence::SelectAll) return selectAll();
    QAbstractScrollArea::keyPressEvent(event);
}

} // namespace tnw
