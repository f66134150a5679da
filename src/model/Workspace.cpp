#include "model/Workspace.h"

#include "core/Report.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tnw {

Workspace::Workspace() {
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    if (!ec) StartDirectory = cwd.string();
}

Workspace::~Workspace() = default;

SheetModel* Workspace::NewSheet(const std::string& caption) {
    return CreateSheet(caption);
}

SheetModel* Workspace::CreateSheet(const std::string& caption) {
    auto sheet = std::make_shared<SheetModel>(caption, this);
    SheetList.push_front(sheet);
    ActiveSheet = sheet.get();
    if (SheetCreated) SheetCreated(*sheet);
    return sheet.get();
}

SheetModel* Workspace::FindCurrentSheet(const std::string& activeCaption) {
    for (const auto& sheet : SheetList) {
        ActiveSheet = sheet.get();
        if (sheet->Caption == activeCaption) break;
    }
    return ActiveSheet;
}

SheetModel* Workspace::FindSheet(const std::string& caption) const {
    for (const auto& sheet : SheetList)
        if (sheet->Caption == caption) return sheet.get();
    return nullptr;
}

bool Workspace::CloseSheet(SheetModel* sheet) {
    auto it = std::find_if(SheetList.begin(), SheetList.end(),
                           [sheet](const auto& s) { return s.get() == sheet; });
    if (it == SheetList.end()) return false;
    if (sheet->UsedAsSubcomponent) {
        ReportError("This window cannot be closed. It is used as a subcomponent.");
        return false;
    }
    for (const auto& open : SheetList)
        if (std::find(sheet->SubSheets.begin(), sheet->SubSheets.end(), open.get()) !=
            sheet->SubSheets.end())
            open->UsedAsSubcomponent = false;
    const std::shared_ptr<SheetModel> keep = *it;
    SheetList.erase(it);
    // A closed sheet is never left active.
    if (ActiveSheet == sheet) ActiveSheet = SheetList.empty() ? nullptr : SheetList.front().get();
    return true;
}

bool Workspace::AnyModified() const {
    return std::any_of(SheetList.begin(), SheetList.end(),
                       [](const auto& sheet) { return sheet->Modified; });
}

void Workspace::SetCurrentSimulator(std::shared_ptr<Simulator> simulator) {
    CurrentSimulator = std::move(simulator);
}

} // namespace tnw
