#pragma once
// The file-system steps by which a file is replaced: making a file of a short unique name
// beside another, linking, syncing, setting a mode, renaming, removing. Every replacement goes
// through the steps in place, so that a test can refuse any one of them.

#include <string>
#include <vector>
#include <sys/types.h>

namespace tnw {

class FileSteps {
public:
    virtual ~FileSteps() = default;
    // Makes a new, empty file in the folder of file, under a short name (".tnw-" and six
    // letters or digits) that no file there had, readable and writable by its owner alone; its
    // path, or empty when none could be made. Its name fits whatever the length of the file's.
    virtual std::string MakeUniqueBeside(const std::string& file);
    enum class Linked { Yes, NoLinks, Refused };
    // Gives file a second name of that kind in its folder (`link`). NoLinks where its file
    // system has no links of that kind.
    virtual Linked LinkBeside(const std::string& file, std::string& link);
    // Asks the system to put the files' bytes on the disk; false when it cannot. Many files
    // are synced with their whole file system at once: each on its own waits for the disk.
    virtual bool SyncFiles(const std::vector<std::string>& files);
    // The same for a folder's names.
    virtual bool SyncFolder(const std::string& folder);
    // Sets the file's permissions; false when refused.
    virtual bool SetMode(const std::string& file, mode_t mode);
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

// The folder a file is in, as a path the system takes ("." for a bare name).
std::string FolderOf(const std::string& file);

// The permissions a new file gets: read and write for all, less the process's umask.
mode_t NewFileMode();

} // namespace tnw
