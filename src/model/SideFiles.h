#pragma once
// Per-instance side files: their names, and the one writer and reader through which every kind
// opens them. The writer and reader note each failed open or write, whatever the kind's own
// result says, so that the loops over a sheet can tell whether all files were handled.

#include "model/WholeFiles.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace tnw {

// The design file name with the first ".tnw" of its file-name part removed (directories are
// left alone); the whole name when that part holds none.
std::string SideFileBase(const std::string& designFile);
// base + "." + instance + ".sup" / ".set" / ".dat".
std::string SetupFileName(const std::string& designFile, const std::string& instanceName);
std::string AltSetupFileName(const std::string& designFile, const std::string& instanceName);
std::string DataFileName(const std::string& designFile, const std::string& instanceName);

// The file-name part of a path: what follows its last slash or backslash.
std::string FileNamePart(const std::string& path);
// The directory part of a path (without its last separator); empty when there is none.
std::string DirectoryOf(const std::string& path);
// A stored body file name taken into dir: its part after the last slash or backslash, joined to
// dir with "/" (the part alone when dir is empty).
std::string JoinBodyPath(const std::string& dir, const std::string& storedName);

// The instance whose side files are read or written while it lives: their messages name it.
class SideFileOwner {
public:
    explicit SideFileOwner(const std::string& instanceName);
    ~SideFileOwner();
    SideFileOwner(const SideFileOwner&) = delete;
    SideFileOwner& operator=(const SideFileOwner&) = delete;

private:
    const std::string* m_previous;
};

// A message about a file: the text, the file as it was opened, and the instance of the
// SideFileOwner in place ("Cannot open data file for read: d.X1.dat (X1)"), the file alone
// when no instance owns it.
std::string SideFileMessage(const std::string& text, const std::string& fileName);

// Writes one side file (or design file): created or truncated, binary, C locale. A failed open
// is noted silently (the caller shows its own message); a failed write is noted and reported
// when the file is closed. While a SideFileStaging lives, a plain file, or one not there yet,
// is written to a scratch file beside it instead (for a link, beside the file it names).
class SideFileWriter {
public:
    explicit SideFileWriter(const std::string& fileName);
    ~SideFileWriter();
    SideFileWriter(const SideFileWriter&) = delete;
    SideFileWriter& operator=(const SideFileWriter&) = delete;

    bool IsOpen() const { return m_open; }
    explicit operator bool() const { return m_open; }
    std::ostream& Stream() { return m_out; }
    template <typename T> SideFileWriter& operator<<(const T& value) {
        m_out << value;
        return *this;
    }
    // Flushes and closes; false (and reported as failureMessage, else "Cannot write file", with
    // the file and its instance) when anything failed to be written.
    bool Close(const char* failureMessage = nullptr);

private:
    std::string m_name;
    std::ofstream m_out;
    bool m_open = false;
    bool m_closed = false;
    bool m_written = true;
};

// Reads one side file (or design file), binary; only a plain file opens. A failed open is
// noted silently.
class SideFileReader {
public:
    explicit SideFileReader(const std::string& fileName);
    bool IsOpen() const { return m_open; }
    explicit operator bool() const { return m_open; }
    std::istream& Stream() { return m_in; }
    operator std::istream&() { return m_in; }

private:
    std::ifstream m_in;
    bool m_open = false;
};

// The files of one save, put in place together: while it lives, the writers write scratch
// files beside the files they stand for (see FileReplacement), and Commit puts them in place.
// A file that could not be written in place (read-only) is refused as it would be without
// staging; a link is followed, and the file it names replaced; anything else but a plain file
// (a device) is written in place.
class SideFileStaging {
public:
    SideFileStaging();
    ~SideFileStaging();
    SideFileStaging(const SideFileStaging&) = delete;
    SideFileStaging& operator=(const SideFileStaging&) = delete;

    // Puts every file in place, or none; at the first step refused every file goes back as it
    // was, with one message ("Cannot write file", naming the file and its instance), and false.
    bool Commit();

private:
    friend class SideFileWriter;
    FileReplacement m_files;
    SideFileStaging* m_previous;
};

// True when a side file failed to open or to be written while the object lived.
class SideFileCheck {
public:
    SideFileCheck() : m_start(s_failures) {}
    bool Failed() const { return s_failures != m_start; }
    static void NoteFailure() { ++s_failures; }

private:
    std::uint64_t m_start;
    static inline std::uint64_t s_failures = 0;
};

} // namespace tnw
