#pragma once
// Setup files of the basic kinds: label line and value line pairs.

#include "model/SideFiles.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tnw {

using SetupLines = std::vector<std::pair<std::string, std::string>>;

// Writes each label and value on lines of their own. False, after "Cannot open setup file for
// write", when the file cannot be opened or a write fails, so a failed save is never taken
// for a saved one.
bool WriteSetupLines(const std::string& fileName, const SetupLines& lines);

// Opens the file for reading, or reports "Cannot open setup file for read" and gives a closed
// reader.
SideFileReader OpenSetupForRead(const std::string& fileName);

// Whole-number fields in file order: each label with the member that holds its value.
using SetupIntFields = std::vector<std::pair<const char*, std::int32_t*>>;

// WriteSetupLines of the fields' labels and values.
bool WriteSetupInts(const std::string& fileName, const SetupIntFields& fields);

// Each field's value from the line after its label, in order. A file that cannot be opened is
// reported and leaves every field as it was; a value that is not a whole number throws
// ConversionError with the fields before it already read.
void ReadSetupInts(const std::string& fileName, const SetupIntFields& fields);

} // namespace tnw
