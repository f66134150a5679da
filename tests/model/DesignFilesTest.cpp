#include "model/DesignFiles.h"
#include "components/basic/Constant.h"
#include "components/basic/Scale.h"
#include "core/Report.h"
#include "model/Component.h"
#include "model/DataBase.h"
#include "model/Factory.h"
#include "model/FileSteps.h"
#include "model/Sheet.h"
#include "model/SideFiles.h"
#include "model/Workspace.h"
#include "support/DesignText.h"
#include "support/RecordingReporter.h"
#include "support/RefusingFileSteps.h"
#include "support/RunAsSaved.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <csignal>
#include <functional>
#include <map>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace tnw;
using namespace tnw::test;

namespace {

TEST(SideFileNames, BaseNameLosesTheFirstTnwOfTheFileNameOnly) {
    struct Case {
        const char* design;
        const char* setup;
    };
    const Case cases[] = {
        {"D:\\x\\design.tnw", "D:\\x\\design.X3.sup"},
        {"D:\\x\\design", "D:\\x\\design.X3.sup"},
        {"D:\\old.tnw\\a.tnw", "D:\\old.tnw\\a.X3.sup"},
        {"/d/old.tnw/a.tnw", "/d/old.tnw/a.X3.sup"},
        {"mydesign.txt", "mydesign.txt.X3.sup"},
        {"a.tnw.tnw", "a.tnw.X3.sup"},
        {"a.tnwb", "ab.X3.sup"},
        {"/d/a.TNW", "/d/a.TNW.X3.sup"},
        {"/d.tnw/", "/d.tnw/.X3.sup"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetupFileName(c.design, "X3"), c.setup) << c.design;
    EXPECT_EQ(AltSetupFileName("D:\\x\\design.tnw", "X3"), "D:\\x\\design.X3.set");
    EXPECT_EQ(DataFileName("D:\\x\\design.tnw", "X3"), "D:\\x\\design.X3.dat");
    // A hand-edited instance name never takes a side file out of the design's folder.
    EXPECT_EQ(DataFileName("/d/design.tnw", "../../etc\\x"), "/d/design..._.._etc_x.dat");
}

TEST(SideFileNames, BodyPathsSplitAtEitherSeparator) {
    EXPECT_EQ(JoinBodyPath("F:/new", "E:\\old\\body.tnw"), "F:/new/body.tnw");
    EXPECT_EQ(JoinBodyPath("/new/", "old/dir/body.tnw"), "/new/body.tnw");
    EXPECT_EQ(JoinBodyPath("/new", "body.tnw"), "/new/body.tnw");
    EXPECT_EQ(JoinBodyPath("", "E:\\old\\body.tnw"), "body.tnw");
    EXPECT_EQ(DirectoryOf("/a/b/d.tnw"), "/a/b");
    EXPECT_EQ(DirectoryOf("C:\\a\\d.tnw"), "C:\\a");
    EXPECT_EQ(DirectoryOf("/d.tnw"), "/");
    EXPECT_EQ(DirectoryOf("d.tnw"), "");
}

// A kind that opens its files through the shared writer and reader but reports success on
// every path.
class AlwaysDone : public Component {
public:
    std::vector<std::string> asked;
    int WriteSetup(const std::string& name) override {
        SideFileWriter out(name);
        if (out) out << "Value" << kLineEnd << 1 << kLineEnd;
        return 1;
    }
    int ReadSetup(const std::string& name) override {
        asked.push_back(name);
        SideFileReader in(name);
        return 1;
    }
    int WriteData(const std::string& name) override {
        SideFileWriter out(name);
        return 1;
    }
    int ReadData(const std::string& name) override {
        SideFileReader in(name);
        return 1;
    }
};

struct SideFileLoops : ::testing::Test {
    RecordingReporter rec;
    TempDir dir;
    Workspace ws;
    SheetModel& sheet = *ws.NewSheet("s");
    std::string design = dir.File("d.tnw");

    ConstantComp* AddConstant(int n) {
        return static_cast<ConstantComp*>(sheet.CreateInstance(0, 0, "Constant", n, ""));
    }
};

TEST_F(SideFileLoops, SetupFilesFallBackToSetOnlyWhenTheKindSaysSo) {
    ConstantComp* fromSup = AddConstant(1);
    ConstantComp* fromSet = AddConstant(2);
    sheet.CreateInstance(0, 0, "+", 3, ""); // no files at all
    dir.Put("d.X1.sup", Lines({"Rows", "3", "Columns", "1", "DoubleType", "1", "IntegerType", "0",
                               "RealType", "1"}));
    dir.Put("d.X2.set", Lines({"Rows", "1", "Columns", "4", "DoubleType", "0", "IntegerType", "1",
                               "RealType", "0"}));
    EXPECT_TRUE(ReadSetupFiles(design, sheet));
    EXPECT_EQ(fromSup->ValueRows, 3);
    EXPECT_EQ(fromSet->ValueCols, 4);
    EXPECT_FALSE(fromSet->IsReal);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{FileError("Cannot open setup file for read",
                                                               dir.File("d.X2.sup"), "X2")});

    // Neither name: the loop fails but goes on with every component.
    rec.Clear();
    std::filesystem::remove(dir.File("d.X2.set"));
    AddConstant(4);
    EXPECT_FALSE(ReadSetupFiles(design, sheet));
    std::vector<std::string> neither;
    for (const char* n : {"X4", "X2"}) // list order, the newest first
        for (const char* ext : {".sup", ".set"})
            neither.push_back(FileError("Cannot open setup file for read",
                                        dir.File(std::string("d.") + n + ext), n));
    EXPECT_EQ(rec.Errors(), neither);

    // A kind that reports success on every path is not tried again, but its failure counts.
    SheetModel& other = *ws.NewSheet("t");
    auto* kind =
        static_cast<AlwaysDone*>(other.Nets->AdoptComponent(std::make_unique<AlwaysDone>()));
    kind->InstanceName = "X9";
    EXPECT_FALSE(ReadSetupFiles(design, other));
    EXPECT_EQ(kind->asked, std::vector<std::string>{dir.File("d.X9.sup")});
    EXPECT_FALSE(ReadDataFiles(design, other));
    dir.Put("d.X9.sup", "Value\r\n1\r\n");
    dir.Put("d.X9.dat", "1\t\r\n");
    EXPECT_TRUE(ReadSetupFiles(design, other));
    EXPECT_TRUE(ReadDataFiles(design, other));
}

TEST_F(SideFileLoops, AFailedWriteIsNotedWhateverTheKindSays) {
    AddConstant(1);
    auto* kind =
        static_cast<AlwaysDone*>(sheet.Nets->AdoptComponent(std::make_unique<AlwaysDone>()));
    kind->InstanceName = "X2";
    EXPECT_TRUE(WriteSetupFiles(design, sheet));
    EXPECT_TRUE(WriteDataFiles(design, sheet));
    EXPECT_EQ(TempDir::Read(dir.File("d.X1.sup")),
              Lines({"Rows", "2", "Columns", "2", "DoubleType", "1", "IntegerType", "0", "RealType",
                     "1"}));
    EXPECT_TRUE(rec.Errors().empty());

    // A full disk for the constant's setup file, no directory for the other kind's data file.
    std::filesystem::remove(dir.File("d.X1.sup"));
    std::filesystem::create_symlink("/dev/full", dir.File("d.X1.sup"));
    std::filesystem::remove(dir.File("d.X2.dat"));
    std::filesystem::create_directory(dir.File("d.X2.dat"));
    EXPECT_FALSE(WriteSetupFiles(design, sheet));
    EXPECT_FALSE(WriteDataFiles(design, sheet));
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{FileError("Cannot open setup file for write",
                                                               dir.File("d.X1.sup"), "X1")});

