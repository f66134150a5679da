#include "ui/RunProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace tnw {

namespace {
constexpr std::chrono::milliseconds kLookEvery{1};
// Few enough that a run of slow steps after fast ones is seen soon.
constexpr int kMaxStride = 16;
} // namespace

RunProgress::RunProgress(QWidget* owner)
    : owner_(owner), previous_(RunState::SetProgressSink(this)), due_(Clock::now() + ShowAfter),
      lastLook_(Clock::now()) {
    counts_.reserve(8);
}

RunProgress::~RunProgress() {
    RunState::SetProgressSink(previous_);
    delete dialog_;
}

void RunProgress::Step(const char* what, std::int64_t count) {
    auto it = std::find_if(counts_.begin(), counts_.end(),
                           [what](const Count& c) { return c.what == what; });
    // The same text from two places is one kind of work.
    if (it == counts_.end())
        it = std::find_if(counts_.begin(), counts_.end(),
                          [what](const Count& c) { return std::strcmp(c.what, what) == 0; });
    if (it != counts_.end())
        it->count = count;
    else
        counts_.push_back({what, count});
    if (++sinceLook_ < stride_) return;
    sinceLook_ = 0;
    const Clock::time_point now = Clock::now();
    const Clock::duration since = now - lastLook_;
    if (since < kLookEvery)
        stride_ = std::min(stride_ * 2, kMaxStride);
    else
        stride_ = since < 10 * kLookEvery ? std::max(1, stride_ / 2) : 1;
    lastLook_ = now;
    if (now < due_ || stopped_) return;
    due_ = now + UpdateEvery;
    Update();
}

void RunProgress::Update() {
    if (!dialog_) {
        dialog_ = new QProgressDialog(owner_);
        dialog_->setObjectName("RunProgressDlg");
        dialog_->setWindowTitle("Simulation running");
        dialog_->setCancelButtonText("Stop");
        // Not modal: the menus still open while the run goes on, the commands it refuses
        // greyed (the main window's run switch), the sheets taking no input.
        dialog_->setWindowModality(Qt::NonModal);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setRange(0, 0);
        dialog_->setMinimumDuration(0);
        // Wide enough for its caption beside the title bar's buttons.
        dialog_->setMinimumWidth(320);
        QObject::connect(dialog_, &QProgressDialog::canceled, dialog_, [this] {
            stopped_ = true;
            RunState::Stop();
            dialog_->hide();
        });
    }
    QStringList lines;
    for (const Count& c : counts_)
        lines << QString("%1 %2").arg(QString::fromUtf8(c.what)).arg(c.count);
    dialog_->setLabelText(lines.join('\n'));
    if (!dialog_->isVisible()) dialog_->show();
    // The commands handled now are not the run's: their errors leave it alone.
    const RunPause pause;
    QCoreApplication::processEvents();
}

} // namespace tnw
