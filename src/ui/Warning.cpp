#include "ui/Warning.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace tnw {

namespace {

constexpr int kBoxWidth = 313;
constexpr int kBoxHeight = 214;
// The message's margins inside the box, and the frame's.
constexpr int kMessageMargin = 20;
constexpr int kBevelMargin = 8;
// Room kept for the window frame before the window manager has framed the box.
constexpr int kFrameAllowance = 16;
// A path cut to fewer characters than this says nothing: the whole line is cut instead.
constexpr int kShortestPath = 12;

// The line cut to the width: a path in it loses its middle, the words before it stay.
QString Elided(const QString& line, const QFontMetrics& metrics, int width) {
    const int path = line.indexOf('/');
    if (path > 0) {
        const QString before = line.left(path);
        const int room = width - metrics.horizontalAdvance(before);
        if (room >= metrics.averageCharWidth() * kShortestPath)
            return before + metrics.elidedText(line.mid(path), Qt::ElideMiddle, room);
    }
    return metrics.elidedText(line, Qt::ElideMiddle, width);
}

} // namespace

TWarningDlg* WarningDlg = nullptr;

TWarningDlg::TWarningDlg(QWidget* parent) : ReportDialog(parent, "Warning", "Warning:", "OK") {
    setObjectName("WarningDlg");
    Message->setWordWrap(false);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TWarningDlg::showEvent(QShowEvent* event) {
    FitMessage();
    ReportDialog::showEvent(event);
}

void TWarningDlg::FitMessage() {
    const QFontMetrics metrics = Message->fontMetrics();
    QString line = Message->text();
    int widest = QWIDGETSIZE_MAX;
    if (const QScreen* screen = this->screen()) {
        const int frame = std::max(frameGeometry().width() - width(), kFrameAllowance);
        widest = screen->availableGeometry().width() - frame;
    }
    const int lineRoom = widest - 2 * kMessageMargin;
    if (metrics.horizontalAdvance(line) > lineRoom) {
        Message->setToolTip(line);
        line = Elided(line, metrics, lineRoom);
        Message->setText(line);
    } else {
        Message->setToolTip({});
    }
    const int w = std::clamp(metrics.horizontalAdvance(line) + 2 * kMessageMargin + 1, kBoxWidth,
                             std::max(kBoxWidth, widest));
    setFixedSize(w, kBoxHeight);
    Bevel1->setGeometry(kBevelMargin, kBevelMargin, w - 2 * kBevelMargin, Bevel1->height());
    WarnLabel->resize(w - 2 * kMessageMargin, WarnLabel->height());
    Message->resize(w - 2 * kMessageMargin, Message->height());
    // The two buttons stay centred under the message.
    const int buttons = CancelBtn->geometry().right() - OKBtn->x() + 1;
    const int left = (w - buttons) / 2;
    CancelBtn->move(left + CancelBtn->x() - OKBtn->x(), CancelBtn->y());
    OKBtn->move(left, OKBtn->y());
}

} // namespace tnw
