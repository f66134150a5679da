#pragma once
// File-system steps for tests: the system's own, counted, with the steps of chosen ordinals
// refused; in place while the object lives.

#include "model/FileSteps.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tnw::test {

class RefusingFileSteps : public FileSteps {
public:
    struct Step {
        // "make", "link", "sync", "syncfolder", "mode", "rename" or "remove"
        std::string what;
        // the files it was given; "make" and "link" add the name made, when one was
        std::vector<std::string> files;
        bool refused = false;
    };

    // Refuses the steps whose ordinals (from 1) are listed.
    explicit RefusingFileSteps(std::set<int> refused = {})
        : m_refused(std::move(refused)), m_previous(SetFileSteps(this)) {}
    ~RefusingFileSteps() override { SetFileSteps(m_previous); }
    RefusingFileSteps(const RefusingFileSteps&) = delete;
    RefusingFileSteps& operator=(const RefusingFileSteps&) = delete;

    std::string MakeUniqueBeside(const std::string& file) override {
        if (Refuse("make", {file})) return After(std::string());
        const std::string made = FileSteps::MakeUniqueBeside(file);
        if (!made.empty()) steps.back().files.push_back(made);
        return After(made);
    }
    Linked LinkBeside(const std::string& file, std::string& link) override {
        if (Refuse("link", {file})) return After(Linked::Refused);
        const Linked linked = noLinks ? Linked::NoLinks : FileSteps::LinkBeside(file, link);
        if (linked == Linked::Yes) steps.back().files.push_back(link);
        return After(linked);
    }
    bool SyncFiles(const std::vector<std::string>& files) override {
        return After(!Refuse("sync", files) && FileSteps::SyncFiles(files));
    }
    bool SyncFolder(const std::string& folder) override {
        return After(!Refuse("syncfolder", {folder}) && FileSteps::SyncFolder(folder));
    }
    bool SetMode(const std::string& file, mode_t mode) override {
        return After(!Refuse("mode", {file}) && FileSteps::SetMode(file, mode));
    }
    bool Rename(const std::string& from, const std::string& to) override {
        return After(!Refuse("rename", {from, to}) && FileSteps::Rename(from, to));
    }
    bool Remove(const std::string& file) override {
        return After(!Refuse("remove", {file}) && FileSteps::Remove(file));
    }

    // Every step asked for, in order.
    std::vector<Step> steps;
    // As on a file system without links.
    bool noLinks = false;
    // Called after each step has been taken (or refused), with its ordinal.
    std::function<void(int)> after;

private:
    bool Refuse(const char* what, std::vector<std::string> files) {
        const bool refused = m_refused.count(static_cast<int>(steps.size()) + 1) > 0;
        steps.push_back({what, std::move(files), refused});
        return refused;
    }
    template <typename T> T After(T result) {
        if (after) after(static_cast<int>(steps.size()));
        return result;
    }

    std::set<int> m_refused;
    FileSteps* m_previous;
};

} // namespace tnw::test