    ws.Saved = false;
    sheet.Modified = true;
    EXPECT_FALSE(SaveDesign(sheet, design));
    EXPECT_TRUE(sheet.Modified);
    EXPECT_FALSE(ws.Saved);
}

TEST_F(SideFileLoops, SavingWritesTheDesignAndEverySideFile) {
    ConstantComp* c = AddConstant(1);
    c->ValueRows = 3;
    sheet.Modified = true;
    ws.Saved = false;
    EXPECT_TRUE(SaveDesign(sheet, design));
    EXPECT_FALSE(sheet.Modified);
    EXPECT_TRUE(ws.Saved);
    EXPECT_TRUE(std::filesystem::exists(design));
    EXPECT_TRUE(std::filesystem::exists(dir.File("d.X1.sup")));
    EXPECT_FALSE(SaveDesign(sheet, dir.File("none/d.tnw")));
}

// Every file of a directory with its bytes.
std::map<std::string, std::string> Contents(const std::string& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        files[entry.path().filename().string()] =
            entry.is_regular_file() ? TempDir::Read(entry.path().string()) : "<folder>";
    return files;
}

// A message about a side file names the file as opened and its instance; the design file's
// names the file.
TEST_F(SideFileLoops, MessagesNameTheFileAndTheInstance) {
    AddConstant(1);
    AddConstant(2);
    const std::string notes = "notes";
    ASSERT_TRUE(SaveDesign(sheet, design, &notes));
    ASSERT_TRUE(rec.Errors().empty());
    const std::string underFile = dir.File("d.tnw.txt/d.tnw");
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::function<void()> command;
        std::vector<std::string> errors;
    };
    const auto open = [&] { OpenDesign(ws, design); };
    const auto save = [&] { SaveDesign(sheet, design); };
    const auto folderAt = [&](const char* name) {
        return [this, name] {
            std::filesystem::remove(dir.File(name));
            std::filesystem::create_directory(dir.File(name));
        };
    };
    const Case cases[] = {
        {"setup read",
         [&] { std::filesystem::remove(dir.File("d.X2.sup")); },
         open,
         {FileError("Cannot open setup file for read", dir.File("d.X2.sup"), "X2"),
          FileError("Cannot open setup file for read", dir.File("d.X2.set"), "X2")}},
        {"data read",
         [&] { std::filesystem::remove(dir.File("d.X1.dat")); },
         open,
         {FileError("Cannot open data file for read", dir.File("d.X1.dat"), "X1")}},
        {"design write",
         [] {},
         [&] { SaveDesign(sheet, underFile); },
         {FileError("Cannot open file for write", underFile)}},
        {"setup write",
         folderAt("d.X2.sup"),
         save,
         {FileError("Cannot open setup file for write", dir.File("d.X2.sup"), "X2")}},
        {"data write",
         folderAt("d.X1.dat"),
         save,
         {FileError("Cannot open data file for write", dir.File("d.X1.dat"), "X1")}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SaveDesign(sheet, design, &notes)) << c.what;
        rec.Clear();
        c.spoil();
        c.command();
        EXPECT_EQ(rec.Errors(), c.errors) << c.what;
        for (const char* name : {"d.X1.sup", "d.X1.dat", "d.X2.sup", "d.X2.dat"})
            std::filesystem::remove_all(dir.File(name));
    }
}

