#pragma once
// File-system steps for tests: the system's own, counted, with the steps of chosen ordinals
// refused; in place while the object lives.

#include "model/FileSteps.h"

#include <set>
#include <string>
#include <vector>

namespace tnw::test {

class RefusingFileSteps : public FileSteps {
public:
    struct Step {
        std::string what; // "make", "rename" or "remove"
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
        return Refuse("make", {file}) ? std::string() : FileSteps::MakeUniqueBeside(file);
    }
    bool Rename(const std::string& from, const std::string& to) override {
        return !Refuse("rename", {from, to}) && FileSteps::Rename(from, to);
    }
    bool Remove(const std::string& file) override {
        return !Refuse("remove", {file}) && FileSteps::Remove(file);
    }

    // Every step asked for, in order.
    std::vector<Step> steps;

private:
    bool Refuse(const char* what, std::vector<std::string> files) {
        const bool refused = m_refused.count(static_cast<int>(steps.size()) + 1) > 0;
        steps.push_back({what, std::move(files), refused});
        return refused;
    }

    std::set<int> m_refused;
    FileSteps* m_previous;
};

} // namespace tnw::test
