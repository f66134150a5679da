/*
 * Writes a sheet as one VHDL text, top to bottom, into the member Text. Build writes the fixed
 * lines and calls WritePorts, WriteSignals and WriteModels in that order, since the signals are
 * the wires whose names are not in the port lists that WritePorts fills. WriteModels reads a
 * template per component, puts in the instance and wire names line by line, and gathers the names
 * without a template for one warning at the end. A null sheet or netlist gives just the fixed
 * lines. Cancel on the warning drops the whole text.
 */
#include "hdl/BuildVHDL.h"

#include "core/Report.h"
#include "core/TextCodec.h"
#include "hdl/FormatVHDL.h"
#include "model/Component.h"
#include "model/NetList.h"
#include "model/Sheet.h"
#include "model/SideFiles.h"
#include "model/Wire.h"

#include <filesystem>
#include <iterator>
#include <system_error>
#include <unordered_set>

namespace tnw {

namespace {

constexpr std::u16string_view kDashes = u"----------------------------------------";

std::u16string Name(const std::string& bytes) {
    return DecodeText(bytes);
}

// The wire on input pin n (from 0); null without one.
const Wire* InWire(const Component& c, int n) {
    return c.HasInPin(n) ? c.GetInWire(n) : nullptr;
}

// The first wire of output pin n (from 0); null without one.
const Wire* FirstOutWire(const Component& c, int n) {
    return c.HasOutPin(n) && c.GetOutWireCount(n) > 0 ? c.GetOutWire(n, 1) : nullptr;
}

// Xnum, and In1-In5 and Out1-Out5 for the pins that exist and have a wire.
std::vector<Placeholder> PlaceholdersOf(const Component& c) {
    // Pin n fills the key numbered n + 1, so input pin 0 is In1. A pin without a wire adds no
    // entry, and its key then stays in the output as the template spells it.
    std::vector<Placeholder> placeholders{{u"Xnum", Name(c.InstanceName), TextRole::InstanceName}};
    for (int n = 0; n < 5; ++n) {
        const char16_t digit = char16_t(u'1' + n);
        if (const Wire* w = InWire(c, n))
            placeholders.push_back(
                {std::u16string(u"In") + digit, Name(w->GetName()), TextRole::WireName});
        if (const Wire* w = FirstOutWire(c, n))
            placeholders.push_back(
                {std::u16string(u"Out") + digit, Name(w->GetName()), TextRole::WireName});
    }
    return placeholders;
}

} // namespace

std::string ModelFolderPath(const std::string& startDirectory) {
    return (std::filesystem::path(startDirectory) / "Vhdl").string();
}

std::string ModelTemplatePath(const std::string& startDirectory, const std::string& componentName) {
    // A separator would lead out of the model folder. ReadModelTemplate takes the empty path as no
    // template.
    if (componentName.empty() || componentName.find_first_of("/\\") != std::string::npos) return {};
    return (std::filesystem::path(ModelFolderPath(startDirectory)) / (componentName + ".vhd"))
        .string();
}

bool WarnMissingModels(const std::string& startDirectory,
                       const std::vector<std::string>& componentNames) {
    if (componentNames.empty()) return true;
    const std::string folder = ModelFolderPath(startDirectory);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return ReportWarning("Warning", "VHDL model folder not found: " + folder);
    std::vector<std::string> files;
    // The set drops repeats while files keeps the order of first use: Add, Mul, Add lists Add.vhd,
    // Mul.vhd.
    std::unordered_set<std::string> seen;
    for (const std::string& name : componentNames)
        if (seen.insert(name).second) files.push_back(name + ".vhd");
    std::string text = files.size() == 1 ? "VHDL model template not found in "
                                         : "VHDL model templates not found in ";
    text += folder + ": ";
    for (std::size_t i = 0; i < files.size(); ++i)
        text += (i ? ", " : "") + files[i];
    return ReportWarning("Warning", text);
}

bool ReadModelTemplate(const std::string& startDirectory, const std::string& componentName,
                       std::u16string& text) {
    // Cleared before the first way out, so a failed read does not leave the previous component's
    // template in a reused string.
    text.clear();
    const std::string path = ModelTemplatePath(startDirectory, componentName);
    if (path.empty()) return false;
    SideFileReader file(path);
    if (!file) return false;
    const std::string bytes{std::istreambuf_iterator<char>(file.Stream()),
                            std::istreambuf_iterator<char>()};
    if (file.Stream().bad()) return false;
    text = DecodeText(bytes);
    return true;
}

// The views point into the given text, which must outlive them. The text a, CR LF, b, LF gives the
// lines a, b and an empty one.
std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find(u'\n'); at != std::u16string_view::npos;
         at = text.find(u'\n', from)) {
        // A CR just before the LF is dropped with it; at > from keeps the look back from going
        // before the start of this line.
        const std::size_t end = at > from && text[at - 1] == u'\r' ? at - 1 : at;
        lines.push_back(text.substr(from, end - from));
        from = at + 1;
    }
    lines.push_back(text.substr(from));
    return lines;
}