// A save stops at its first failed file with one message, and puts no file in place unless
// every one was written: the files it had keep their bytes, and no scratch file stays.
TEST_F(SideFileLoops, AFailedSaveLeavesTheFilesItHad) {
    ConstantComp* c = AddConstant(1);
    AddConstant(2);
    std::string notes = "before";
    ASSERT_TRUE(SaveDesign(sheet, design, &notes));
    const auto saved = Contents(dir.Path());
    ASSERT_EQ(saved.size(), 6u);
    c->ValueRows = 3;
    sheet.CreateInstance(0, 0, "Constant", 3, "");
    notes = "after";
    struct Case {
        const char* folder; // put in the place of this file
        const char* error;
        const char* instance;
    };
    for (const Case& k : {Case{"d.X3.sup", "Cannot open setup file for write", "X3"},
                          Case{"d.X1.dat", "Cannot open data file for write", "X1"},
                          Case{"d.tnw.txt", "Cannot open notes file for write", ""}}) {
        rec.Clear();
        std::filesystem::remove(dir.File(k.folder));
        std::filesystem::create_directory(dir.File(k.folder));
        auto expected = saved;
        expected[k.folder] = "<folder>";
        sheet.Modified = true;
        EXPECT_FALSE(SaveDesign(sheet, design, &notes)) << k.folder;
        EXPECT_EQ(rec.Errors(),
                  std::vector<std::string>{FileError(k.error, dir.File(k.folder), k.instance)});
        EXPECT_EQ(Contents(dir.Path()), expected) << k.folder;
        EXPECT_TRUE(sheet.Modified);
        std::filesystem::remove(dir.File(k.folder));
        if (saved.count(k.folder)) TempDir::Write(dir.File(k.folder), saved.at(k.folder));
    }

    // Into a folder that cannot be written (its path runs through a plain file), whoever runs
    // the test: one message, nothing written.
    rec.Clear();
    const std::string blocked = dir.Put("plain", "") + "/d.tnw";
    EXPECT_FALSE(SaveDesign(sheet, blocked, &notes));
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{FileError("Cannot open file for write", blocked)});
    auto withPlain = saved;
    withPlain["plain"] = "";
    EXPECT_EQ(Contents(dir.Path()), withPlain);

    // Saved at last, every file is replaced, keeping the permissions it had.
    std::filesystem::permissions(design, std::filesystem::perms(0640));
    EXPECT_TRUE(SaveDesign(sheet, design, &notes));
    EXPECT_EQ(TempDir::Read(dir.File("d.tnw.txt")), "after\r\n");
    EXPECT_EQ(Contents(dir.Path()).size(), 9u);
    EXPECT_EQ(std::filesystem::status(design).permissions(), std::filesystem::perms(0640));
}

// Every file under a folder by its path from there: a file's bytes, "<folder>", or "-> " and
// a link's target.
std::map<std::string, std::string> Tree(const std::string& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        if (entry.is_symlink())
            files[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            files[name] = "<folder>";
        else
            files[name] = TempDir::Read(entry.path().string());
    }
    return files;
}

// Empties a folder and fills it with the files of tree, as Tree gives them.
void Plant(const std::string& folder, const std::map<std::string, std::string>& tree) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(folder))
        fs::remove_all(entry.path());
    for (const auto& [name, bytes] : tree) { // a folder sorts before what it holds
        const std::string path = folder + "/" + name;
        if (bytes == "<folder>")
            fs::create_directory(path);
        else if (bytes.rfind("-> ", 0) == 0)
            fs::create_symlink(bytes.substr(3), path);
        else
            TempDir::Write(path, bytes);
    }
}

// True when message names file: it ends with it, or with it and an instance.
bool Names(const std::string& message, const std::string& file) {
    const std::string end = ": " + file;
    return (message.size() >= end.size() &&
            message.compare(message.size() - end.size(), end.size(), end) == 0) ||
           message.find(end + " (") != std::string::npos;
}

// A save puts every file in place or none: refused at any one of its file-system steps, it
// leaves every file with its bytes and nothing beside them, with one message naming the file.
struct SaveSteps : SideFileLoops {
    std::string notes = "before";
    std::map<std::string, std::string> before, after;
    std::vector<RefusingFileSteps::Step> all; // the steps of a save that goes through

    SaveSteps() {
        ConstantComp* x1 = AddConstant(1);
        ConstantComp* x2 = AddConstant(2);
        EXPECT_TRUE(SaveDesign(sheet, design, &notes));
        // X2's data file is a link into a folder of its own: the file it names is replaced.
        std::filesystem::create_directory(dir.File("kept"));
        std::filesystem::rename(dir.File("d.X2.dat"), dir.File("kept/X2.dat"));
        std::filesystem::create_symlink("kept/X2.dat", dir.File("d.X2.dat"));
        before = Tree(dir.Path());
        // Every file changes, and X3 brings two new ones.
        for (ConstantComp* c : {x1, x2}) {
            c->ValueRows = 5;
            c->FillOnes();
        }
        AddConstant(3);
        notes = "after";
        RefusingFileSteps counted;
        EXPECT_TRUE(SaveDesign(sheet, design, &notes));
        all = counted.steps;
        after = Tree(dir.Path());
    }

    // The file a step of `steps` was about, as messages name it: a scratch file stands for the
    // file it was made for, a folder for the first file the save wrote there.
    std::string FileOf(const std::vector<RefusingFileSteps::Step>& steps, std::size_t k) const {
        namespace fs = std::filesystem;
        const RefusingFileSteps::Step& step = steps[k];
        const std::string linked = fs::canonical(dir.File("kept/X2.dat")).string();
        if (step.what == "syncfolder")
            return step.files[0] == dir.Path() ? design : dir.File("d.X2.dat");
        for (const RefusingFileSteps::Step& made : steps)
            if (made.what == "make" && made.files.size() == 2 && made.files[1] == step.files[0] &&
                (step.what == "sync" || step.what == "mode"))
                return made.files[0] == linked ? dir.File("d.X2.dat") : made.files[0];
        for (const std::string& f : step.files) {
            if (f == linked) return dir.File("d.X2.dat");
            if (before.count(FileNamePart(f)) || after.count(FileNamePart(f))) return f;
        }
        return {};
    }
};

