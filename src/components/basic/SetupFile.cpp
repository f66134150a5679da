/*
 * Writes and opens the label and value files, reporting failures to the user.
 */
#include "components/basic/SetupFile.h"

#include "core/Report.h"
#include "model/LineReaders.h"

namespace tnw {

bool WriteSetupLines(const std::string& fileName, const SetupLines& lines) {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (out) {
        for (const auto& [label, value] : lines)
            out << label << kLineEnd << value << kLineEnd;
        // Closing flushes the buffered text, so a write that fails only at this point still shows
        // in the stream state tested below, as does a failed open.
        out.close();
    }
    if (!out) {
        ReportError("Cannot open setup file for write");
        return false;
    }
    return true;
}

std::ifstream OpenSetupForRead(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) ReportError("Cannot open setup file for read");
    return in;
}

} // namespace tnw
