#include "model/SideFiles.h"

#include "core/Report.h"
#include "model/FileSteps.h"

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

std::string JoinBodyPath(const std::string& dir, const std::string& storedName) {
    const std::string name = FileNamePart(storedName);
    if (dir.empty()) return name;
    if (dir.back() == '/' || dir.back() == '\\') return dir + name;
    return dir + "/" + name;
}

namespace {

thread_local const std::string* t_owner = nullptr;
thread_local SideFileStaging* t_staging = nullptr;

// A message about a staged file: the file as its writer named it, and its instance.
std::string StagedMessage(const std::string& text, const std::string& file,
                          const std::string& owner) {
    std::string message = text + ": " + file;
    if (!owner.empty()) message += " (" + owner + ")";
    return message;
}

} // namespace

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
    Discard();
}

std::string SideFileStaging::ScratchFor(const std::string& file, const std::string& named) {
    for (const Staged& f : m_files)
        if (f.File == file) return f.Scratch;
    std::string scratch = CurrentFileSteps().MakeUniqueBeside(file);
    if (!scratch.empty()) {
        Staged staged;
        staged.File = file;
        staged.Named = named;
        staged.Owner = t_owner ? *t_owner : std::string();
        staged.Scratch = scratch;
        m_files.push_back(std::move(staged));
    }
    return scratch;
}

void SideFileStaging::Discard() {
    for (const Staged& f : m_files)
        if (!f.Scratch.empty()) CurrentFileSteps().Remove(f.Scratch);
    m_files.clear();
}

bool SideFileStaging::PutInPlace(Staged& f) {
    namespace fs = std::filesystem;
    FileSteps& steps = CurrentFileSteps();
    std::error_code ec;
    const fs::file_status old = fs::symlink_status(f.File, ec);
    if (fs::exists(old)) {
        // The file keeps the permissions it had.
        if (fs::is_regular_file(old)) fs::permissions(f.Scratch, old.permissions(), ec);
        // Taken over by the old file, so that no other file's name is ever taken.
        const std::string aside = steps.MakeUniqueBeside(f.File);
        if (aside.empty()) return false;
        if (!steps.Rename(f.File, aside)) {
            steps.Remove(aside);
            return false;
        }
        f.Aside = aside;
    }
    if (!steps.Rename(f.Scratch, f.File)) return false;
    f.Scratch.clear();
    f.Placed = true;
    return true;
}

void SideFileStaging::PutBack(std::size_t count) {
    FileSteps& steps = CurrentFileSteps();
    for (std::size_t i = count; i-- > 0;) {
        Staged& f = m_files[i];
        bool back = true;
        if (!f.Aside.empty())
            back = steps.Rename(f.Aside, f.File); // over the new file, or into its empty place
        else if (f.Placed)
            back = steps.Remove(f.File);
        if (back) continue;
        // The old bytes stay where the user can find them.
        std::string message = StagedMessage("Cannot restore file", f.Named, f.Owner);
        if (!f.Aside.empty()) message += "; its old content is in " + f.Aside;
        ReportError(message);
    }
}

bool SideFileStaging::Commit() {
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        if (PutInPlace(m_files[i])) continue;
        SideFileCheck::NoteFailure();
        ReportError(StagedMessage("Cannot write file", m_files[i].Named, m_files[i].Owner));
        PutBack(i + 1);
        Discard();
        return false;
    }
    // Every file is in place: the save is done, whether or not an old file can be removed.
    for (const Staged& f : m_files)
        if (!f.Aside.empty()) CurrentFileSteps().Remove(f.Aside);
    m_files.clear();
    return true;
}

SideFileWriter::SideFileWriter(const std::string& fileName) : m_name(fileName) {
    namespace fs = std::filesystem;
    m_out.imbue(std::locale::classic());
    std::string target = fileName;
    bool refused = false;
    if (t_staging) {
        std::error_code ec;
        std::string file = fileName;
        fs::file_type type = fs::symlink_status(file, ec).type();
        if (type == fs::file_type::symlink) {
            // The link stays; the file it names is replaced.
            const fs::path named = fs::weakly_canonical(fileName, ec);
            if (!ec) {
                file = named.string();
                type = fs::symlink_status(file, ec).type();
            }
        }
        if (type == fs::file_type::not_found || type == fs::file_type::regular) {
            // Only a file that could be written in place is replaced.
            if (type == fs::file_type::regular)
                refused = !std::fstream(file, std::ios::in | std::ios::out | std::ios::binary);
            if (!refused) {
                target = t_staging->ScratchFor(file, fileName);
                refused = target.empty();
            }
        }
    }
    if (!refused) m_out.open(target, std::ios::binary | std::ios::trunc);
    m_open = m_out.is_open();
    if (!m_open) {
        m_closed = true;
        m_written = false;
        SideFileCheck::NoteFailure();
    }
}

SideFileWriter::~SideFileWriter() {
    Close();
}

bool SideFileWriter::Close(const char* failureMessage) {
    if (m_closed) return m_written;
    m_closed = true;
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
    if (std::filesystem::is_regular_file(fileName, ec)) m_in.open(fileName, std::ios::binary);
    m_open = m_in.is_open();
    if (!m_open) SideFileCheck::NoteFailure();
}

} // namespace tnw
