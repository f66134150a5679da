#pragma once
// Setup files of the component kinds: label line and value line pairs.

#include "model/SideFiles.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tnw {

using SetupLines = std::vector<std::pair<std::string, std::string>>;

// What a setup file that cannot be opened, or written whole, reports, followed by the file and
// its instance (SideFileMessage). Most kinds keep these; a few name themselves, or leave a
// failed write to the writer's "Cannot write file" (Write null).
struct SetupMessages {
    const char* OpenForWrite = "Cannot open setup file for write";
    const char* Write = "Cannot open setup file for write";
    const char* OpenForRead = "Cannot open setup file for read";
};

// Writes each label and value on lines of their own. False, after its message, when the file
// cannot be opened or a write fails, so a failed save is never taken for a saved one.
// Without finalLineEnd the last value line ends the file with no line end after it.
bool WriteSetupLines(const std::string& fileName, const SetupLines& lines, bool finalLineEnd = true,
                     const SetupMessages& messages = {});

// Opens the file for reading, or reports "Cannot open setup file for read" (or the given
// message) and gives a closed reader.
SideFileReader OpenSetupForRead(const std::string& fileName,
                                const char* message = SetupMessages{}.OpenForRead);

// Whole-number fields in file order: each label with the member that holds its value.
using SetupIntFields = std::vector<std::pair<const char*, std::int32_t*>>;

// WriteSetupLines of the fields' labels and values.
bool WriteSetupInts(const std::string& fileName, const SetupIntFields& fields);

// Each field's value from the line after its label, in order. A file that cannot be opened is
// reported and leaves every field as it was; a value that is not a whole number throws
// ConversionError with the fields before it already read.
void ReadSetupInts(const std::string& fileName, const SetupIntFields& fields);

// A flag written as 1 or 0 and read as any whole number, non-zero being set.
struct SetupFlag {
    bool* Member;
};

// A double that holds a whole number (a count of rows): written as a decimal integer and read
// as one, or as a double text of a whole number within 32 bits such as 1e+06; a fraction is
// the integer conversion error.
struct SetupWhole {
    double* Member;
};

// Fields of any type in file order: whole numbers (FormatLong), doubles (FormatDouble, read
// back exactly), flags and one-line texts.
struct SetupField {
    const char* Label;
    std::variant<std::int32_t*, double*, SetupFlag, SetupWhole, std::string*> Member;
};
using SetupFields = std::vector<SetupField>;

// The fields' labels and values as setup lines.
SetupLines SetupFieldLines(const SetupFields& fields);

// WriteSetupLines of the fields' labels and values.
bool WriteSetupFields(const std::string& fileName, const SetupFields& fields,
                      bool finalLineEnd = true, const SetupMessages& messages = {});

// Each field's value from the line after its label, in order, from an open reader. A number
// that does not convert throws ConversionError with the fields before it already read.
void ReadSetupFields(std::istream& in, const SetupFields& fields);

// The same from the named file; one that cannot be opened is reported and leaves every field
// as it was (false).
bool ReadSetupFields(const std::string& fileName, const SetupFields& fields,
                     const SetupMessages& messages = {});

} // namespace tnw
