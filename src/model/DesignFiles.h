#pragma once
// The file work of the main window's File commands, without any window: the loops that write
// and read every component's setup and data files, and the opening and saving of a whole
// design. Each kind writes and reads its side files through SideFileWriter and SideFileReader,
// so a loop knows whether every file was handled whatever the kind's own result says.

#include <string>

namespace tnw {

class SheetModel;
class Workspace;

// Every component of the sheet, in list order, with the names made from designFile. The write
// loops are false when a file could not be opened or written; the read loops when a file could
// not be opened (for a setup file: neither the ".sup" nor the ".set" name). A number that does
// not convert throws ConversionError out of the read loops.
bool WriteSetupFiles(const std::string& designFile, SheetModel& sheet);
bool WriteDataFiles(const std::string& designFile, SheetModel& sheet);
bool ReadSetupFiles(const std::string& designFile, SheetModel& sheet);
bool ReadDataFiles(const std::string& designFile, SheetModel& sheet);

// File Save's file work for one sheet: the design file, then the setup and data files. True
// only when all of them were written; the caller marks the designs saved only then.
bool SaveDesign(SheetModel& sheet, const std::string& designFile);

struct OpenedDesign {
    // The new sheet captioned with the file name; null only when none could be made.
    SheetModel* Sheet = nullptr;
    // The design file and every side file were read in full.
    bool Complete = false;
};

// File Open's file work: the open directory becomes the design's directory, a new sheet
// captioned with the file name reads the design ("Could not read database file" when it
// cannot), then the setup and data files of that same sheet, whichever sheet became active
// while sub-designs were read; the wires are laid out and the designs count as saved. A number
// that does not convert abandons the reading there with its message; what was read stays.
OpenedDesign OpenDesign(Workspace& workspace, const std::string& designFile);

} // namespace tnw