TEST_F(SaveSteps, ASaveRefusedAtAnyStepLeavesEveryFileAsItWas) {
    ASSERT_EQ(after.size(), before.size() + 2);
    for (const auto& [name, bytes] : before) {
        ASSERT_TRUE(after.count(name)) << name;
        if (name != "kept" && name != "d.X2.dat") {
            EXPECT_NE(after.at(name), bytes) << name;
        }
    }
    EXPECT_EQ(after.at("d.X2.dat"), "-> kept/X2.dat");
    EXPECT_TRUE(after.count("d.X3.sup") && after.count("d.X3.dat"));

    // The last steps remove the old files once every new one is in place: the save is done
    // whether or not they can be removed.
    std::size_t cleanup = 0;
    while (cleanup < all.size() && all[all.size() - 1 - cleanup].what == "remove")
        ++cleanup;
    EXPECT_EQ(cleanup, 6u) << "one for each file the save replaced";
    for (std::size_t k = 1; k <= all.size(); ++k) {
        const RefusingFileSteps::Step& step = all[k - 1];
        SCOPED_TRACE("step " + std::to_string(k) + ": " + step.what + " " + step.files[0]);
        Plant(dir.Path(), before);
        rec.Clear();
        sheet.Modified = true;
        RefusingFileSteps refusing({static_cast<int>(k)});
        const bool saved = SaveDesign(sheet, design, &notes);
        if (k <= all.size() - cleanup) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(Tree(dir.Path()), before);
            ASSERT_EQ(rec.Errors().size(), 1u);
            EXPECT_TRUE(Names(rec.Errors()[0], FileOf(refusing.steps, k - 1))) << rec.Errors()[0];
            EXPECT_TRUE(sheet.Modified);
        } else {
            EXPECT_TRUE(saved);
            EXPECT_TRUE(rec.Errors().empty());
            auto left = Tree(dir.Path());
            // The one old file that could not be removed stays.
            EXPECT_EQ(std::erase_if(left,
                                    [](const auto& e) {
                                        return FileNamePart(e.first).rfind(".tnw-", 0) == 0;
                                    }),
                      1u);
            EXPECT_EQ(left, after);
        }
    }
}

// An old file that cannot be put back stays where the message says.
TEST_F(SaveSteps, AnOldFileThatCannotBePutBackIsKeptAndNamed) {
    // The notes file is the last to go in place; refused there, every file goes back, the
    // design file last.
    std::size_t notesIn = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].what == "rename" && all[i].files[1] == design + ".txt") notesIn = i + 1;
    ASSERT_GT(notesIn, 0u);
    Plant(dir.Path(), before);
    std::size_t designBack = 0;
    {
        RefusingFileSteps refusing({static_cast<int>(notesIn)});
        ASSERT_FALSE(SaveDesign(sheet, design, &notes));
        for (std::size_t i = notesIn; i < refusing.steps.size(); ++i)
            if (refusing.steps[i].what == "rename" && refusing.steps[i].files[1] == design)
                designBack = i + 1;
    }
    ASSERT_GT(designBack, notesIn);
    EXPECT_EQ(Tree(dir.Path()), before);

    rec.Clear();
    RefusingFileSteps refusing({static_cast<int>(notesIn), static_cast<int>(designBack)});
    EXPECT_FALSE(SaveDesign(sheet, design, &notes));
    const std::string kept = refusing.steps[designBack - 1].files[0];
    EXPECT_EQ(rec.Errors(),
              (std::vector<std::string>{
                  FileError("Cannot write file", dir.File("d.tnw.txt")),
                  FileError("Cannot restore file", design) + "; its old content is in " + kept}));
    auto left = Tree(dir.Path());
    EXPECT_EQ(left.at(FileNamePart(kept)), before.at("d.tnw"));
    EXPECT_EQ(left.at("d.tnw"), after.at("d.tnw"));
    left.erase(FileNamePart(kept));
    left["d.tnw"] = before.at("d.tnw");
    EXPECT_EQ(left, before);
}

// The order that keeps a save whole through a crash: a scratch file's bytes are on the disk
// before it takes its name, a name is never moved aside (the old file keeps a second name), and
// the folders' names are on the disk before the old files' second names go.
TEST_F(SaveSteps, EachSyncComesBeforeWhatItProtects) {
    std::set<std::string> synced, folders;
    std::size_t lastRename = 0, firstFolder = all.size(), lastFolder = 0, firstRemove = all.size();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const RefusingFileSteps::Step& step = all[i];
        if (step.what == "sync") synced.insert(step.files.begin(), step.files.end());
        if (step.what == "rename") {
            EXPECT_EQ(FileNamePart(step.files[0]).rfind(".tnw-", 0), 0u) << step.files[0];
            EXPECT_TRUE(synced.count(step.files[0])) << step.files[0];
            lastRename = i;
        }
        if (step.what == "syncfolder") {
            folders.insert(step.files[0]);
            firstFolder = std::min(firstFolder, i);
            lastFolder = i;
        }
        if (step.what == "remove") firstRemove = std::min(firstRemove, i);
    }
    EXPECT_EQ(synced.size(), 8u) << "every file written";
    EXPECT_LT(lastRename, firstFolder);
    EXPECT_LT(lastFolder, firstRemove);
    EXPECT_EQ(folders, (std::set<std::string>{dir.Path(),
                                              std::filesystem::canonical(dir.File("kept")).string()}));
}

