#pragma once
// The one way the program replaces a file: the new bytes go to a scratch file beside it that
// only its owner may read, are synced to the disk, and take the file's name (and its
// permissions) in one rename, while the old file keeps a second name until every file of the
// same save is in place. At every moment the name holds the old bytes or the new ones whole.
// A device is written as it is. Every step goes through FileSteps.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <sys/types.h>

namespace tnw {

// A message about a file of a replacement: the text, the file, and its instance when it has
// one ("Cannot write file: d.X1.dat (X1)").
std::string FileMessage(const std::string& text, const std::string& file,
                        const std::string& owner);

// The files of one save, put in place together or not at all.
class FileReplacement {
public:
    FileReplacement() = default;
    // Scratch files not put in place go.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Where the new bytes of fileName are to be written, named in messages as `named` of the
    // instance `owner`. A plain file that could be written in place, or a name not there yet,
    // gets a scratch file (one per file, however often asked); for a link, the file it names
    // does. Anything but a plain file or a folder (a device) is written in place: its own
    // name comes back and `inPlace` is set. Empty when the file is refused (a read-only file,
    // a folder, no scratch file could be made).
    std::string Stage(const std::string& fileName, const std::string& named = {},
                      const std::string& owner = {}, bool* inPlace = nullptr);

    struct Failure {
        std::string Named;
        std::string Owner;
    };
    // Puts every staged file in place, or none: each scratch file is synced and given the old
    // file's permissions (a new file's where there was none), the old file keeps a second name,
    // the scratch file is renamed over the name, and the folders are synced. At the first step
    // refused, `failed` is told the file, every file goes back as it was, and false. The old
    // files' second names go once every file is in place; scratch files go either way. A file
    // that cannot be put back is told ("Cannot restore file"), with where its old bytes are.
    bool Commit(const std::function<void(const Failure&)>& failed = nullptr);

private:
    struct Staged {
        std::string File;    // the file replaced (for a link, the file it names)
        std::string Named;   // the file as the writer was given it, for messages
        std::string Owner;   // the instance whose file it is; empty for none
        std::string Scratch; // the new bytes, until they are in place
        std::string Aside;   // a second name of the old file while it is kept
        mode_t Mode = 0;     // the permissions it takes
        bool Linked = false; // Aside is a link: the old file still has its name too
        bool Placed = false;
    };
    bool Prepare(Staged& f, std::optional<mode_t>& newMode);
    bool PutInPlace(Staged& f);
    void PutBack(std::size_t count);
    bool SyncFolders(std::size_t& failed);
    void Discard();
    std::vector<Staged> m_files;
    std::unordered_map<std::string, std::size_t> m_staged; // file to its place in m_files
};

// One file written whole or not at all through a FileReplacement: Stream() takes the bytes
// (every write checked), Commit() puts them in place.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const std::string& fileName);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // False when the file is refused; the stream then takes nothing.
    bool IsOpen() const;
    std::ostream& Stream();
    // Flushes and closes the scratch file (or the device), then puts it in place; false, the
    // old file as it was, when any write, flush, close or step failed.
    bool Commit();

private:
    class Output;
    FileReplacement m_files;
    std::unique_ptr<Output> m_out;
    std::ostream m_stream;
};

// Writes bytes to the file whole or not at all, as WholeFileWriter does.
bool WriteFileWhole(const std::string& fileName, std::string_view bytes);

} // namespace tnw
