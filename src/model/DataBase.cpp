#include "model/DataBase.h"

#include "core/NumberText.h"
#include "core/Report.h"
#include "model/Component.h"
#include "model/Factory.h"
#include "model/NetList.h"
#include "model/Sheet.h"
#include "model/SideFiles.h"
#include "model/Wire.h"
#include "model/Workspace.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

namespace tnw {

namespace {

constexpr const char* kNotNearPin = "One end of wire is not near a pin.";

void Line(std::ostream& out, const std::string& text) {
    out << text << kLineEnd;
}
void Line(std::ostream& out, std::int32_t value) {
    out << FormatLong(value) << kLineEnd;
}

// Records are label lines, each followed by its value line; these read past the label.
std::int32_t IntAfterLabel(std::istream& in) {
    LineReaders::SkipLine(in);
    return LineReaders::ReadInt(in);
}
double DoubleAfterLabel(std::istream& in) {
    LineReaders::SkipLine(in);
    return LineReaders::ReadDouble(in);
}
std::string StringAfterLabel(std::istream& in) {
    LineReaders::SkipLine(in);
    return LineReaders::ReadString(in);
}

// The pin records of an instance record, taken from its component name label on: by the
// record's layout, three name pairs and the pin data line, then each input pin's two pairs and
// each output pin's three. Only the line where a pin record begins is looked at, so no name
// or value is ever taken for a label.
PinCounts StoredPinCounts(const std::vector<std::string>& lines) {
    constexpr std::size_t kFirstPin = 7;
    constexpr std::size_t kInPinLines = 4;
    constexpr std::size_t kOutPinLines = 6;
    PinCounts counts;
    std::size_t i = kFirstPin;
    for (; i < lines.size() && lines[i] == "**In pin name"; i += kInPinLines)
        ++counts.Inputs;
    for (; i < lines.size() && lines[i] == "**Out pin name"; i += kOutPinLines)
        ++counts.Outputs;
    return counts;
}

// The side files are named after the instance: two instances of one name would share them.
// The later one takes the sheet's next free name before any side file is read. names holds the
// names of every other instance of the sheet, and takes the one given.
void RenameIfTaken(SheetModel::InstanceNames& names, Component& read) {
    if (names.Taken(read.InstanceName)) {
        const std::string taken = read.InstanceName;
        read.InstanceName = names.NextFree();
        ReportError("Instance name " + taken + " is used twice: the later instance is renamed " +
                    read.InstanceName + ".");
    }
    names.Add(read.InstanceName);
}

// The 1-based line that the last read of `in`, a stream over the file, failed to convert; none
// when that read found no line left.
std::optional<std::int64_t> FailedLine(const std::string& fileName, std::istream& in) {
    // A line reader fails the stream only when it finds nothing to take.
    if (in.fail()) return std::nullopt;
    // A read at the end of the file took the last line without a line end.
    const bool atEnd = in.eof();
    in.clear();
    const std::streamoff consumed = in.tellg();
    std::ifstream again(fileName, std::ios::binary);
    std::int64_t lines = 0;
    char c = 0;
    for (std::streamoff i = 0; i < consumed && again.get(c); ++i)
        lines += c == '\n' ? 1 : 0;
    return lines + (atEnd ? 1 : 0);
}

std::string NotADesign(const std::string& fileName, std::istream& in, const std::string& what) {
    const std::optional<std::int64_t> line = FailedLine(fileName, in);
    return std::filesystem::path(fileName).filename().string() + " is not a design file: " +
           (line ? "line " + std::to_string(*line) + ": " + what : "at the end of the file");
}

} // namespace

// ---- Writing

bool DataBase::Write(const NetList& nets, const std::string& fileName) {
    SideFileWriter file(fileName);
    if (!file) {
        ReportError(SideFileMessage("Cannot open file for write", fileName));
        return false;
    }
    std::ostream& out = file.Stream();
    Line(out, "Start of NetList");
    Line(out, "**number instances");
    Line(out, nets.Components.Count());
    Line(out, "**number wires");
    Line(out, nets.Wires.Count());
    WriteInstances(out, nets);
    WriteWires(out, nets);
    Line(out, "End of NetList");
    return file.Close();
}

bool DataBase::WriteInstances(std::ostream& out, const NetList& nets) {
    Line(out, "****INSTANCE LIST****");
    for (auto* node = nets.Components.Tail; node; node = node->Prev) {
        const Component* c = node->Item;
        if (!c) continue;
        Line(out, kNewInstanceLabel);
        Line(out, c->ModelName);
        Line(out, "**screen location, x");
        Line(out, c->X);
        Line(out, "**screen location, y");
        Line(out, c->Y);
        Line(out, "**instance number");
        Line(out, c->InstanceNumber);
        if (BodyTraitsOf(c->ModelName).StoresBodyFile) {
            Line(out, "**Subdesign or Loop file name");
            Line(out, c->FileName);
        }
        Line(out, "**component name");
        Line(out, c->ComponentName);
        Line(out, "**instance name");
        Line(out, c->InstanceName);
        Line(out, "**library name");
        Line(out, c->LibraryName);
        Line(out, "****Pin Data****");
        for (int i = 0; i < c->GetNumInputs(); ++i) {
            Line(out, "**In pin name");
            Line(out, c->GetInPinName(i));
            Line(out, "**pin capacitance");
            Line(out, FormatDouble(c->GetPinCapacitance(i)));
        }
        for (int i = 0; i < c->GetNumOutputs(); ++i) {
            Line(out, "**Out pin name");
            Line(out, c->GetOutPinName(i));
            Line(out, "**Rows in output matrix");
            Line(out, c->GetOutPinRows(i));
            Line(out, "**Columns in output matrix");
            Line(out, c->GetOutPinCols(i));
        }
    }
    return true;
}

bool DataBase::WriteWires(std::ostream& out, const NetList& nets) {
    Line(out, kWireListLabel);
    for (auto* node = nets.Wires.Tail; node; node = node->Prev) {
        const Wire* w = node->Item;
        if (!w) continue;
        Line(out, "**--NEW WIRE--start point, x");
        Line(out, w->X1);
        Line(out, "**start point, y");
        Line(out, w->Y1);
        Line(out, "**end point, x");
        Line(out, w->X2);
        Line(out, "**end point, y");
        Line(out, w->Y2);
        Line(out, "**net name");
        Line(out, w->GetName());
        Line(out, "**wire number");
        Line(out, w->WireNumber);
        Line(out, "**start instance number");
        Line(out, w->SourceInstance);
        Line(out, "**end instance number");
        Line(out, w->DestInstance);
        Line(out, "**Start pin number");
        Line(out, w->SourcePin);
        Line(out, "**End pin number");
        Line(out, w->DestPin);
    }
    return true;
}

// ---- Reading

bool DataBase::Read(const std::string& fileName, SheetModel& sheet) {
    SideFileReader file(fileName);
    if (!file) {
        ReportError("Cannot open Database file for read");
        return false;
    }
    std::istream& in = file.Stream();
    m_labelTaken = false;
    m_wireListTaken = false;
    // The first line only tells what a failed number means: labels are never compared.
    const bool designFile = TakeLine(in) == "Start of NetList";
    try {
        const std::int32_t n = IntAfterLabel(in);
        const std::int32_t m = IntAfterLabel(in);
        SkipLine(in);
        ReadInstances(in, sheet, n);
        if (!m_wireListTaken) SkipLine(in);
        ReadWires(in, sheet, m);
    } catch (const ConversionError& error) {
        if (designFile) throw;
        throw NotADesignFile(NotADesign(fileName, in, error.what()));
    }
    LogLine("**Reading database");
    return true;
}

std::vector<std::string> DataBase::TakeRecord(std::istream& in) {
    std::vector<std::string> lines;
    while (in) {
        std::string line = ReadString(in);
        if (line == kNewInstanceLabel) {
            m_labelTaken = true;
            break;
        }
        if (line == kWireListLabel) {
            m_wireListTaken = true;
            break;
        }
        if (in) lines.push_back(std::move(line));
    }
    return lines;
}

void DataBase::SkipRecord(std::istream& in) {
    TakeRecord(in);
}

bool DataBase::ReadInstances(std::istream& in, SheetModel& sheet, std::int32_t n) {
    const std::string openDirectory =
        sheet.GetWorkspace() ? sheet.GetWorkspace()->GetOpenDirectory() : std::string();
    SheetModel::InstanceNames names(sheet);
    for (std::int32_t record = 0; record < n && !m_wireListTaken; ++record) {
        if (!m_labelTaken) {
            if (ReadString(in) == kWireListLabel) {
                m_wireListTaken = true;
                break;
            }
        }
        m_labelTaken = false;
        const std::string type = ReadString(in);
        const std::int32_t x = IntAfterLabel(in);
        const std::int32_t y = IntAfterLabel(in);
        const std::int32_t number = IntAfterLabel(in);
        std::string bodyFile;
        if (BodyTraitsOf(type).StoresBodyFile)
            bodyFile = JoinBodyPath(openDirectory, StringAfterLabel(in));
        // A sub-design's record is read ahead: a blank one takes its pin counts from its pin
        // records, and a body whose pins changed since the save leaves no lines unread.
        const bool ahead = IsSubDesignType(type);
        std::istringstream recordLines;
        std::optional<PinCounts> stored;
        if (ahead) {
            const std::vector<std::string> lines = TakeRecord(in);
            stored = StoredPinCounts(lines);
            std::string text;
            for (const std::string& line : lines)
                text += line + '\n';
            recordLines.str(text);
        }
        std::istream& from = ahead ? recordLines : in;
        Component* c = sheet.CreateInstance(x, y, type, number, bodyFile, stored);
        if (!c) {
            // Its pin lines follow from the component it would have been: skip to the next.
            if (!ahead) SkipRecord(in);
            continue;
        }
        c->ComponentName = StringAfterLabel(from);
        c->InstanceName = StringAfterLabel(from);
        RenameIfTaken(names, *c);
        c->LibraryName = StringAfterLabel(from);
        SkipLine(from);
        for (int i = 0; i < c->GetNumInputs(); ++i) {
            c->SetInPinName(i, StringAfterLabel(from));
            c->SetPinCapacitance(i, DoubleAfterLabel(from));
        }
        for (int i = 0; i < c->GetNumOutputs(); ++i) {
            c->SetOutPinName(i, StringAfterLabel(from));
            // The stored sizes are checked as numbers but never applied.
            IntAfterLabel(from);
            IntAfterLabel(from);
        }
        c->Dump();
    }
    return true;
}

bool DataBase::ReadWires(std::istream& in, SheetModel& sheet, std::int32_t m) {
    Wire* last = nullptr;
    for (std::int32_t record = 0; record < m; ++record) {
        const std::int32_t x1 = IntAfterLabel(in);
        const std::int32_t y1 = IntAfterLabel(in);
        const std::int32_t x2 = IntAfterLabel(in);
        const std::int32_t y2 = IntAfterLabel(in);
        const std::string name = StringAfterLabel(in);
        const std::int32_t number = IntAfterLabel(in);
        const std::int32_t startInstance = IntAfterLabel(in);
        const std::int32_t endInstance = IntAfterLabel(in);
        const std::int32_t startPin = IntAfterLabel(in);
        const std::int32_t endPin = IntAfterLabel(in);

        Component* source = sheet.FindInstanceByNumber(startInstance);
        Component* dest = sheet.FindInstanceByNumber(endInstance);
        if (!source || !dest) {
            ReportError(kNotNearPin);
            continue;
        }
        Wire* wire = sheet.CreateWire(x1, y1, x2, y2, source, dest, name, number);
        if (!wire) continue;
        // The ends trade places when the stored start lies at an input pin.
        const bool swapped = wire->Source != source || wire->X1 != x1 || wire->Y1 != y1;
        const std::int32_t storedSourcePin = swapped ? endPin : startPin;
        const std::int32_t storedDestPin = swapped ? startPin : endPin;
        if (storedSourcePin != wire->SourcePin || storedDestPin != wire->DestPin)
            ReportError("Illegal input number");
        sheet.DrawWire(wire, wire->X1, wire->Y1, wire->X2, wire->Y2, colours::Silver);
        last = wire;
    }
    if (last) last->Dump();
    return true;
}

} // namespace tnw
