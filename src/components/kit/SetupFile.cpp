/*
 * Stores a list of labelled members as text, a label line followed by a value line, and reads it
 * back through the same kind of list. Writing formats each member by its type into lines and then
 * puts them out in one pass. Reading passes over each label without checking it, so only the order
 * of the list ties a value to its member, and writer and reader must agree on it.
 */
#include "components/kit/SetupFile.h"

#include "core/Int32.h"
#include "core/NumberText.h"
#include "core/Report.h"
#include "model/LineReaders.h"

#include <cmath>

namespace tnw {

namespace {

double ParseWhole(const std::string& text) {
    std::int32_t whole = 0;
    if (TryParseLong(text, whole)) return whole;
    double value = 0.0;
    // NaN fails the comparison with its truncated self. Infinity passes that one and is stopped by
    // the range, as 3000000000 is. Whatever fails here, such as 1.5, goes on to the integer parser
    // for its error.
    if (TryParseDouble(text, value) && value == std::trunc(value) && value >= -2147483648.0 &&
        value <= 2147483647.0)
        return value;
    return ParseLong(text); // throws the integer conversion error
}

} // namespace

bool WriteSetupLines(const std::string& fileName, const SetupLines& lines, bool finalLineEnd,
                     const SetupMessages& messages) {
    SideFileWriter out(fileName);
    if (!out) {
        ReportError(SideFileMessage(messages.OpenForWrite, fileName));
        return false;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out << lines[i].first << kLineEnd << lines[i].second;
        // Two pairs give four line ends with finalLineEnd and three without it.
        if (finalLineEnd || i + 1 < lines.size()) out << kLineEnd;
    }
    // The loop does not test the stream, so a failed write is reported at this point.
    return out.Close(messages.Write);
}

SideFileReader OpenSetupForRead(const std::string& fileName, const char* message) {
    SideFileReader in(fileName);
    if (!in) ReportError(SideFileMessage(message, fileName));
    return in;
}

bool WriteSetupInts(const std::string& fileName, const SetupIntFields& fields) {
    SetupFields all;
    for (const auto& [label, member] : fields)
        all.push_back({label, member});
    return WriteSetupFields(fileName, all);
}

void ReadSetupInts(const std::string& fileName, const SetupIntFields& fields) {
    SetupFields all;
    for (const auto& [label, member] : fields)
        all.push_back({label, member});
    ReadSetupFields(fileName, all);
}

SetupLines SetupFieldLines(const SetupFields& fields) {
    SetupLines lines;
    // A new alternative of the variant needs a branch here and in ReadSetupFields: the last branch
    // assumes a string, and std::get throws std::bad_variant_access for anything else.
    for (const SetupField& field : fields) {
        std::string value;
        if (auto* i = std::get_if<std::int32_t*>(&field.Member))
            value = FormatLong(**i);
        else if (auto* d = std::get_if<double*>(&field.Member))
            value = FormatDouble(**d);
        else if (auto* f = std::get_if<SetupFlag>(&field.Member))
            value = *f->Member ? "1" : "0";
        else if (auto* w = std::get_if<SetupWhole>(&field.Member))
            value = FormatLong(DoubleToLong(*w->Member));
        else // one line only, so a pasted text never splits the file's label and value pairs
            value = std::get<std::string*>(field.Member)
                        ->substr(0, std::get<std::string*>(field.Member)->find_first_of("\r\n"));
        lines.emplace_back(field.Label, std::move(value));
    }
    return lines;
}

bool WriteSetupFields(const std::string& fileName, const SetupFields& fields, bool finalLineEnd,
                      const SetupMessages& messages) {
    // All values are formatted before the file is opened, so a throw while formatting leaves an
    // existing file alone.
    return WriteSetupLines(fileName, SetupFieldLines(fields), finalLineEnd, messages);
}

// Members are assigned one by one as their lines are read. A caller that needs all or nothing
// passes pointers into a local copy and takes it over afterwards, as ReadSizeAndType does.
void ReadSetupFields(std::istream& in, const SetupFields& fields) {
    for (const SetupField& field : fields) {
        LineReaders::SkipLine(in);
        if (auto* i = std::get_if<std::int32_t*>(&field.Member))
            **i = LineReaders::ReadInt(in);
        else if (auto* d = std::get_if<double*>(&field.Member))
            **d = LineReaders::ReadDouble(in);
        else if (auto* f = std::get_if<SetupFlag>(&field.Member))
            *f->Member = LineReaders::ReadInt(in) != 0;
        else if (auto* w = std::get_if<SetupWhole>(&field.Member))
            *w->Member = ParseWhole(LineReaders::TakeLine(in));
        else
            *std::get<std::string*>(field.Member) = LineReaders::ReadString(in);
    }
}

bool ReadSetupFields(const std::string& fileName, const SetupFields& fields,
                     const SetupMessages& messages) {
    SideFileReader in = OpenSetupForRead(fileName, messages.OpenForRead);
    if (!in) return false;
    ReadSetupFields(in, fields);
    return true;
}

} // namespace tnw
