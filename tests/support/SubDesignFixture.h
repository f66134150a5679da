#pragma once
// A workspace that loads sub-designs, with the sub-design fixture designs of tests/data/sub
// copied into a directory of its own, its messages recorded and the sheets it drops noted.

#include "components/control/ControlExtension.h"
#include "model/DesignFiles.h"
#include "model/Sheet.h"
#include "model/Workspace.h"
#include "support/RecordingReporter.h"
#include "support/SheetEdits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tnw::test {

struct SubDesignFixture : ::testing::Test {
    RecordingReporter rec;
    TempDir dir;
    Workspace ws;
    std::vector<std::string> dropped;

    SubDesignFixture() {
        InstallControlFlow(ws);
        // Bodies are looked up where the designs are.
        ws.OpenDirectory = dir.Path();
        ws.SheetDropped = [this](SheetModel& s) { dropped.push_back(s.Caption); };
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(TNW_TEST_DATA) + "/sub"))
            std::filesystem::copy_file(entry.path(), dir.File(entry.path().filename().string()));
    }

    OpenedDesign Open(const std::string& name) { return OpenDesign(ws, dir.File(name)); }

    // Captions of the open sheets, newest first.
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const auto& sheet : ws.SheetList)
            captions.push_back(sheet->Caption);
        return captions;
    }

    // A design built on a sheet of a workspace of its own, saved into the directory.
    std::string Save(const std::string& name, const std::function<void(SheetModel&)>& build) {
        Workspace scratch;
        InstallControlFlow(scratch);
        scratch.OpenDirectory = dir.Path();
        SheetModel& sheet = *scratch.NewSheet(name);
        build(sheet);
        EXPECT_TRUE(SaveDesign(sheet, dir.File(name))) << name;
        return dir.File(name);
    }


    // Replaces a whole line of a copied file.
    void Edit(const std::string& name, const std::string& line, const std::string& by) {
        std::string text = TempDir::Read(dir.File(name));
        const std::string from = "\r\n" + line + "\r\n";
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << line;
        text.replace(at, from.size(), "\r\n" + by + "\r\n");
        TempDir::Write(dir.File(name), text);
    }
};

} // namespace tnw::test