// Killed after any one of its steps, a save leaves every name with its old bytes or its new
// ones, never none; where the design's files are private, so is every file it leaves behind.
TEST_F(SaveSteps, ASaveKilledAfterAnyStepLeavesEveryNameWhole) {
    namespace fs = std::filesystem;
    for (std::size_t k = 1; k <= all.size(); ++k) {
        SCOPED_TRACE("killed after step " + std::to_string(k) + ": " + all[k - 1].what);
        Plant(dir.Path(), before);
        for (const auto& [name, bytes] : before)
            if (fs::is_regular_file(fs::symlink_status(dir.File(name))))
                fs::permissions(dir.File(name), fs::perms(0600));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RefusingFileSteps steps;
            steps.after = [k](int n) {
                if (n == static_cast<int>(k)) ::raise(SIGKILL);
            };
            SaveDesign(sheet, design, &notes);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        auto left = Tree(dir.Path());
        for (const auto& [name, bytes] : after) {
            if (before.count(name)) {
                ASSERT_TRUE(left.count(name)) << name << " has no file";
                EXPECT_TRUE(left.at(name) == before.at(name) || left.at(name) == bytes) << name;
            } else if (left.count(name)) {
                EXPECT_EQ(left.at(name), bytes) << name;
            }
        }
        // A file of a new instance, or its scratch file about to take its name, has what any
        // new file has; every other file is as private as the design's.
        const auto isNew = [&](const std::string& bytes) {
            for (const char* name : {"d.X3.sup", "d.X3.dat"})
                if (after.at(name) == bytes) return true;
            return false;
        };
        for (const auto& [name, bytes] : left) {
            const fs::path path = dir.File(name);
            if (!after.count(name)) {
                EXPECT_EQ(FileNamePart(name).rfind(".tnw-", 0), 0u) << name;
            }
            if (!fs::is_regular_file(fs::symlink_status(path))) continue;
            const auto granted = fs::status(path).permissions();
            if (isNew(bytes)) {
                EXPECT_EQ(granted & ~fs::perms(NewFileMode()), fs::perms::none) << name;
            } else {
                EXPECT_EQ(granted & fs::perms(0077), fs::perms::none) << name;
            }
        }
    }
}

// The case as a user meets it, the kernel refusing: in a folder with the sticky bit, another
// user's file that anyone may write cannot be renamed; the save puts nothing in place. Only
// root can hand files to other users and become one.
TEST_F(SideFileLoops, AnotherUsersFileInAStickyFolderLeavesEveryFileAsItWas) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to set the files up";
    }
    const uid_t user = 65534;
    ConstantComp* c = AddConstant(1);
    const std::string notes = "notes";
    ASSERT_TRUE(SaveDesign(sheet, design, &notes));
    ASSERT_EQ(::chmod(dir.Path().c_str(), 01777), 0);
    for (const char* name : {"d.tnw", "d.X1.sup", "d.tnw.txt"})
        ASSERT_EQ(::chown(dir.File(name).c_str(), user, user), 0);
    ASSERT_EQ(::chown(dir.File("d.X1.dat").c_str(), 4242, 4242), 0);
    ASSERT_EQ(::chmod(dir.File("d.X1.dat").c_str(), 0666), 0);
    const auto before = Tree(dir.Path());
    c->ValueRows = 5;
    c->ValueCols = 1;
    c->FillOnes();
    rec.Clear();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool dropped = ::setgid(user) == 0 && ::setuid(user) == 0;
        const bool saved = dropped && SaveDesign(sheet, design, &notes);
        const bool told = rec.Errors() == std::vector<std::string>{FileError(
                                               "Cannot write file", dir.File("d.X1.dat"), "X1")};
        ::_exit(!dropped ? 3 : saved ? 2 : told ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another message, 2: saved, 3: no other user";
    EXPECT_EQ(Tree(dir.Path()), before);
}

// Names up to the longest the file system allows are saved, opened and run alike: the scratch
// and kept names are short whatever the file's. A notes file name too long for it refuses the
// save as a whole.
TEST(LongFileNames, AreSavedOpenedAndRunAlike) {
    RecordingReporter rec;
    TempDir dir;
    for (const char* name : {"add_real.tnw", "add_real.X1.sup", "add_real.X1.dat",
                             "add_real.X2.sup", "add_real.X2.dat"})
        std::filesystem::copy_file(std::string(TNW_TEST_DATA) + "/" + name, dir.File(name));
    Workspace ws;
    InstallControlFlow(ws);
    const OpenedDesign opened = OpenDesign(ws, dir.File("add_real.tnw"));
    ASSERT_TRUE(opened.Complete);
    SheetModel& sheet = *opened.Sheet;

    // 252 bytes: side files of 255.
    const std::string longest = dir.File(std::string(248, 'd') + ".tnw");
    ExpectRunsAsSaved(ws, sheet, longest, "252 bytes");
    std::vector<std::size_t> lengths;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename().string().rfind("add_real", 0) != 0)
            lengths.push_back(entry.path().filename().string().size());
    std::sort(lengths.begin(), lengths.end());
    EXPECT_EQ(lengths, (std::vector<std::size_t>{252, 255, 255, 255, 255}));

    const auto files = Tree(dir.Path());
    const std::string notes = "notes";
    EXPECT_FALSE(SaveDesign(sheet, longest, &notes));
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{FileError("Cannot open notes file for write",
                                                               longest + ".txt")});
    EXPECT_EQ(Tree(dir.Path()), files);

    // 251 bytes: a notes file of 255.
    rec.Clear();
    const std::string withNotes = dir.File(std::string(247, 'n') + ".tnw");
    EXPECT_TRUE(SaveDesign(sheet, withNotes, &notes));
    std::string back;
    EXPECT_TRUE(ReadNotesFile(withNotes, back));
    EXPECT_EQ(back, notes);
    EXPECT_EQ(Tree(dir.Path()).size(), files.size() + 6);
    EXPECT_TRUE(rec.Errors().empty());
}

