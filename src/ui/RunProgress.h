#pragma once
// A run that lasts longer than a moment shows what it is doing, pass or loop turn, in a small
// dialog whose Stop button aborts it as Cancel in the error dialog does. Each progress
// step costs a clock read; the windows get a look at their events only a few times a second,
// the run paused meanwhile (RunPause), so that what a command reports then is not the run's.

#include "core/Report.h"

#include <chrono>
#include <cstdint>
#include <vector>

class QProgressDialog;
class QWidget;

namespace tnw {

class RunProgress : public RunState::ProgressSink {
public:
    using Clock = std::chrono::steady_clock;

    // Installs itself as the run's progress sink for its lifetime.
    explicit RunProgress(QWidget* owner);
    ~RunProgress() override;
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    void Step(const char* what, std::int64_t count) override;

    // How long a run goes before the dialog shows, and how often it is brought up to date.
    static inline std::chrono::milliseconds ShowAfter{1000};
    static inline std::chrono::milliseconds UpdateEvery{200};

    // The dialog once shown; null before.
    QProgressDialog* Dialog() const { return dialog_; }

private:
    void Update();

    struct Count {
        const char* what;
        std::int64_t count;
    };
    QWidget* owner_;
    RunState::ProgressSink* previous_;
    Clock::time_point due_;
    // The clock is read once every `stride_` steps, the stride doubling while steps come
    // faster than a millisecond apart and falling back while they come slower.
    Clock::time_point lastLook_;
    int sinceLook_ = 0;
    int stride_ = 1;
    // Each kind of work with its latest count, in the order first told: a loop and the passes
    // of its body show together.
    std::vector<Count> counts_;
    QProgressDialog* dialog_ = nullptr;
    bool stopped_ = false;
};

} // namespace tnw
