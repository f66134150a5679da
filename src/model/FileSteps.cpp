#include "model/FileSteps.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tnw {

namespace {

FileSteps s_systemSteps;
FileSteps* s_steps = nullptr;

std::string UniqueName() {
    static const char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = ".tnw-";
    for (int i = 0; i < 6; ++i)
        name += kLetters[pick(random)];
    return name;
}

std::string UniqueBeside(const std::string& file) {
    return (std::filesystem::path(file).parent_path() / UniqueName()).string();
}

bool Sync(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0) return false;
    int synced = ::fsync(fd);
    // Some file systems keep no folder to sync: their names are as safe as they get.
    if (synced != 0 && (flags & O_DIRECTORY) && (errno == EINVAL || errno == ENOTSUP)) synced = 0;
    return ::close(fd) == 0 && synced == 0;
}

} // namespace

std::string FolderOf(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

std::string FileSteps::MakeUniqueBeside(const std::string& file) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = UniqueBeside(file);
        // Created here or not at all: a file that is there already is never taken over. Only
        // its owner may read what it will hold until it takes its name.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST) break;
    }
    return {};
}

FileSteps::Linked FileSteps::LinkBeside(const std::string& file, std::string& link) {
    // In a folder with the sticky bit only the owner of a file (or of the folder) may remove
    // or replace it; a second name of another user's file there could never be removed.
    const std::string folder = FolderOf(file);
    struct stat dirStat, fileStat;
    if (::stat(folder.c_str(), &dirStat) == 0 && (dirStat.st_mode & S_ISVTX) &&
        ::lstat(file.c_str(), &fileStat) == 0) {
        const uid_t me = ::geteuid();
        if (me != 0 && fileStat.st_uid != me && dirStat.st_uid != me) return Linked::Refused;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = UniqueBeside(file);
        if (::link(file.c_str(), name.c_str()) == 0) {
            link = name;
            return Linked::Yes;
        }
        if (errno == EEXIST) continue;
        // EPERM also stands for a file another user owns where links to such files are
        // guarded: the name is then moved aside instead, as the folder allows.
        if (errno == EPERM || errno == ENOTSUP || errno == ENOSYS || errno == EMLINK ||
            errno == EXDEV)
            return Linked::NoLinks;
        break;
    }
    return Linked::Refused;
}

bool FileSteps::SyncFiles(const std::vector<std::string>& files) {
    constexpr std::size_t kOneByOne = 16;
    if (files.size() <= kOneByOne) {
        for (const std::string& file : files)
            if (!Sync(file, 0)) return false;
        return true;
    }
    std::vector<dev_t> synced;
    for (const std::string& file : files) {
        struct stat st;
        if (::stat(file.c_str(), &st) != 0) return false;
        if (std::find(synced.begin(), synced.end(), st.st_dev) != synced.end()) continue;
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool done = ::syncfs(fd) == 0;
        if (::close(fd) != 0 || !done) return false;
        synced.push_back(st.st_dev);
    }
    return true;
}

bool FileSteps::SyncFolder(const std::string& folder) {
    return Sync(folder, O_DIRECTORY);
}

bool FileSteps::SetMode(const std::string& file, mode_t mode) {
    return ::chmod(file.c_str(), mode) == 0;
}

bool FileSteps::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool FileSteps::Remove(const std::string& file) {
    return ::unlink(file.c_str()) == 0;
}

FileSteps& CurrentFileSteps() {
    return s_steps ? *s_steps : s_systemSteps;
}

FileSteps* SetFileSteps(FileSteps* steps) {
    FileSteps* previous = s_steps;
    s_steps = steps;
    return previous;
}

mode_t NewFileMode() {
    // Read where the system tells it: setting the mask to learn it would let another thread
    // make a file in between with no mask at all.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        unsigned mask = 0;
        if (std::sscanf(line.c_str(), "Umask: %o", &mask) == 1) return 0666 & ~mode_t(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace tnw
