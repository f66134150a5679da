#pragma once
// The file-system steps by which a save puts its files in place: making a file of a short
// unique name beside another, renaming, removing. Every save goes through the steps in place,
// so that a test can refuse any one of them.

#include <string>

namespace tnw {

class FileSteps {
public:
    virtual ~FileSteps() = default;
    // Makes a new, empty file in the folder of file, under a short name (".tnw-" and six
    // letters or digits) that no file there had, with the permissions of any new file; its path,
    // or empty when none could be made. Its name fits whatever the length of the file's own.
    virtual std::string MakeUniqueBeside(const std::string& file);
    // Renames from to to, replacing a file there; false when refused.
    virtual bool Rename(const std::string& from, const std::string& to);
    // Removes a file; false when refused.
    virtual bool Remove(const std::string& file);
};

// The steps in place: the system's own unless SetFileSteps put others there.
FileSteps& CurrentFileSteps();
// Puts steps in place (null: the system's own); returns those in place before, null for the
// system's own.
FileSteps* SetFileSteps(FileSteps* steps);

} // namespace tnw
