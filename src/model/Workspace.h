#pragma once
// What the main window holds apart from its windows: the open sheets (newest first), the
// active sheet, the start and open directories, the one saved flag of all designs and the
// simulator of the current or last run. The main window wraps it and makes a window for every
// sheet it creates.

#include "model/Sheet.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tnw {

class Simulator;

class Workspace {
public:
    // Builds the container of a sub-design or loop instance, reading its body into a sheet of
    // its own; installed by the sub-design loader. Without one such types cannot be made.
    // stored holds the pin counts of the instance's record when it is read from a design file.
    using SubDesignMaker = std::function<std::unique_ptr<Component>(
        SheetModel& parent, const std::string& type, const std::string& instanceName,
        const std::string& fileName, const std::optional<PinCounts>& stored)>;

    // The start directory is the working directory of the process at construction.
    Workspace();
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // A new sheet with the caption, put at the head of the list and made active. NewSheet is
    // File New's and File Open's, CreateSheet the sub-design loader's; in the core they agree.
    SheetModel* NewSheet(const std::string& caption);
    SheetModel* CreateSheet(const std::string& caption);
    // Makes the newest sheet with the caption active, or the oldest when none has it, and
    // returns the active sheet (unchanged when there are no sheets).
    SheetModel* FindCurrentSheet(const std::string& activeCaption);
    // The newest sheet with the caption; null when none has it.
    SheetModel* FindSheet(const std::string& caption) const;
    // Closes a sheet: refused with a message while it is the body of an instance on another
    // sheet; otherwise the bodies loaded from it may be closed afterwards (their Inputs let go
    // of its wires), and it leaves the list (its netlist lives on while a run or a view still
    // holds it).
    bool CloseSheet(SheetModel* sheet);
    // True while the sheet is one of the open sheets.
    bool IsOpen(const SheetModel* sheet) const;
    // The open sheet as the list holds it; null when it is not open.
    std::shared_ptr<SheetModel> Shared(const SheetModel* sheet) const;
    // Sheets are numbered as they are made: the number of the last one made (0 before any).
    std::uint64_t LastSheetNumber() const { return m_sheetsMade; }
    // Closes, without asking, every sheet made after the mark (the bodies of an instance that
    // was not made or was discarded): no sheet lists them any longer and SheetDropped is told
    // of each.
    void DropSheetsAfter(std::uint64_t mark);

    // True when an open sheet holds changes that were not saved.
    bool AnyModified() const;

    const std::string& GetStartDirectory() const { return StartDirectory; }
    const std::string& GetOpenDirectory() const { return OpenDirectory; }
    std::shared_ptr<Simulator> GetSimulator() const { return CurrentSimulator; }
    void SetCurrentSimulator(std::shared_ptr<Simulator> simulator);

    // Newest first.
    std::deque<std::shared_ptr<SheetModel>> SheetList;
    SheetModel* ActiveSheet = nullptr;
    std::shared_ptr<Simulator> CurrentSimulator;
    std::string StartDirectory;
    std::string OpenDirectory;
    // Cleared by every edit, set by a save or an open of any sheet. Only a summary: what closing
    // a sheet or leaving the program asks is decided by each sheet's Modified flag.
    bool Saved = true;

    SubDesignMaker MakeSubDesign;
    // The prompts of the sub-design loader, answered by the windows. The body design file of a
    // new sub-design instance, empty when cancelled; unset, it counts as cancelled.
    std::function<std::string()> ChooseBodyFile;
    // The numbers of inputs and outputs of a new blank component, none when the question was
    // cancelled; a count that is no number throws ConversionError. Unset, no such component can
    // be placed.
    std::function<std::optional<PinCounts>()> AskNewPinCounts;
    // Told of every sheet created, so that the main window can give it a window.
    std::function<void(SheetModel&)> SheetCreated;
    // Told of every sheet that DropSheetsAfter closes, so that its window goes too.
    std::function<void(SheetModel&)> SheetDropped;

private:
    std::uint64_t m_sheetsMade = 0;
};

} // namespace tnw
