#pragma once
// A reporter for tests: keeps every message in order and answers from a script.

#include "core/Report.h"

#include <set>
#include <string>
#include <vector>

namespace tnw::test {

class RecordingReporter : public Reporter {
public:
    RecordingReporter() { previous_ = SetReporter(this); }
    ~RecordingReporter() override { SetReporter(previous_); }

    // Each entry: "error: TEXT", "warning: TITLE: TEXT", "log: LINE" or "conversion: TEXT".
    std::vector<std::string> messages;
    // Answer Cancel to the error with this ordinal (1-based), or to every error when 0 and
    // cancelAll is set.
    std::set<int> cancelErrorNumbers;
    bool cancelAll = false;
    bool warningAnswer = true;
    int errorCount = 0;

    ErrorAnswer Error(const std::string& text) override {
        messages.push_back("error: " + text);
        ++errorCount;
        return cancelAll || cancelErrorNumbers.count(errorCount) ? ErrorAnswer::Cancel
                                                                 : ErrorAnswer::Continue;
    }
    bool Warning(const std::string& title, const std::string& text) override {
        messages.push_back("warning: " + title + ": " + text);
        return warningAnswer;
    }
    void LogLine(const std::string& line) override { messages.push_back("log: " + line); }
    void ConversionFailure(const std::string& text) override {
        messages.push_back("conversion: " + text);
    }

    // Messages that are not run-log lines.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& m : messages)
            if (m.rfind("log: ", 0) != 0) out.push_back(m);
        return out;
    }
    void Clear() {
        messages.clear();
        errorCount = 0;
    }

private:
    Reporter* previous_ = nullptr;
};

// An error about a file as RecordingReporter keeps it: the text and the file, and the instance
// when the sheet's side-file loops owned the file.
inline std::string FileError(const std::string& text, const std::string& file,
                             const std::string& instance = "") {
    return "error: " + text + ": " + file + (instance.empty() ? "" : " (" + instance + ")");
}

} // namespace tnw::test
