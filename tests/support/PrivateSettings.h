#pragma once
// Qt settings of this process alone: a fresh folder for the user's and the system's
// configuration, made before the application object and removed at exit. The file dialogs keep
// their folder and history there (QtProject.conf), so a program that makes Qt objects neither
// reads nor writes the user's own, and no other program meets what it leaves. A child process
// of such a program (a death test runs it again) takes its parent's folder rather than making
// one: it may end without removing anything.

#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace tnw::test {

class PrivateSettings {
public:
    // Before any Qt object: Qt reads these locations once.
    PrivateSettings() {
        const char* parents = std::getenv(kFolderVariable);
        std::error_code ec;
        if (parents && std::filesystem::is_directory(parents, ec)) {
            path_ = parents;
        } else {
            folder_.emplace();
            path_ = folder_->Path();
            setenv(kFolderVariable, path_.c_str(), 1);
        }
        setenv("XDG_CONFIG_HOME", UserFolder().c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (path_ + "/system").c_str(), 1);
    }

    // The folder of the user's settings.
    std::string UserFolder() const { return path_ + "/user"; }
    // True when this process made the folder, and so removes it.
    bool Owned() const { return folder_.has_value(); }

private:
    static constexpr const char* kFolderVariable = "TNW_TEST_PRIVATE_SETTINGS";
    std::optional<TempDir> folder_;
    std::string path_;
};

} // namespace tnw::test