struct OpenDesignFixture : ::testing::Test {
    RecordingReporter rec;
    TempDir dir;
    Workspace ws;
    std::string design =
        dir.Put("d.tnw", Lines(DesignLines({ConstantText(1, 0, 0), OutputText(2, 0, 100)},
                                           {{34, 36, 34, 102, "result", 1, 1, 2, 1, 1}})));
    void WriteSetup(const std::string& rows) {
        dir.Put("d.X1.sup", Lines({"Rows", rows, "Columns", "1", "DoubleType", "1", "IntegerType",
                                   "0", "RealType", "1"}));
        dir.Put("d.X1.dat", "1.5\t\r\n-2\t\r\n4\t\r\n");
    }
};

TEST_F(OpenDesignFixture, ReadsTheDesignAndItsSideFilesIntoANewSheet) {
    WriteSetup("3");
    ws.Saved = false;
    const OpenedDesign opened = OpenDesign(ws, design);
    ASSERT_NE(opened.Sheet, nullptr);
    EXPECT_TRUE(opened.Complete);
    EXPECT_EQ(opened.Sheet->Caption, design);
    EXPECT_EQ(ws.ActiveSheet, opened.Sheet);
    EXPECT_EQ(ws.GetOpenDirectory(), dir.Path());
    EXPECT_TRUE(ws.Saved);
    EXPECT_FALSE(opened.Sheet->Modified);
    EXPECT_TRUE(opened.Sheet->HasDesignFile);
    EXPECT_EQ(opened.Sheet->DesignFileName, design);
    auto* c = static_cast<ConstantComp*>(opened.Sheet->FindInstanceByNumber(1));
    EXPECT_EQ(c->ValueRows, 3);
    EXPECT_EQ(c->Held<RealMatrix<double>>().GetElement(2, 0), 4.0);
    EXPECT_EQ(opened.Sheet->Nets->Wires.Count(), 1);
    EXPECT_TRUE(rec.Errors().empty());
    EXPECT_FALSE(opened.ErrorsReported);
}

TEST_F(OpenDesignFixture, WireNamesAreReadAsTheFileHoldsThem) {
    // The window refuses an empty name or another wire's; a file keeps what it holds.
    WriteSetup("3");
    design = dir.Put("d.tnw", Lines(DesignLines({ConstantText(1, 0, 0), OutputText(2, 0, 100),
                                                 OutputText(3, 100, 100), OutputText(4, 200, 100)},
                                                {{34, 36, 34, 102, "", 1, 1, 2, 1, 1},
                                                 {34, 36, 134, 102, "twice", 2, 1, 3, 1, 1},
                                                 {34, 36, 234, 102, "twice", 3, 1, 4, 1, 1}})));
    const OpenedDesign opened = OpenDesign(ws, design);
    ASSERT_NE(opened.Sheet, nullptr);
    std::vector<std::string> names;
    for (const Wire* w : opened.Sheet->Nets->Wires)
        names.insert(names.begin(), w->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"", "twice", "twice"}));
    EXPECT_TRUE(rec.Errors().empty());
}

TEST_F(OpenDesignFixture, SideFilesGoToTheDesignsOwnSheet) {
    WriteSetup("3");
    // A sub-design read on the way makes its body sheet active.
    SheetModel* body = nullptr;
    ws.MakeSubDesign = [&](SheetModel&, const std::string&, const std::string& name,
                           const std::string&, const std::optional<PinCounts>&) {
        body = ws.CreateSheet(name);
        body->CreateInstance(0, 0, "Constant", 1, "");
        return MakeComponent("Output", name);
    };
    InstanceText user = OutputText(3, 0, 200);
    user.type = "User";
    user.bodyFile = "body.tnw";
    design = dir.Put("d.tnw", Lines(DesignLines({ConstantText(1, 0, 0), user}, {})));
    const OpenedDesign opened = OpenDesign(ws, design);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(ws.ActiveSheet, body);
    EXPECT_TRUE(opened.Complete);
    EXPECT_EQ(static_cast<ConstantComp*>(opened.Sheet->FindInstanceByNumber(1))->ValueRows, 3);
    EXPECT_EQ(static_cast<ConstantComp*>(body->FindInstanceByNumber(1))->ValueRows, 2);
}

// A file that does not begin as a design names itself and the line that stopped the reading;
// a design's own malformed number keeps the conversion's message.
TEST_F(OpenDesignFixture, AFileThatIsNoDesignSaysSoWithItsLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"hello\r\nthere\r\nworld\r\n", "notes.txt is not a design file: line 3: 'world' is not "
                                        "a valid whole number"},
        {"a\nl\n3\nl\nx",
         "notes.txt is not a design file: line 5: 'x' is not a valid whole number"},
        {"a\nl\n\nl\n", "notes.txt is not a design file: line 3: '' is not a valid whole number"},
        // Files that end before a number: no line is named past the last one.
        {"", "notes.txt is not a design file: at the end of the file"},
        {"a\nb\n", "notes.txt is not a design file: at the end of the file"},
        {"a\r\nb", "notes.txt is not a design file: at the end of the file"},
        {"a\nl\n3\nl\n4\nx\n", "notes.txt is not a design file: at the end of the file"},
        {"Start of NetList\r\n**number instances\r\nx\r\n", "'x' is not a valid whole number"},
    };
    for (const auto& c : cases) {
        rec.Clear();
        const std::string file = dir.Put("notes.txt", c.text);
        const OpenedDesign opened = OpenDesign(ws, file);
        EXPECT_FALSE(opened.Complete) << c.text;
        EXPECT_EQ(rec.Errors(), std::vector<std::string>{std::string("conversion: ") + c.error})
            << c.text;
        // A refused file is not the sheet's to save into.
        EXPECT_EQ(opened.NotADesign, std::string(c.error).find("not a design") != std::string::npos)
            << c.text;
        EXPECT_FALSE(opened.Sheet->HasDesignFile);
        if (opened.NotADesign) {
            EXPECT_EQ(opened.Sheet->DesignFileName, SheetModel::kDefaultDesignFileName);
        }
    }
}

