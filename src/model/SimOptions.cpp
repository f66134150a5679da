/*
 * Derives the setup file name and builds the shared options on first use.
 */
#include "model/SimOptions.h"

namespace tnw {

void SimOptions::SetSetupFileName(const std::string& name) {
    // "a.dat" gives "a.sup"; "dat" gives just "sup".
    SetupFileName = (name.size() > 3 ? name.substr(0, name.size() - 3) : std::string()) + "sup";
}

SimOptions& SimulationOptions() {
    static SimOptions options;
    return options;
}

} // namespace tnw
