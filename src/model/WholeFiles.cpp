#include "model/WholeFiles.h"

#include "core/Report.h"
#include "model/FileSteps.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <streambuf>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tnw {

namespace {

// Opens a device for writing without waiting for a reader (a pipe with none is refused); the
// writes wait as usual.
int OpenDevice(const std::string& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::string FileMessage(const std::string& text, const std::string& file,
                        const std::string& owner) {
    std::string message = text + ": " + file;
    if (!owner.empty()) message += " (" + owner + ")";
    return message;
}

FileReplacement::~FileReplacement() {
    Discard();
}

std::string FileReplacement::Stage(const std::string& fileName, const std::string& named,
                                   const std::string& owner, bool* inPlace) {
    namespace fs = std::filesystem;
    if (inPlace) *inPlace = false;
    std::error_code ec;
    std::string file = fileName;
    fs::file_type type = fs::symlink_status(file, ec).type();
    if (type == fs::file_type::symlink) {
        // The link stays; the file it names is replaced.
        const fs::path target = fs::weakly_canonical(fileName, ec);
        if (ec) return {};
        file = target.string();
        type = fs::symlink_status(file, ec).type();
    }
    if (type == fs::file_type::regular) {
        // Only a file that could be written in place is replaced.
        const int fd = ::open(file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return {};
        ::close(fd);
    } else if (type != fs::file_type::not_found) {
        if (type == fs::file_type::directory || type == fs::file_type::none ||
            type == fs::file_type::unknown)
            return {};
        // A scratch file renamed over a device would put a plain file in its place.
        if (inPlace) *inPlace = true;
        return fileName;
    }
    const auto known = m_staged.find(file);
    if (known != m_staged.end()) return m_files[known->second].Scratch;
    std::string scratch = CurrentFileSteps().MakeUniqueBeside(file);
    if (scratch.empty()) return {};
    m_staged.emplace(file, m_files.size());
    Staged staged;
    staged.File = file;
    staged.Named = named.empty() ? fileName : named;
    staged.Owner = owner;
    staged.Scratch = scratch;
    m_files.push_back(std::move(staged));
    return scratch;
}

void FileReplacement::Discard() {
    for (const Staged& f : m_files)
        if (!f.Scratch.empty()) CurrentFileSteps().Remove(f.Scratch);
    m_files.clear();
    m_staged.clear();
}

bool FileReplacement::Prepare(Staged& f, std::optional<mode_t>& newMode) {
    struct stat old;
    if (::stat(f.File.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        f.Mode = old.st_mode & 07777;
    } else {
        if (!newMode) newMode = NewFileMode();
        f.Mode = *newMode;
    }
    return CurrentFileSteps().SetMode(f.Scratch, f.Mode);
}

bool FileReplacement::PutInPlace(Staged& f) {
    FileSteps& steps = CurrentFileSteps();
    struct stat old;
    if (::lstat(f.File.c_str(), &old) == 0) {
        // The old file keeps a second name while the new one takes its own, so the name is
        // never without a file; only where links cannot be made is it moved aside.
        switch (steps.LinkBeside(f.File, f.Aside)) {
        case FileSteps::Linked::Yes:
            f.Linked = true;
            break;
        case FileSteps::Linked::NoLinks: {
            // Taken over by the old file, so that no other file's name is ever taken.
            const std::string aside = steps.MakeUniqueBeside(f.File);
            if (aside.empty()) return false;
            if (!steps.Rename(f.File, aside)) {
                steps.Remove(aside);
                return false;
            }
            f.Aside = aside;
            break;
        }
        case FileSteps::Linked::Refused:
            return false;
        }
    }
    if (!steps.Rename(f.Scratch, f.File)) return false;
    f.Scratch.clear();
    f.Placed = true;
    return true;
}

void FileReplacement::PutBack(std::size_t count) {
    FileSteps& steps = CurrentFileSteps();
    for (std::size_t i = count; i-- > 0;) {
        Staged& f = m_files[i];
        if (!f.Aside.empty() && f.Linked && !f.Placed) {
            // The name still holds the old file: only its second name goes.
            steps.Remove(f.Aside);
            f.Aside.clear();
            continue;
        }
        bool back = true;
        if (!f.Aside.empty())
            back = steps.Rename(f.Aside, f.File); // over the new file, or into its empty place
        else if (f.Placed)
            back = steps.Remove(f.File);
        if (back) {
            f.Aside.clear();
            continue;
        }
        // The old bytes stay where the user can find them.
        std::string message = FileMessage("Cannot restore file", f.Named, f.Owner);
        if (!f.Aside.empty()) message += "; its old content is in " + f.Aside;
        ReportError(message);
    }
    std::size_t unsynced = 0;
    if (count > 0) SyncFolders(unsynced);
}

bool FileReplacement::SyncFolders(std::size_t& failed) {
    std::vector<std::string> synced;
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        const std::string folder = FolderOf(m_files[i].File);
        bool seen = false;
        for (const std::string& s : synced)
            seen = seen || s == folder;
        if (seen) continue;
        if (!CurrentFileSteps().SyncFolder(folder)) {
            failed = i;
            return false;
        }
        synced.push_back(folder);
    }
    return true;
}

bool FileReplacement::Commit(const std::function<void(const Failure&)>& failed) {
    const auto fail = [&](std::size_t i, std::size_t putBack) {
        if (failed) failed({m_files[i].Named, m_files[i].Owner});
        PutBack(putBack);
        Discard();
        return false;
    };
    // The bytes are on the disk before any name leads to them.
    std::vector<std::string> scratch;
    for (const Staged& f : m_files)
        scratch.push_back(f.Scratch);
    if (!m_files.empty() && !CurrentFileSteps().SyncFiles(scratch)) return fail(0, 0);
    std::optional<mode_t> newMode;
    for (std::size_t i = 0; i < m_files.size(); ++i)
        if (!Prepare(m_files[i], newMode)) return fail(i, 0);
    for (std::size_t i = 0; i < m_files.size(); ++i)
        if (!PutInPlace(m_files[i])) return fail(i, i + 1);
    // The new names are on the disk before the old files lose their second ones.
    std::size_t unsynced = 0;
    if (!SyncFolders(unsynced)) return fail(unsynced, m_files.size());
    // Every file is in place: the save is done, whether or not an old file can be removed.
    for (const Staged& f : m_files)
        if (!f.Aside.empty()) CurrentFileSteps().Remove(f.Aside);
    m_files.clear();
    m_staged.clear();
    return true;
}

// The bytes of a WholeFileWriter, straight to its file with every write checked.
class WholeFileWriter::Output : public std::streambuf {
public:
    explicit Output(int fd) : m_fd(fd) { setp(m_buffer, m_buffer + sizeof m_buffer); }
    ~Output() override {
        if (m_fd >= 0) ::close(m_fd);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    bool Close() {
        bool written = Drain();
        written = ::close(m_fd) == 0 && written;
        m_fd = -1;
        return written;
    }

protected:
    int_type overflow(int_type c) override {
        if (!Drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain() {
        const char* at = pbase();
        std::size_t left = std::size_t(pptr() - pbase());
        while (!m_failed && left > 0) {
            const ssize_t n = ::write(m_fd, at, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                m_failed = true;
                break;
            }
            at += n;
            left -= std::size_t(n);
        }
        setp(m_buffer, m_buffer + sizeof m_buffer);
        return !m_failed;
    }

    int m_fd;
    bool m_failed = false;
    char m_buffer[1 << 16];
};

WholeFileWriter::WholeFileWriter(const std::string& fileName) : m_stream(nullptr) {
    bool inPlace = false;
    const std::string target = m_files.Stage(fileName, {}, {}, &inPlace);
    if (target.empty()) return;
    const int fd = inPlace ? OpenDevice(target)
                           : ::open(target.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    m_out = std::make_unique<Output>(fd);
    m_stream.rdbuf(m_out.get());
}

WholeFileWriter::~WholeFileWriter() = default;

bool WholeFileWriter::IsOpen() const {
    return m_out != nullptr;
}

std::ostream& WholeFileWriter::Stream() {
    return m_stream;
}

bool WholeFileWriter::Commit() {
    if (!m_out) return false;
    m_stream.flush();
    bool written = !m_stream.fail();
    written = m_out->Close() && written;
    m_stream.rdbuf(nullptr);
    m_out.reset();
    return written && m_files.Commit();
}

bool WriteFileWhole(const std::string& fileName, std::string_view bytes) {
    WholeFileWriter file(fileName);
    if (!file.IsOpen()) return false;
    file.Stream().write(bytes.data(), std::streamsize(bytes.size()));
    return file.Commit();
}

} // namespace tnw
