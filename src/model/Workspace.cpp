/*
 * Keeps the open sheets in a list that shares ownership of them, with a plain pointer marking the
 * active one. New sheets go in at the front, so a forward search by caption meets the newest
 * first. Whatever takes a sheet off the list must also repoint the active pointer and release the
 * bodies tied to that sheet, which closing and dropping each do in their own way. Sheet numbers
 * only grow, so a number noted earlier separates older sheets from later ones.
 */
#include "model/Workspace.h"

#include "core/Report.h"
#include "model/Component.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace tnw {

Workspace::Workspace() {
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    // If the directory can't be read, the error code is set instead of an exception thrown, and
    // StartDirectory stays empty.
    if (!ec) StartDirectory = cwd.string();
}

Workspace::~Workspace() = default;

SheetModel* Workspace::NewSheet(const std::string& caption) {
    return CreateSheet(caption);
}

SheetModel* Workspace::CreateSheet(const std::string& caption) {
    auto sheet = std::make_shared<SheetModel>(caption, this);
    // Incremented before use, so the first sheet gets 1 and a mark of 0 precedes every sheet.
    sheet->SheetNumber = ++m_sheetsMade;
    SheetList.push_front(sheet);
    ActiveSheet = sheet.get();
    // Called last, so the handler finds the sheet already numbered, listed and active.
    if (SheetCreated) SheetCreated(*sheet);
    return sheet.get();
}

SheetModel* Workspace::FindCurrentSheet(const std::string& activeCaption) {
    for (const auto& sheet : SheetList) {
        // Set before the caption is compared: if nothing matches, the last sheet visited, the
        // oldest, stays active.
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
    // Compares addresses only, so a null or unlisted pointer returns false before anything reads
    // through it.
    auto it = std::find_if(SheetList.begin(), SheetList.end(),
                           [sheet](const auto& s) { return s.get() == sheet; });
    if (it == SheetList.end()) return false;
    if (sheet->UsedAsSubcomponent) {
        ReportError("This window cannot be closed. It is used as a subcomponent.");
        return false;
    }
    for (const auto& open : SheetList) {
        // SubSheets entries are only compared, never followed; the sheets changed are those still
        // listed.
        if (std::find(sheet->SubSheets.begin(), sheet->SubSheets.end(), open.get()) ==
            sheet->SubSheets.end())
            continue;
        open->UsedAsSubcomponent = false;
        // The closed sheet's wires may go with it: a body run by itself reads none of them.
        for (Component* c : open->Nets->Components)
            for (int i = 0; c && i < Component::kMaxInputs; ++i)
                c->SetExternalInput(nullptr, i);
    }
    // Holds the sheet past the erase, so it can't be destroyed before ActiveSheet has been moved
    // off it.
    const std::shared_ptr<SheetModel> keep = *it;
    SheetList.erase(it);
    // A closed sheet is never left active.
    if (ActiveSheet == sheet) ActiveSheet = SheetList.empty() ? nullptr : SheetList.front().get();
    return true;
}

bool Workspace::IsOpen(const SheetModel* sheet) const {
    return Shared(sheet) != nullptr;
}

std::shared_ptr<SheetModel> Workspace::Shared(const SheetModel* sheet) const {
    for (const auto& open : SheetList)
        if (open.get() == sheet) return open;
    return nullptr;
}

void Workspace::DropSheetsAfter(std::uint64_t mark) {
    // These owners keep the addresses comparable and the sheets alive for SheetDropped after they
    // leave the list. With sheets 5, 4 and 3 and a mark of 3, sheets 5 and 4 are dropped.
    std::vector<std::shared_ptr<SheetModel>> dropped;
    for (const auto& open : SheetList)
        if (open->SheetNumber > mark) dropped.push_back(open);
    if (dropped.empty()) return;
    const auto isDropped = [&](const SheetModel* s) {
        return std::any_of(dropped.begin(), dropped.end(),
                           [s](const auto& d) { return d.get() == s; });
    };
    std::erase_if(SheetList, [&](const auto& s) { return isDropped(s.get()); });
    for (const auto& open : SheetList)
        std::erase_if(open->SubSheets, isDropped);
    if (isDropped(ActiveSheet)) ActiveSheet = SheetList.empty() ? nullptr : SheetList.front().get();
    // Runs once the list, the remaining SubSheets and ActiveSheet no longer refer to dropped
    // sheets, so a handler sees the final state. Unlike CloseSheet, a sheet in use as a body is
    // not refused.
    for (const auto& sheet : dropped) {
        sheet->UsedAsSubcomponent = false;
        sheet->SubSheets.clear();
        if (SheetDropped) SheetDropped(*sheet);
    }
}

bool Workspace::AnyModified() const {
    return std::any_of(SheetList.begin(), SheetList.end(),
                       [](const auto& sheet) { return sheet->Modified; });
}

void Workspace::SetCurrentSimulator(std::shared_ptr<Simulator> simulator) {
    CurrentSimulator = std::move(simulator);
}

} // namespace tnw
