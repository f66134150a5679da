#pragma once
// The reporting seam: every failure in the core reaches the user through here.
// The GUI installs a reporter built on the shared error and warning dialogs and the run log;
// tests and tnwrun install recorders. The core never shows a widget.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tnw {

enum class ErrorAnswer { Continue, Cancel };

class Reporter {
public:
    virtual ~Reporter() = default;
    // Error dialog: "Continue" or "Cancel".
    virtual ErrorAnswer Error(const std::string& text) = 0;
    // Warning dialog: true for OK, false for Cancel.
    virtual bool Warning(const std::string& title, const std::string& text) = 0;
    // One line appended to the run log.
    virtual void LogLine(const std::string& line) = 0;
    // A plain error box with OK only (bad number text); never aborts anything.
    virtual void ConversionFailure(const std::string& text) = 0;
    // The outermost LogBurst ended: lines held back during it are due now.
    virtual void LogBurstEnded() {}
};

// Many run-log lines in a row (a design being read, ten lines an instance): for its lifetime a
// reporter may hold log lines back and show them together when the burst ends, or before it
// shows anything else, so the lines keep their order among everything reported. Bursts nest.
class LogBurst {
public:
    LogBurst() noexcept { ++s_depth; }
    ~LogBurst();
    LogBurst(const LogBurst&) = delete;
    LogBurst& operator=(const LogBurst&) = delete;
    static bool Active() noexcept { return s_depth > 0; }

private:
    static inline int s_depth = 0;
};

// Installs the reporter used from now on; nullptr restores the default one (writes to stderr,
// answers Continue and OK). Returns the previous one.
Reporter* SetReporter(Reporter* reporter);
Reporter& CurrentReporter();

// The run state: one per top-level run, shared by the nested runs inside it.
// Aborted() is true only while an aborted run is in progress, so element reads and writes made
// outside a run always touch the real elements.
class RunState {
public:
    // Not while the run is paused: what runs then is no part of the run.
    static bool Aborted() noexcept { return s_abortedInRun && s_paused == 0; }
    static bool InRun() noexcept { return s_depth > 0; }
    // The run waits while the windows handle their events (RunPause).
    static bool Paused() noexcept { return s_paused > 0; }
    // A top-level begin clears any earlier abort; nested begins join the run in progress.
    static void BeginRun() noexcept;
    static void EndRun() noexcept;
    // Sets the flag of the run in progress; does nothing outside a run or while it is paused.
    static void Abort() noexcept;
    // The user's Stop: aborts the run in progress as Cancel does, but is not an error's answer,
    // so the run can end saying it was stopped rather than failed. Also while it is paused: the
    // run stops when it goes on.
    static void Stop() noexcept;
    static bool Stopped() noexcept { return s_stoppedInRun; }
    // Errors answered Continue so far in the run in progress, nested runs included.
    static int ContinuedErrors() noexcept { return s_continuedErrors; }
    // Long runs call this at every pass and loop turn, so the windows can show how far the run
    // is and offer Stop (which aborts it). `what` names the work; `count` is its pass or turn.
    //
    // The sink may let the windows handle their events from inside this call, in the middle of
    // a pass, while the simulator holds pointers into the netlists, wires and sheets of the run
    // and its nested runs. What runs then must leave the model as it found it. It may:
    //   - draw, move, resize, show and hide windows, and scroll them;
    //   - read the model (the views, the netlist listing, printing);
    //   - call RunState::Stop (the Stop button), which ends the run at its next check.
    // A sink that lets events through does so inside a RunPause, so that an error of a command
    // handled then is that command's, not the run's.
    // It must not:
    //   - edit any sheet or netlist (add, delete, move, rename, wire, paste, drop an instance,
    //     change an instance's properties or values) or any simulation option;
    //   - start a run (this call is not re-entrant, nor are the passes);
    //   - open, close, save or create a sheet, or end the program;
    //   - show a dialog that can change the model.
    // Doing so is undefined: a pass may go on over freed components or wires. The windows keep
    // to this by greying such commands and refusing such input while InRun() is true.
    static void Progress(const char* what, std::int64_t count) {
        if (s_progress) s_progress->Step(what, count);
    }

    class ProgressSink {
    public:
        virtual ~ProgressSink() = default;
        virtual void Step(const char* what, std::int64_t count) = 0;
    };
    // Installs the sink told of progress; nullptr for none. Returns the previous one.
    static ProgressSink* SetProgressSink(ProgressSink* sink) noexcept {
        ProgressSink* old = s_progress;
        s_progress = sink;
        return old;
    }

private:
    friend ErrorAnswer ReportError(const std::string& text);
    friend class RunPause;
    static inline bool s_abortedInRun = false;
    static inline bool s_stoppedInRun = false;
    static inline int s_continuedErrors = 0;
    static inline int s_depth = 0;
    static inline int s_paused = 0;
    static inline ProgressSink* s_progress = nullptr;
};

// For its lifetime the run in progress waits while the windows handle their events (the
// progress sink lets them through). What runs then is no part of the run: an error of a command
// is shown even when the run is aborted, and it is neither counted among the run's errors nor
// answered for it (its Cancel aborts nothing); element reads and writes touch the real
// elements. Only Stop reaches the run. Pauses nest.
class RunPause {
public:
    RunPause() noexcept { ++RunState::s_paused; }
    ~RunPause() { --RunState::s_paused; }
    RunPause(const RunPause&) = delete;
    RunPause& operator=(const RunPause&) = delete;
};

// Begins a run for the lifetime of the object.
class RunScope {
public:
    RunScope() noexcept { RunState::BeginRun(); }
    ~RunScope() { RunState::EndRun(); }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
};

// Shows an error unless the run in progress is aborted; Cancel during a run aborts it, Continue
// is counted, unless the run is paused: the error is then a command's, not the run's. Returns
// the answer (Cancel also when the message was suppressed by an abort).
ErrorAnswer ReportError(const std::string& text);
// How a run that went on past errors says so: "Continued after 2 errors" ("1 error" for one).
std::string ContinuedErrorsText(int errors);
// Shows a warning unless the run in progress is aborted. True for OK (also when suppressed).
bool ReportWarning(const std::string& title, const std::string& text);
// Appends a run-log line.
void LogLine(const std::string& line);

// The one exception type of the core: a number text that does not convert. Every command
// boundary catches it and shows it with ReportConversionError.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
void ReportConversionError(const ConversionError& error);

} // namespace tnw
