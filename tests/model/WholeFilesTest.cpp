#include "model/WholeFiles.h"
#include "model/FileSteps.h"
#include "support/FileSizeLimit.h"
#include "support/RefusingFileSteps.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace tnw;
using namespace tnw::test;

namespace {

namespace fs = std::filesystem;

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const std::string& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_mode & 07777;
}

std::string Bytes(std::size_t size) {
    std::string bytes(size, 'n');
    for (std::size_t i = 0; i < size; i += 61)
        bytes[i] = '\n';
    return bytes;
}

// A full disk, whatever the size against the write buffers: refused, the old file byte for
// byte and nothing beside it; with room enough, written whole.
TEST(WriteFileWhole, AFullDiskKeepsTheOldFileAndRoomEnoughWritesTheNewOneWhole) {
    TempDir dir;
    const std::string file = dir.File("text.vhd");
    const std::string old = std::string(5000, 'o');
    for (std::size_t size : {1u, 4096u, 9000u, 16000u, 16385u, 33000u}) {
        SCOPED_TRACE(size);
        const std::string bytes = Bytes(size);
        TempDir::Write(file, old);
        for (rlim_t limit : {rlim_t(0), rlim_t(size / 2), rlim_t(size - 1)}) {
            const FileSizeLimit full(limit);
            EXPECT_FALSE(WriteFileWhole(file, bytes)) << "limit " << limit;
        }
        EXPECT_EQ(TempDir::Read(file), old);
        EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"text.vhd"});
        {
            const FileSizeLimit room(size);
            EXPECT_TRUE(WriteFileWhole(file, bytes));
        }
        EXPECT_EQ(TempDir::Read(file), bytes);
        EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"text.vhd"});
    }
}

// The new bytes are the owner's alone until they take the name; then the file has the
// permissions it had, or those of any new file. A link stays and the file it names is
// replaced; a name as long as the file system allows is replaced too.
TEST(WriteFileWhole, PermissionsLinksAndLongNames) {
    TempDir dir;
    const std::string shared = dir.Put("shared.txt", "old");
    ::chmod(shared.c_str(), 0664);
    std::vector<mode_t> scratchModes;
    {
        RefusingFileSteps steps;
        steps.after = [&](int n) {
            const RefusingFileSteps::Step& step = steps.steps[std::size_t(n) - 1];
            if (step.what == "sync") scratchModes.push_back(ModeOf(step.files[0]));
        };
        ASSERT_TRUE(WriteFileWhole(shared, "new"));
        ASSERT_TRUE(WriteFileWhole(dir.File("fresh.txt"), "fresh"));
    }
    EXPECT_EQ(scratchModes, (std::vector<mode_t>{0600, 0600}));
    EXPECT_EQ(ModeOf(shared), 0664u);
    EXPECT_EQ(TempDir::Read(shared), "new");
    EXPECT_EQ(ModeOf(dir.File("fresh.txt")), NewFileMode());
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(NewFileMode(), 0666 & ~mask);

    fs::create_directory(dir.File("kept"));
    TempDir::Write(dir.File("kept/target.txt"), "target");
    fs::create_symlink("kept/target.txt", dir.File("link.txt"));
    ASSERT_TRUE(WriteFileWhole(dir.File("link.txt"), "through"));
    EXPECT_TRUE(fs::is_symlink(dir.File("link.txt")));
    EXPECT_EQ(TempDir::Read(dir.File("kept/target.txt")), "through");

    const std::string longest = dir.File(std::string(255, 'l'));
    ASSERT_TRUE(WriteFileWhole(longest, "one"));
    ASSERT_TRUE(WriteFileWhole(longest, "two"));
    EXPECT_EQ(TempDir::Read(longest), "two");
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"fresh.txt", "kept", "link.txt",
                                                             std::string(255, 'l'), "shared.txt"}));
}

