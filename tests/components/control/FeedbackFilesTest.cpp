// A feedback design whose initial value does not read from its data file, run, saved and read
// again: the files saved agree with each other and give what ran.

#include "components/control/Feedback.h"
#include "model/DesignFiles.h"
#include "model/Sheet.h"
#include "model/Workspace.h"
#include "support/RecordingHost.h"
#include "support/RecordingReporter.h"
#include "support/RunAsSaved.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tnw::test {
namespace {

TEST(FeedbackFiles, ADataFileThatDoesNotReadLeavesAnInitialValueOfTheStoredSize) {
    RecordingReporter rec;
    RecordingHost host;
    TempDir dir;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TNW_TEST_DATA) + "/feedback")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("unread_data.", 0) == 0)
            std::filesystem::copy_file(entry.path(), dir.File(name));
    }
    Workspace ws;
    InstallControlFlow(ws);
    // The setup file gives 1 x 1; the data file's number does not convert.
    const OpenedDesign opened = OpenDesign(ws, dir.File("unread_data.tnw"));
    ASSERT_NE(opened.Sheet, nullptr);
    EXPECT_EQ(rec.Errors(), (std::vector<std::string>{"conversion: 'x' is not a valid number"}));
    auto* feedback = dynamic_cast<FeedbackComp*>(opened.Sheet->FindInstanceByNumber(2));
    ASSERT_NE(feedback, nullptr);
    const RealDouble initial = feedback->GetInitial<RealDouble>();
    EXPECT_EQ(initial.GetRows(), 1u);
    EXPECT_EQ(initial.GetColumns(), 1u);

    const std::string saved = dir.File("saved.tnw");
    ExpectRunsAsSaved(ws, *opened.Sheet, saved, "unread_data");
    EXPECT_EQ(TempDir::Read(dir.File("saved.X2.dat")), "1\t\r\n");
    EXPECT_EQ(TempDir::Read(dir.File("saved.X2.sup")).rfind("Rows\r\n1\r\nColumns\r\n1\r\n", 0),
              0u);
}

} // namespace
} // namespace tnw::test
