#include "components/kit/SetupFile.h"

#include "core/NumberText.h"
#include "core/Report.h"
#include "model/LineReaders.h"

namespace tnw {

bool WriteSetupLines(const std::string& fileName, const SetupLines& lines) {
    static const char* const kMessage = "Cannot open setup file for write";
    SideFileWriter out(fileName);
    if (!out) {
        ReportError(kMessage);
        return false;
    }
    for (const auto& [label, value] : lines)
        out << label << kLineEnd << value << kLineEnd;
    return out.Close(kMessage);
}

SideFileReader OpenSetupForRead(const std::string& fileName) {
    SideFileReader in(fileName);
    if (!in) ReportError("Cannot open setup file for read");
    return in;
}

bool WriteSetupInts(const std::string& fileName, const SetupIntFields& fields) {
    SetupLines lines;
    for (const auto& [label, member] : fields)
        lines.emplace_back(label, FormatLong(*member));
    return WriteSetupLines(fileName, lines);
}

void ReadSetupInts(const std::string& fileName, const SetupIntFields& fields) {
    SideFileReader in = OpenSetupForRead(fileName);
    if (!in) return;
    for (const auto& [label, member] : fields) {
        LineReaders::SkipLine(in);
        *member = LineReaders::ReadInt(in);
    }
}

} // namespace tnw
