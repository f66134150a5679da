#pragma once
// What the main window hands to the families' dialogs and the HDL windows when they are made:
// the workspace, the sheet windows, the editor modes, the printer, the start directory and the
// main window itself as the owner of tool windows.

#include "model/Workspace.h"

#include <functional>
#include <string>

class QPrinter;
class QWidget;

namespace tnw {

class EditorModes;
class SheetWindows;

struct ShellContext {
    Workspace& Designs;
    SheetWindows& Sheets;
    const EditorModes& Modes;
    // The printer of sheets, texts and models, made on first use.
    std::function<QPrinter*()> Printer;
    // The main window: tool windows open inside its work area.
    QWidget* ToolOwner = nullptr;

    // The working directory at start-up, kept whole; the model templates lie under it.
    std::string StartDirectory() const { return Designs.GetStartDirectory(); }
};

} // namespace tnw