// What cannot be replaced whole is refused and left as it was; a device is written as it is,
// every write checked.
TEST(WriteFileWhole, RefusedPlacesAndDevices) {
    TempDir dir;
    fs::create_directory(dir.File("folder"));
    const std::string locked = dir.Put("locked.txt", "locked");
    ::chmod(locked.c_str(), 0444);
    std::vector<std::string> refused{dir.File("none/x.txt"), dir.File("folder"), "/dev/full"};
    if (::access(locked.c_str(), W_OK) != 0) refused.push_back(locked); // root writes anyway
    for (const std::string& place : refused)
        EXPECT_FALSE(WriteFileWhole(place, "bytes")) << place;
    EXPECT_EQ(TempDir::Read(locked), "locked");
    EXPECT_TRUE(fs::is_directory(dir.File("folder")));
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"folder", "locked.txt"}));
    EXPECT_TRUE(WriteFileWhole("/dev/null", "bytes"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// Many files are synced with their file system at once: all of them still replaced whole, in
// one sync step before any of them takes its name.
TEST(FileReplacement, ManyFilesAreSyncedTogether) {
    TempDir dir;
    RefusingFileSteps steps;
    FileReplacement files;
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        names.push_back(dir.File("f" + std::to_string(i)));
        if (i % 2) TempDir::Write(names.back(), "old");
        TempDir::Write(files.Stage(names.back()), "new " + std::to_string(i));
    }
    ASSERT_TRUE(files.Commit());
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(TempDir::Read(names[std::size_t(i)]), "new " + std::to_string(i));
    EXPECT_EQ(FilesIn(dir.Path()).size(), 40u);
    std::vector<std::string> kinds;
    for (const RefusingFileSteps::Step& step : steps.steps)
        if (step.what == "sync" || step.what == "rename")
            if (kinds.empty() || kinds.back() != step.what) kinds.push_back(step.what);
    EXPECT_EQ(kinds, (std::vector<std::string>{"sync", "rename"}));
}

// Where the file system has no links the old file is moved aside instead, and still comes
// back when the new one cannot take its name.
TEST(FileReplacement, WithoutLinksTheOldFileIsMovedAsideAndComesBack) {
    TempDir dir;
    const std::string a = dir.File("a.txt");
    const std::string b = dir.File("b.txt");
    std::vector<std::string> failed;
    // Replaces both files with the steps of those ordinals refused; the steps taken.
    const auto replace = [&](std::set<int> refused, bool& done) {
        TempDir::Write(a, "old a");
        TempDir::Write(b, "old b");
        RefusingFileSteps steps(std::move(refused));
        steps.noLinks = true;
        FileReplacement files;
        TempDir::Write(files.Stage(a, "A"), "new a");
        TempDir::Write(files.Stage(b, "B"), "new b");
        done = files.Commit([&](const FileReplacement::Failure& f) { failed.push_back(f.Named); });
        return steps.steps;
    };
    bool done = false;
    const auto steps = replace({}, done);
    EXPECT_TRUE(done);
    EXPECT_EQ(TempDir::Read(a), "new a");
    EXPECT_EQ(TempDir::Read(b), "new b");
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"a.txt", "b.txt"}));
    std::size_t aAside = 0, bIn = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].what == "rename" && steps[i].files[0] == a) aAside = i + 1;
        if (steps[i].what == "rename" && steps[i].files[1] == b) bIn = i + 1;
    }
    ASSERT_GT(aAside, 0u);
    ASSERT_GT(bIn, aAside);

    // Refused at b's own rename, a goes back too.
    replace({static_cast<int>(bIn)}, done);
    EXPECT_FALSE(done);
    EXPECT_EQ(failed, std::vector<std::string>{"B"});
    EXPECT_EQ(TempDir::Read(a), "old a");
    EXPECT_EQ(TempDir::Read(b), "old b");
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"a.txt", "b.txt"}));
}

} // namespace
