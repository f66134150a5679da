#include "model/DesignFiles.h"

#include "core/Report.h"
#include "model/Component.h"
#include "model/DataBase.h"
#include "model/NetList.h"
#include "model/Sheet.h"
#include "model/SideFiles.h"
#include "model/Workspace.h"

#include <ios>
#include <iterator>

namespace tnw {

namespace {

// Runs op on every component in list order, its messages naming the instance; false when any
// call failed or noted a failed file. A write stops at the first failure: the save it serves
// has failed, and one message says so.
template <typename Op> bool EachComponent(SheetModel& sheet, bool stopAtFailure, Op op) {
    bool ok = true;
    for (Component* c : sheet.Nets->Components) {
        if (!c) continue;
        SideFileOwner owner(c->InstanceName);
        SideFileCheck check;
        const int result = op(*c);
        if (result == 0 || check.Failed()) {
            ok = false;
            if (stopAtFailure) break;
        }
    }
    return ok;
}

// Passes every message on to the reporter in place, noting whether an error was among them.
class ErrorNotingReporter : public Reporter {
public:
    ErrorNotingReporter() : m_next(SetReporter(this)) {}
    ~ErrorNotingReporter() override { SetReporter(m_next); }
    ErrorNotingReporter(const ErrorNotingReporter&) = delete;
    ErrorNotingReporter& operator=(const ErrorNotingReporter&) = delete;

    ErrorAnswer Error(const std::string& text) override {
        m_errors = true;
        return m_next->Error(text);
    }
    bool Warning(const std::string& title, const std::string& text) override {
        return m_next->Warning(title, text);
    }
    void LogLine(const std::string& line) override { m_next->LogLine(line); }
    void ConversionFailure(const std::string& text) override {
        m_errors = true;
        m_next->ConversionFailure(text);
    }
    void LogBurstEnded() override { m_next->LogBurstEnded(); }
    bool ErrorsReported() const { return m_errors; }

private:
    Reporter* m_next;
    bool m_errors = false;
};

} // namespace

bool WriteSetupFiles(const std::string& designFile, SheetModel& sheet) {
    return EachComponent(sheet, true, [&](Component& c) {
        return c.WriteSetup(SetupFileName(designFile, c.InstanceName));
    });
}

bool WriteDataFiles(const std::string& designFile, SheetModel& sheet) {
    return EachComponent(sheet, true, [&](Component& c) {
        return c.WriteData(DataFileName(designFile, c.InstanceName));
    });
}

bool ReadSetupFiles(const std::string& designFile, SheetModel& sheet) {
    bool ok = true;
    for (Component* c : sheet.Nets->Components) {
        if (!c) continue;
        SideFileOwner owner(c->InstanceName);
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
    return EachComponent(sheet, false, [&](Component& c) {
        return c.ReadData(DataFileName(designFile, c.InstanceName));
    });
}

DesignRead ReadDesign(const std::string& designFile, SheetModel& sheet, bool body) {
    DesignRead read;
    read.DesignFile = DataBase().Read(designFile, sheet) && !(body && sheet.FailedBodies > 0);
    if (!read.DesignFile) {
        ReportError("Could not read database file");
        if (body) return read;
    }
    read.SideFiles = ReadSetupFiles(designFile, sheet);
    read.SideFiles = ReadDataFiles(designFile, sheet) && read.SideFiles;
    return read;
}

bool SaveDesign(SheetModel& sheet, const std::string& designFile, const std::string* notes) {
    SideFileStaging staging;
    const bool ok = DataBase().Write(*sheet.Nets, designFile) &&
                    WriteSetupFiles(designFile, sheet) && WriteDataFiles(designFile, sheet) &&
                    (!notes || WriteNotesFile(designFile, *notes)) && staging.Commit();
    if (ok) {
        sheet.Modified = false;
        if (Workspace* ws = sheet.GetWorkspace()) ws->Saved = true;
    }
    return ok;
}

OpenedDesign OpenDesign(Workspace& workspace, const std::string& designFile) {
    OpenedDesign opened;
    workspace.OpenDirectory = DirectoryOf(designFile);
    SheetModel* sheet = workspace.NewSheet(designFile);
    opened.Sheet = sheet;
    sheet->DesignFileName = designFile;
    bool ended = false;
    // Every instance read dumps itself to the run log. The burst outlives the noting reporter,
    // so that its end reaches the reporter in place.
    LogBurst burst;
    ErrorNotingReporter noting;
    try {
        const DesignRead read = ReadDesign(designFile, *sheet, false);
        // A sub-design whose body could not be loaded is missing from the design.
        opened.Complete = read.DesignFile && read.SideFiles && sheet->FailedBodies == 0;
    } catch (const NotADesignFile& error) {
        ReportConversionError(error);
        ended = true;
        opened.NotADesign = true;
        sheet->DesignFileName = SheetModel::kDefaultDesignFileName;
    } catch (const ConversionError& error) {
        // The command ends here: what was read stays, and nothing counts as saved.
        ReportConversionError(error);
        ended = true;
    } catch (const std::ios_base::failure& error) {
        // A file that fails while it is read (a device error) ends the command the same way.
        ReportError(error.what());
        ended = true;
    }
    sheet->RedrawWires();
    // The reading's own wires marked the sheet; the user has changed nothing yet.
    sheet->Modified = false;
    // Instances not made and wires refused are left out of the sheet: saving it must not
    // replace the file unasked.
    opened.ErrorsReported = noting.ErrorsReported();
    sheet->HasDesignFile = opened.Complete && !opened.ErrorsReported;
    if (!ended) workspace.Saved = true;
    return opened;
}

std::string NotesFileName(const std::string& designFile) {
    return designFile + ".txt";
}

bool WriteNotesFile(const std::string& designFile, const std::string& notes) {
    SideFileWriter file(NotesFileName(designFile));
    if (!file) {
        ReportError(SideFileMessage("Cannot open notes file for write", NotesFileName(designFile)));
        return false;
    }
    std::string text;
    text.reserve(notes.size() + notes.size() / 16 + 2);
    for (char c : notes) {
        if (c == '\n') text += '\r';
        text += c;
    }
    text += "\r\n";
    file << text;
    return file.Close();
}

bool ReadNotesFile(const std::string& designFile, std::string& notes) {
    notes.clear();
    SideFileReader file(NotesFileName(designFile));
    if (!file) return false;
    const std::string raw{std::istreambuf_iterator<char>(file.Stream()),
                          std::istreambuf_iterator<char>()};
    notes.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')) notes += raw[i];
    // The end of the last line closes it; it does not begin another.
    if (!notes.empty() && notes.back() == '\n') notes.pop_back();
    return true;
}

} // namespace tnw
