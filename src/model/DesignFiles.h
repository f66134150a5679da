#pragma once
// The file work of the main window's File commands, without any window: the loops that write
// and read every component's setup and data files, and the opening and saving of a whole
// design. Each kind writes and reads its side files through SideFileWriter and SideFileReader,
// so a loop knows whether every file was handled whatever the kind's own result says.

#include <string>

namespace tnw {

class SheetModel;
class Workspace;

// Every component of the sheet, in list order, with the names made from designFile; each
// message names the file and the instance. The write loops are false when a file could not be
// opened or written, and stop there; the read loops go on, and are false when a file could not
// be opened (for a setup file: neither the ".sup" nor the ".set" name). A number that does not
// convert throws ConversionError out of the read loops.
bool WriteSetupFiles(const std::string& designFile, SheetModel& sheet);
bool WriteDataFiles(const std::string& designFile, SheetModel& sheet);
bool ReadSetupFiles(const std::string& designFile, SheetModel& sheet);
bool ReadDataFiles(const std::string& designFile, SheetModel& sheet);

// The three steps of reading a design into a sheet, File Open's and a sub-design body's: the
// design file ("Could not read database file" when it cannot be read), then the setup and data
// files of every component. For a body, a design file one of whose own bodies failed is not
// read either, and the side files of a design file not read are left alone. A number that does
// not convert throws ConversionError, a device error std::ios_base::failure.
struct DesignRead {
    bool DesignFile = false;
    bool SideFiles = false;
};
DesignRead ReadDesign(const std::string& designFile, SheetModel& sheet, bool body);

// File Save's file work for one sheet: the design file, then the setup and data files, then
// the notes file when notes are given. True only when all of them were written, and only then
// are the designs marked saved. The save stops at the first file that fails, with its one
// message, and the files are put in place only when all were written: a failed save leaves
// every file as it was.
bool SaveDesign(SheetModel& sheet, const std::string& designFile,
                const std::string* notes = nullptr);

// The notes file of a design: the whole design file name with ".txt" appended.
std::string NotesFileName(const std::string& designFile);
// Writes the notes whole: their lines ("\n" apart) with CR LF ends, one after the last line.
// False when the file could not be written ("Cannot open notes file for write" when it could
// not be opened).
bool WriteNotesFile(const std::string& designFile, const std::string& notes);
// Reads the notes back whole: lines of any length, ended by LF or CR LF, the end of the last
// line not taken for one more, empty line. False, with notes empty, when there is no such file.
bool ReadNotesFile(const std::string& designFile, std::string& notes);

struct OpenedDesign {
    // The new sheet captioned with the file name; null only when none could be made.
    SheetModel* Sheet = nullptr;
    // The design file and every side file were read in full, and every sub-design's body.
    bool Complete = false;
    // An error was reported on the way (an instance not made, a wire refused): the sheet may
    // hold less than the file.
    bool ErrorsReported = false;
    // The file does not begin as a design and was refused: the sheet holds nothing of it and
    // has no design file.
    bool NotADesign = false;
};

// File Open's file work: the open directory becomes the design's directory, a new sheet
// captioned with the file name reads the design ("Could not read database file" when it
// cannot), then the setup and data files of that same sheet, whichever sheet became active
// while sub-designs were read; the wires are laid out and the designs count as saved. A number
// that does not convert abandons the reading there with its message; what was read stays.
// The sheet starts unmodified either way; it keeps the file as its design file only when the
// reading was complete and reported no error, so that a design read in part never silently
// replaces its file. A file refused as no design leaves the sheet the default design file name.
OpenedDesign OpenDesign(Workspace& workspace, const std::string& designFile);

} // namespace tnw
