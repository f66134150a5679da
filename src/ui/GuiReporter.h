#pragma once
// The reporter of the application: errors and warnings in the shared modal dialogs, log lines
// in the run log, bad number text in a plain error box.

#include "core/Report.h"

namespace tnw {

// Log lines of a LogBurst are written to the run log together when it ends, or before any
// dialog is shown: writing them one by one costs the text control far more than the reading.
class GuiReporter : public Reporter {
public:
    ErrorAnswer Error(const std::string& text) override;
    bool Warning(const std::string& title, const std::string& text) override;
    void LogLine(const std::string& line) override;
    void ConversionFailure(const std::string& text) override;
    void LogBurstEnded() override;
};

// Writes the log lines held back so far to the run log.
void WriteHeldLogLines();

// Creates the warning dialog, the error dialog and the run log once (in that order) and installs
// the GUI reporter. Called by start-up after the main window exists; later calls do nothing.
void CreateReportingForms();
// Restores the default reporter and deletes the three forms.
void DestroyReportingForms();

} // namespace tnw