BuildVHDL::BuildVHDL(std::string startDirectory) : StartDirectory(std::move(startDirectory)) {}

void BuildVHDL::SetSheet(const SheetModel* sheet) {
    Sheet = sheet;
}

std::optional<StyledText> BuildVHDL::Build() {
    // Starts afresh, because an earlier call moved Text out or left a cancelled export in it.
    Text = StyledText();
    InputPorts.clear();
    OutputPorts.clear();
    WriteLines({u"", u"--Created by Tarnwright--", u"library IEEE;",
                u"use IEEE.std_logic_1164.all;", u"use IEEE.std_logic_arith.all;", u"", kDashes,
                u"entity first is", u"port("});
    WritePorts();
    WriteLines({u"); end first;", kDashes, u"architecture behavioral of first is", u""});
    WriteSignals();
    WriteLines({u"", u"begin", u"", kDashes});
    bool cancelled = false;
    const bool anyModel = WriteModels(cancelled);
    if (cancelled) return std::nullopt;
    WriteLine(kDashes);
    WriteLine(u"end behavioral;");
    // Matching case, because the port and signal lines hold wire names as plain text: the other
    // variant would rewrite the letters of names that spell a keyword, and would clear the roles
    // of the inserted names.
    if (anyModel) FormatVHDL::ColourKeywordsMatchingCase(Text);
    return std::move(Text);
}

void BuildVHDL::WriteLine(std::u16string_view text) {
    Text.Append(text);
    Text.Append(u"\n");
}

void BuildVHDL::WriteLines(std::initializer_list<std::u16string_view> lines) {
    for (std::u16string_view line : lines)
        WriteLine(line);
}

void BuildVHDL::WritePorts() {
    if (!Sheet || !Sheet->Nets) return;
    for (const Component* c : Sheet->Nets->Components) {
        if (!c) continue;
        // A port without its wire has no name to give: it gets no line.
        if (c->ModelName == "Input") {
            if (const Wire* w = FirstOutWire(*c, 0)) InputPorts.push_back(w);
        } else if (c->ModelName == "Output") {
            if (const Wire* w = InWire(*c, 0)) OutputPorts.push_back(w);
        }
    }
    // Counted beforehand because the last port line takes no semicolon and may come from either
    // list: input b and output q give "b : in integer;" and "q : out integer".
    const std::size_t total = InputPorts.size() + OutputPorts.size();
    std::size_t written = 0;
    const auto port = [&](const Wire* w, std::u16string_view direction) {
        const bool last = ++written == total;
        WriteLine(u"\t" + Name(w->GetName()) + u" : " + std::u16string(direction) +
                  (last ? u" integer" : u" integer;"));
    };
    for (const Wire* w : InputPorts)
        port(w, u"in");
    for (const Wire* w : OutputPorts)
        port(w, u"out");
}

void BuildVHDL::WriteSignals() {
    if (!Sheet || !Sheet->Nets) return;
    // Compares names, not pointers, so a second wire with a port's name gets no signal line
    // either.
    const auto isPort = [this](const std::string& name) {
        for (const auto* ports : {&InputPorts, &OutputPorts})
            for (const Wire* w : *ports)
                if (w->GetName() == name) return true;
        return false;
    };
    for (const Wire* w : Sheet->Nets->Wires)
        if (w && !isPort(w->GetName())) WriteLine(u"signal " + Name(w->GetName()) + u" : integer;");
}

bool BuildVHDL::WriteModels(bool& cancelled) {
    if (!Sheet || !Sheet->Nets) return false;
    bool any = false;
    // Refilled for each component; the lines split from it below are views that last until the
    // next read.
    std::u16string model;
    std::vector<std::string> missing;
    for (const Component* c : Sheet->Nets->Components) {
        if (!c) continue;
        // Input and Output components are looked up like the rest, by ComponentName rather than
        // the ModelName that WritePorts tests.
        if (!ReadModelTemplate(StartDirectory, c->ComponentName, model)) {
            missing.push_back(c->ComponentName);
            continue;
        }
        any = true;
        WriteLine(kDashes);
        const std::vector<Placeholder> placeholders = PlaceholdersOf(*c);
        // A template that ends with a line end adds an empty line here, and its CR LF ends come
        // out as LF.
        for (std::u16string_view line : SplitLines(model)) {
            Text.Append(SubstitutePlaceholders(line, placeholders));
            Text.Append(u"\n");
        }
    }
    // Once for the whole export.
    cancelled = !WarnMissingModels(StartDirectory, missing);
    return any;
}

} // namespace tnw
