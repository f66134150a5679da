#include "model/FileSteps.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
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

} // namespace

std::string FileSteps::MakeUniqueBeside(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = (folder / UniqueName()).string();
        // Created here or not at all: a file that is there already is never taken over.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST) break;
    }
    return {};
}

bool FileSteps::Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return !ec;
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

} // namespace tnw
