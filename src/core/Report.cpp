/*
 * Sends errors, warnings and log lines to one installed reporter and keeps the state of the run in
 * progress. ReportError and ReportWarning first ask RunState whether the run is aborted, so one
 * Cancel silences what follows until the outermost EndRun; log lines and conversion errors skip
 * that check. The reporter and the run state are plain globals without locks, so the calls belong
 * on one thread.
 */
#include "core/Report.h"

#include <iostream>

namespace tnw {

namespace {

class StderrReporter : public Reporter {
public:
    ErrorAnswer Error(const std::string& text) override {
        std::cerr << "error: " << text << '\n';
        return ErrorAnswer::Continue;
    }
    bool Warning(const std::string& title, const std::string& text) override {
        std::cerr << "warning: " << title << ": " << text << '\n';
        return true;
    }
    void LogLine(const std::string& line) override { std::cerr << "log: " << line << '\n'; }
    void ConversionFailure(const std::string& text) override {
        std::cerr << "error: " << text << '\n';
    }
};

StderrReporter g_defaultReporter;
Reporter* g_reporter = &g_defaultReporter;

} // namespace

// The reporter is not owned: it must outlive its installation, and the returned pointer lets the
// caller put the former one back.
Reporter* SetReporter(Reporter* reporter) {
    Reporter* previous = g_reporter;
    g_reporter = reporter ? reporter : &g_defaultReporter;
    return previous;
}

Reporter& CurrentReporter() {
    return *g_reporter;
}

LogBurst::~LogBurst() {
    // Goes to the reporter installed at this moment, which need not be the one present when the
    // burst began.
    if (--s_depth == 0) g_reporter->LogBurstEnded();
}

void RunState::BeginRun() noexcept {
    if (s_depth++ != 0) return;
    s_abortedInRun = false;
    s_stoppedInRun = false;
    s_continuedErrors = 0;
}

void RunState::EndRun() noexcept {
    // The depth is tested first so that an unmatched end leaves it at 0 instead of taking it
    // below.
    if (s_depth == 0 || --s_depth != 0) return;
    s_abortedInRun = false;
    s_stoppedInRun = false;
    s_continuedErrors = 0;
}

void RunState::Abort() noexcept {
    if (s_depth > 0 && s_paused == 0) s_abortedInRun = true;
}

void RunState::Stop() noexcept {
    if (s_depth == 0) return;
    s_abortedInRun = true;
    s_stoppedInRun = true;
}

ErrorAnswer ReportError(const std::string& text) {
    if (RunState::Aborted()) return ErrorAnswer::Cancel;
    ErrorAnswer answer = g_reporter->Error(text);
    if (RunState::Paused()) return answer;
    if (answer == ErrorAnswer::Cancel)
        RunState::Abort();
    else if (RunState::InRun())
        ++RunState::s_continuedErrors;
    return answer;
}

std::string ContinuedErrorsText(int errors) {
    return "Continued after " + std::to_string(errors) + (errors == 1 ? " error" : " errors");
}

bool ReportWarning(const std::string& title, const std::string& text) {
    if (RunState::Aborted()) return true;
    return g_reporter->Warning(title, text);
}

void LogLine(const std::string& line) {
    g_reporter->LogLine(line);
}

void ReportConversionError(const ConversionError& error) {
    g_reporter->ConversionFailure(error.what());
}

} // namespace tnw
