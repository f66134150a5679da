#pragma once
// Setup files of the basic kinds: label line and value line pairs.

#include "model/SideFiles.h"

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

} // namespace tnw
