#pragma once
// The VHDL export of a sheet: fixed header lines, a port line per design input and output, a
// signal line per other wire, and per component the text of its model template with the
// placeholders Xnum, In1-In5 and Out1-Out5 put in. Text and colour roles, no window.

#include "hdl/StyledText.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tnw {

class Component;
class SheetModel;
class Wire;

// <start directory>/Vhdl/<component name>.vhd; empty for a name that can name no file there
// (empty, or holding '/' or '\').
std::string ModelTemplatePath(const std::string& startDirectory, const std::string& componentName);
// The template read whole; false when there is none: a missing file, a directory, a file that
// cannot be read.
bool ReadModelTemplate(const std::string& startDirectory, const std::string& componentName,
                       std::u16string& text);
// <start directory>/Vhdl, the folder of the model templates.
std::string ModelFolderPath(const std::string& startDirectory);
// One warning for the templates of the component names that could not be read: the folder
// when there is none, else each template once. Nothing for no names. False when the warning
// was answered Cancel.
bool WarnMissingModels(const std::string& startDirectory,
                       const std::vector<std::string>& componentNames);
// The text split at each LF or CR LF: a text that ends with a line end has an empty last line.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

class BuildVHDL {
public:
    explicit BuildVHDL(std::string startDirectory);

    // The sheet exported; its netlist supplies the components and wires. Not owned.
    void SetSheet(const SheetModel* sheet);
    // The whole text, lines ended by "\n", starting with an empty line and ending with
    // "end behavioral;" and its line end; nothing when the warning about missing templates was
    // answered Cancel.
    std::optional<StyledText> Build();

private:
    void WriteLine(std::u16string_view text);
    void WriteLines(std::initializer_list<std::u16string_view> lines);
    void WritePorts();
    void WriteSignals();
    // True when at least one component had a template; cancelled when the warning about the
    // missing ones was answered Cancel.
    bool WriteModels(bool& cancelled);

    std::string StartDirectory;
    const SheetModel* Sheet = nullptr;
    StyledText Text;
    std::vector<const Wire*> InputPorts;
    std::vector<const Wire*> OutputPorts;
};

} // namespace tnw