TEST_F(OpenDesignFixture, WhatCouldNotBeReadIsToldApart) {
    // No setup file: read in part, but the design opens. It starts unmodified, and its file is
    // not taken as one to save into without a question.
    OpenedDesign opened = OpenDesign(ws, design);
    EXPECT_FALSE(opened.Complete);
    EXPECT_TRUE(ws.Saved);
    EXPECT_EQ(opened.Sheet->Nets->Components.Count(), 2);
    EXPECT_FALSE(opened.Sheet->Modified);
    EXPECT_FALSE(opened.Sheet->HasDesignFile);

    // A setup number that does not convert abandons the command.
    rec.Clear();
    ws.Saved = false;
    WriteSetup("three");
    opened = OpenDesign(ws, design);
    EXPECT_FALSE(opened.Complete);
    EXPECT_FALSE(ws.Saved);
    EXPECT_FALSE(opened.Sheet->Modified) << "the wires it read are no change of the user's";
    EXPECT_FALSE(opened.Sheet->HasDesignFile);
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{"conversion: 'three' is not a valid whole number"});

    // Side and design files that are no plain files are not opened (a pipe would never end).
    rec.Clear();
    WriteSetup("3");
    std::filesystem::remove(dir.File("d.X1.dat"));
    std::filesystem::create_directory(dir.File("d.X1.dat"));
    opened = OpenDesign(ws, design);
    EXPECT_FALSE(opened.Complete);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{FileError("Cannot open data file for read",
                                                               dir.File("d.X1.dat"), "X1")});
    ASSERT_EQ(mkfifo(dir.File("pipe.tnw").c_str(), 0600), 0);
    EXPECT_FALSE(DataBase().Read(dir.File("pipe.tnw"), *opened.Sheet));

    // No design file: both messages, an empty sheet captioned with the name.
    rec.Clear();
    opened = OpenDesign(ws, dir.File("missing.tnw"));
    ASSERT_NE(opened.Sheet, nullptr);
    EXPECT_FALSE(opened.Complete);
    EXPECT_EQ(opened.Sheet->Caption, dir.File("missing.tnw"));
    EXPECT_TRUE(opened.Sheet->Nets->Components.IsEmpty());
    EXPECT_EQ(rec.Errors(), (std::vector<std::string>{"error: Cannot open Database file for read",
                                                      "error: Could not read database file"}));
    EXPECT_FALSE(opened.Sheet->HasDesignFile);
}

// A picture renamed to ".tnw": its bytes where a count should be are quoted printable and short.
TEST_F(OpenDesignFixture, AFileThatIsNoDesignIsQuotedPrintable) {
    const std::string picture =
        std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) + std::string(80, 'x') + "\xFF\xD8\r\n";
    const std::string file = dir.Put("picture.tnw", "Start\r\n**number\r\n" + picture);
    const OpenedDesign opened = OpenDesign(ws, file);
    EXPECT_FALSE(opened.Complete);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"conversion: picture.tnw is not a design "
                                                     "file: line 3: '?PNG' is not a valid whole "
                                                     "number"});

    rec.Clear();
    const std::string chunk =
        std::string("\x1A\0\0\0\rIHDR", 9) + std::string(80, 'x') + "\xFF\xD8\r\n";
    dir.Put("picture.tnw", "Start\r\n**number\r\n" + chunk);
    OpenDesign(ws, file);
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{"conversion: picture.tnw is not a design file: line 3: "
                                       "'?????IHDR" +
                                       std::string(51, 'x') + "...' is not a valid whole number"});
}

// A Constant and a Scale both named X1 would share X1.sup: the Scale, read later, is renamed
// before any side file is read, and a copy saved under a new name opens again as it was.
TEST_F(OpenDesignFixture, ALaterInstanceOfATakenNameIsRenamed) {
    WriteSetup("3");
    InstanceText scale{"kA-b",           0, 100, 2, "Scale", "X1", "Default", {{"In1", "0"}},
                       {{"Out", "2 2"}}, {}};
    const std::string file =
        dir.Put("d.tnw", Lines(DesignLines({ConstantText(1, 0, 0), scale, OutputText(3, 0, 200)},
                                           {{34, 36, 34, 102, "a", 1, 1, 2, 1, 1},
                                            {34, 136, 34, 202, "b", 2, 2, 3, 1, 1}})));
    dir.Put("d.X2.sup", Lines({"k", "2", "b", "0.5"}));
    const OpenedDesign opened = OpenDesign(ws, file);
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{"error: Instance name X1 is used twice: the "
                                                     "later instance is renamed X2."});
    EXPECT_TRUE(opened.Complete);
    EXPECT_TRUE(opened.ErrorsReported);
    EXPECT_FALSE(opened.Sheet->HasDesignFile) << "Save asks for a name";
    auto* constant = static_cast<ConstantComp*>(opened.Sheet->FindInstanceByNumber(1));
    Component* renamed = opened.Sheet->FindInstanceByNumber(2);
    EXPECT_EQ(constant->InstanceName, "X1");
    EXPECT_EQ(constant->Held<RealMatrix<double>>().GetElement(2, 0), 4.0);
    EXPECT_EQ(renamed->InstanceName, "X2");
    EXPECT_EQ(static_cast<ScaleComp*>(renamed)->GetScaleFactor(), 2.0);
    EXPECT_EQ(opened.Sheet->NextInstanceName(), "X4");

    rec.Clear();
    const std::string copy = dir.File("copy.tnw");
    EXPECT_TRUE(SaveDesign(*opened.Sheet, copy));
    const OpenedDesign again = OpenDesign(ws, copy);
    EXPECT_TRUE(rec.Errors().empty());
    EXPECT_TRUE(again.Sheet->HasDesignFile);
    auto* reread = static_cast<ConstantComp*>(again.Sheet->FindInstanceByNumber(1));
    EXPECT_EQ(reread->ValueRows, 3);
    EXPECT_EQ(reread->Held<RealMatrix<double>>().GetElement(2, 0), 4.0);
    EXPECT_EQ(static_cast<ScaleComp*>(again.Sheet->FindInstanceByNumber(2))->GetOffset(), 0.5);
}

