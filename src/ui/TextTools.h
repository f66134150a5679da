#pragma once
// What the main window's Tools > Text Edit and Export > VHDL commands and its exit question need
// of the text editor and the VHDL export, which are made elsewhere and set these at start-up.
// Unset, the commands do nothing and no text counts as unsaved.

#include <functional>

namespace tnw {

class SheetModel;

struct TextToolHooks {
    // Shows the text editor, not modally.
    std::function<void()> ShowTextEditor;
    // Exports the sheet into the text editor and shows it.
    std::function<void(const SheetModel& sheet)> ExportVHDL;
    // The editor holds text changed since it was last opened, exported or saved.
    std::function<bool()> HasUnsavedText;
};

// Returns the previous hooks.
TextToolHooks SetTextToolHooks(TextToolHooks hooks);
const TextToolHooks& TextTools();

} // namespace tnw
