#include "model/DesignFiles.h"

#include "core/Report.h"
#include "model/Component.h"
#include "model/DataBase.h"
#include "model/NetList.h"
#include "model/Sheet.h"
#include "model/SideFiles.h"
#include "model/Workspace.h"

namespace tnw {

namespace {

// Runs op on every component in list order; false when any call failed or noted a failed file.
template <typename Op> bool EachComponent(SheetModel& sheet, Op op) {
    bool ok = true;
    for (Component* c : sheet.Nets->Components) {
        if (!c) continue;
        SideFileCheck check;
        const int result = op(*c);
        if (result == 0 || check.Failed()) ok = false;
    }
    return ok;
}

} // namespace

bool WriteSetupFiles(const std::string& designFile, SheetModel& sheet) {
    return EachComponent(sheet, [&](Component& c) {
        return c.WriteSetup(SetupFileName(designFile, c.InstanceName));
    });
}

bool WriteDataFiles(const std::string& designFile, SheetModel& sheet) {
    return EachComponent(
        sheet, [&](Component& c) { return c.WriteData(DataFileName(designFile, c.InstanceName)); });
}

bool ReadSetupFiles(const std::string& designFile, SheetModel& sheet) {
    bool ok = true;
    for (Component* c : sheet.Nets->Components) {
        if (!c) continue;
        SideFileCheck check;
        if (c->ReadSetup(SetupFileName(designFile, c->InstanceName)) != 0) {
            if (check.Failed()) ok = false;
            continue;
        }
        // Only the kind's own failure sends it to the ".set" name, whose result then counts.
        SideFileCheck alternative;
        if (c->ReadSetup(AltSetupFileName(designFile, c->InstanceName)) == 0 ||
            alternative.Failed())
            ok = false;
    }
    return ok;
}

bool ReadDataFiles(const std::string& designFile, SheetModel& sheet) {
    return EachComponent(
        sheet, [&](Component& c) { return c.ReadData(DataFileName(designFile, c.InstanceName)); });
}

bool SaveDesign(SheetModel& sheet, const std::string& designFile) {
    bool ok = DataBase().Write(*sheet.Nets, designFile);
    ok = WriteSetupFiles(designFile, sheet) && ok;
    ok = WriteDataFiles(designFile, sheet) && ok;
    if (ok) sheet.Modified = false;
    return ok;
}

OpenedDesign OpenDesign(Workspace& workspace, const std::string& designFile) {
    OpenedDesign opened;
    workspace.OpenDirectory = DirectoryOf(designFile);
    SheetModel* sheet = workspace.NewSheet(designFile);
    opened.Sheet = sheet;
    try {
        bool complete = DataBase().Read(designFile, *sheet);
        if (!complete) ReportError("Could not read database file");
        complete = ReadSetupFiles(designFile, *sheet) && complete;
        complete = ReadDataFiles(designFile, *sheet) && complete;
        opened.Complete = complete;
    } catch (const ConversionError& error) {
        // The command ends here: what was read stays, and nothing counts as saved.
        ReportConversionError(error);
        sheet->RedrawWires();
        return opened;
    }
    sheet->RedrawWires();
    sheet->Modified = false;
    workspace.Saved = true;
    return opened;
}

} // namespace tnw
