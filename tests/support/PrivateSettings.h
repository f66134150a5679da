#pragma once
// Qt settings of this process alone: a fresh folder for the user's and the system's
// configuration, made before the application object and removed at exit. The file dialogs keep
// their folder and history there (QtProject.conf), so a program that makes Qt objects neither
// reads nor writes the user's own, and no other program meets what it leaves.

#include "support/TempDir.h"

#include <cstdlib>

namespace tnw::test {

class PrivateSettings {
public:
    // Before any Qt object: Qt reads these locations once.
    PrivateSettings() {
        setenv("XDG_CONFIG_HOME", folder_.File("user").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", folder_.File("system").c_str(), 1);
    }

    // The folder of the user's settings.
    std::string UserFolder() const { return folder_.File("user"); }

private:
    TempDir folder_;
};

} // namespace tnw::test
