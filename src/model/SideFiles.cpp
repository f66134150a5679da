/*
 * Builds the names of the files that lie beside a design and opens them for writing and reading.
 * An owner name and a staging area each sit in a thread-local pointer while their scope object
 * lives, so writers and messages pick them up without being passed them. Under a staging a writer
 * fills the target that Stage returns until Commit is called; otherwise it writes the named file
 * directly.
 */
#include "model/SideFiles.h"

#include "core/Report.h"

#include <filesystem>
#include <locale>
#include <system_error>

namespace tnw {

namespace {

// Index of the first character of the file-name part.
std::size_t NamePartStart(const std::string& path) {
    const std::size_t sep = path.find_last_of("/\\");
    return sep == std::string::npos ? 0 : sep + 1;
}

} // namespace

// Only the file-name part is searched, so "d.tnw/a.tnw" gives "d.tnw/a"; a name without the
// extension comes back unchanged.
std::string SideFileBase(const std::string& designFile) {
    const std::size_t start = NamePartStart(designFile);
    const std::size_t at = designFile.find(".tnw", start);
    if (at == std::string::npos) return designFile;
    return designFile.substr(0, at) + designFile.substr(at + 4);
}

namespace {

// An instance name read from a hand-edited design could hold path separators; a side file must
// still land beside its design, never elsewhere on the disk.
std::string SideFileName(const std::string& designFile, const std::string& instanceName,
                         const char* extension) {
    std::string part = instanceName;
    for (char& c : part)
        if (c == '/' || c == '\\' || c == '\0') c = '_';
    // For design "d/a.tnw", instance "X1" and ".sup" this gives "d/a.X1.sup".
    return SideFileBase(designFile) + "." + part + extension;
}

} // namespace

std::string SetupFileName(const std::string& designFile, const std::string& instanceName) {
    return SideFileName(designFile, instanceName, ".sup");
}

std::string AltSetupFileName(const std::string& designFile, const std::string& instanceName) {
    return SideFileName(designFile, instanceName, ".set");
}

std::string DataFileName(const std::string& designFile, const std::string& instanceName) {
    return SideFileName(designFile, instanceName, ".dat");
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t start = NamePartStart(path);
    if (start == 0) return {};
    // The root keeps its separator.
    return path.substr(0, start == 1 ? 1 : start - 1);
}

std::string FileNamePart(const std::string& path) {
    return path.substr(NamePartStart(path));
}

// The stored directory is dropped: "old/b.tnw" with dir "d" gives "d/b.tnw".
std::string JoinBodyPath(const std::string& dir, const std::string& storedName) {
    const std::string name = FileNamePart(storedName);
    if (dir.empty()) return name;
    if (dir.back() == '/' || dir.back() == '\\') return dir + name;
    return dir + "/" + name;
}

namespace {

thread_local const std::string* t_owner = nullptr;
thread_local SideFileStaging* t_staging = nullptr;

} // namespace

// Keeps the address, not a copy, so the string must outlive this object. Scopes nest, and each
// must end in reverse order for the restored pointer to be right.
SideFileOwner::SideFileOwner(const std::string& instanceName) : m_previous(t_owner) {
    t_owner = &instanceName;
}

SideFileOwner::~SideFileOwner() {
    t_owner = m_previous;
}

std::string SideFileMessage(const std::string& text, const std::string& fileName) {
    std::string message = text + ": " + fileName;
    if (t_owner) message += " (" + *t_owner + ")";
    return message;
}

SideFileStaging::SideFileStaging() : m_previous(t_staging) {
    t_staging = this;
}

SideFileStaging::~SideFileStaging() {
    t_staging = m_previous;
}

bool SideFileStaging::Commit() {
    // The owner comes from the failure record, as stored by Stage, because the owner's scope may
    // have ended by now.
    return m_files.Commit([](const FileReplacement::Failure& failed) {
        SideFileCheck::NoteFailure();
        ReportError(FileMessage("Cannot write file", failed.Named, failed.Owner));
    });
}

SideFileWriter::SideFileWriter(const std::string& fileName) : m_name(fileName) {
    // The classic locale keeps numbers free of the global locale's decimal comma and digit
    // grouping.
    m_out.imbue(std::locale::classic());
    std::string target = fileName;
    if (t_staging)
        target = t_staging->m_files.Stage(fileName, {}, t_owner ? *t_owner : std::string());
    // An empty target leaves the stream closed, which counts below as a failed open.
    if (!target.empty()) m_out.open(target, std::ios::binary | std::ios::trunc);
    m_open = m_out.is_open();
    if (!m_open) {
        // Already closed, so Close and the destructor return without reporting; a failed open is
        // only noted.
        m_closed = true;
        m_written = false;
        SideFileCheck::NoteFailure();
    }
}

SideFileWriter::~SideFileWriter() {
    Close();
}

bool SideFileWriter::Close(const char* failureMessage) {
    // A repeated call, such as the destructor's, returns the first outcome and reports nothing
    // twice.
    if (m_closed) return m_written;
    m_closed = true;
    // Buffered data may fail only when flushed or closed, so the state is tested after both.
    m_out.flush();
    m_written = !m_out.fail();
    m_out.close();
    m_written = m_written && !m_out.fail();
    if (!m_written) {
        SideFileCheck::NoteFailure();
        ReportError(SideFileMessage(failureMessage ? failureMessage : "Cannot write file", m_name));
    }
    return m_written;
}

SideFileReader::SideFileReader(const std::string& fileName) {
    // Only plain files: a directory fails its reads, a pipe or a device may never end.
    std::error_code ec;
    // With the error code a failed status query yields false instead of throwing.
    if (std::filesystem::is_regular_file(fileName, ec)) m_in.open(fileName, std::ios::binary);
    m_open = m_in.is_open();
    if (!m_open) SideFileCheck::NoteFailure();
}

} // namespace tnw