TEST_F(OpenDesignFixture, WhatWasLeftOutOfTheSheetKeepsItsFileFromASave) {
    WriteSetup("3");
    InstanceText unknown = OutputText(3, 0, 200);
    unknown.type = "Sinus";
    const struct {
        const char* name;
        std::vector<std::string> lines;
        const char* message;
    } cases[] = {
        {"unknown type",
         DesignLines({ConstantText(1, 0, 0), unknown, OutputText(2, 0, 100)},
                     {{34, 36, 34, 102, "result", 1, 1, 2, 1, 1}}),
         "error: This component does not exist."},
        {"wire to no instance",
         DesignLines({ConstantText(1, 0, 0), OutputText(2, 0, 100)},
                     {{34, 36, 34, 102, "result", 1, 1, 9, 1, 1}}),
         "error: One end of wire is not near a pin."},
    };
    for (const auto& c : cases) {
        rec.Clear();
        const std::string file = dir.Put("d.tnw", Lines(c.lines));
        // Answered with Continue, the reading goes on and the design runs as far as it got.
        const OpenedDesign opened = OpenDesign(ws, file);
        EXPECT_TRUE(opened.Complete) << c.name;
        EXPECT_TRUE(opened.ErrorsReported) << c.name;
        EXPECT_FALSE(opened.Sheet->HasDesignFile) << c.name;
        EXPECT_FALSE(opened.Sheet->Modified) << c.name;
        EXPECT_EQ(rec.Errors().front(), c.message) << c.name;
    }
    EXPECT_EQ(&CurrentReporter(), &rec) << "the reporter in place again";
}

TEST(WorkspaceModified, AnySheetWithChangesCounts) {
    Workspace ws;
    EXPECT_FALSE(ws.AnyModified());
    SheetModel* a = ws.NewSheet("a");
    SheetModel* b = ws.NewSheet("b");
    EXPECT_FALSE(ws.AnyModified());
    a->MarkModified();
    EXPECT_TRUE(ws.AnyModified());
    // Saving the other sheet leaves the change of the first one standing.
    b->Modified = false;
    ws.Saved = true;
    EXPECT_TRUE(ws.AnyModified());
    a->Modified = false;
    EXPECT_FALSE(ws.AnyModified());
    b->MarkModified();
    ws.CloseSheet(b);
    EXPECT_FALSE(ws.AnyModified()) << "a closed sheet is no longer asked about";
}

TEST(NotesFile, NamedAfterTheWholeDesignFileName) {
    EXPECT_EQ(NotesFileName("/d/a.tnw"), "/d/a.tnw.txt");
    EXPECT_EQ(NotesFileName("mydesign.txt"), "mydesign.txt.txt");
}

TEST(NotesFile, ReadBackWholeWhateverTheLines) {
    RecordingReporter rec;
    TempDir dir;
    const std::string design = dir.File("d.tnw");
    const std::string longLine(5000, 'x');
    struct Case {
        std::string notes;
        std::string file;
    };
    const Case cases[] = {
        {"", "\r\n"},
        {"one line", "one line\r\n"},
        {"two\nlines", "two\r\nlines\r\n"},
        {"ends with an empty line\n", "ends with an empty line\r\n\r\n"},
        {"\n\nblank lines first", "\r\n\r\nblank lines first\r\n"},
        {longLine + "\n" + longLine, longLine + "\r\n" + longLine + "\r\n"},
        {"a lone \r stays", "a lone \r stays\r\n"},
        {"ends with \r", "ends with \r\r\n"},
        {"caf\xc3\xa9", "caf\xc3\xa9\r\n"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteNotesFile(design, c.notes));
        EXPECT_EQ(TempDir::Read(dir.File("d.tnw.txt")), c.file);
        // Saved and opened again and again: nothing grows.
        std::string text = c.notes;
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(ReadNotesFile(design, text));
            EXPECT_EQ(text, c.notes);
            ASSERT_TRUE(WriteNotesFile(design, text));
        }
    }
    // Files written elsewhere: plain line feeds, or no end after the last line.
    dir.Put("e.tnw.txt", "first\nsecond");
    std::string text;
    ASSERT_TRUE(ReadNotesFile(dir.File("e.tnw"), text));
    EXPECT_EQ(text, "first\nsecond");
    EXPECT_TRUE(rec.Errors().empty());
}

TEST(NotesFile, MissingOrUnwritableFiles) {
    RecordingReporter rec;
    TempDir dir;
    std::string text = "old";
    EXPECT_FALSE(ReadNotesFile(dir.File("none.tnw"), text));
    EXPECT_EQ(text, "");
    std::filesystem::create_directory(dir.File("folder.tnw.txt"));
    EXPECT_FALSE(ReadNotesFile(dir.File("folder.tnw"), text));
    EXPECT_TRUE(rec.Errors().empty()) << "a missing notes file is no error";

    EXPECT_FALSE(WriteNotesFile(dir.File("folder.tnw"), "notes"));
    EXPECT_EQ(rec.Errors(), std::vector<std::string>{FileError("Cannot open notes file for write",
                                                               dir.File("folder.tnw.txt"))});
    rec.Clear();
    std::filesystem::create_symlink("/dev/full", dir.File("full.tnw.txt"));
    EXPECT_FALSE(WriteNotesFile(dir.File("full.tnw"), "notes"));
    ASSERT_EQ(rec.Errors().size(), 1u);
}

} // namespace
