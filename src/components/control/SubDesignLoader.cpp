/*
 * Builds the container component for a sub-design instance together with the sheet that holds its
 * body. MakeSubDesign looks up the type and settles the file; LoadBody then reads the file into a
 * new sheet, counts its Input and Output components and maps them to the container's pins. A type
 * without a maker gets a blank sheet instead. A list of the files being read, shared by nested
 * loads, stops a design from containing itself. A body that fails to load has its sheets dropped
 * and is counted in the parent.
 */
#include "components/control/SubDesignLoader.h"

#include "components/control/Containers.h"
#include "components/control/New.h"
#include "core/Report.h"
#include "model/DesignFiles.h"
#include "model/NetList.h"
#include "model/RunStep.h"
#include "model/SideFiles.h"
#include "model/Workspace.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace tnw {

namespace {

constexpr const char* kCannotCreate = "Instance cannot be created.";
constexpr const char* kCannotRead = "Could not read database file";

// The design files being read, outermost first, as canonical paths.
std::vector<std::string>& FilesBeingRead() {
    // One list for the whole program, so that a load nested inside another sees the files of the
    // outer ones.
    static std::vector<std::string> files;
    return files;
}

// Brings different spellings of a path to one text, since files are compared as strings. If
// weakly_canonical fails, the absolute path is used; that call resets ec, so the raw path is
// returned only when both fail.
std::string Canonical(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
    if (ec) p = std::filesystem::absolute(path, ec).lexically_normal();
    return ec ? path : p.string();
}

// Notes the files being read while a body is: the design holding the instance (when it is
// being read itself) and the body.
class ReadingBody {
public:
    ReadingBody(const std::string& parentFile, bool parentBeingRead, const std::string& body) {
        std::vector<std::string>& files = FilesBeingRead();
        // The order matters: the parent goes in before the search, so a design that names itself
        // as body is found. The body goes in after it, or it would always find itself.
        if (parentBeingRead) Push(Canonical(parentFile));
        m_body = Canonical(body);
        m_recursive = std::find(files.begin(), files.end(), m_body) != files.end();
        Push(m_body);
    }
    ~ReadingBody() {
        std::vector<std::string>& files = FilesBeingRead();
        // Removes just what this object added, one entry or two. That works because nested loads
        // end before the outer one, also when an exception passes through.
        files.resize(files.size() - m_pushed);
    }
    // A copy would remove the same entries a second time.
    ReadingBody(const ReadingBody&) = delete;
    ReadingBody& operator=(const ReadingBody&) = delete;

    // The body is a file being read already: reading it again would never end.
    bool Recursive() const { return m_recursive; }

private:
    void Push(const std::string& file) {
        FilesBeingRead().push_back(file);
        ++m_pushed;
    }
    std::string m_body;
    bool m_recursive = false;
    std::size_t m_pushed = 0;
};

// Both ends are allowed: 0 and 5 pass, 6 is refused. SubDesignComp would silently cut a larger
// count.
bool InRange(const PinCounts& counts) {
    const auto ok = [](int n) { return n >= 0 && n <= SubDesignComp::kMaxPins; };
    return ok(counts.Inputs) && ok(counts.Outputs);
}

std::unique_ptr<Component> MakeNew(Workspace& workspace, const std::string& instanceName,
                                   const std::optional<PinCounts>& stored) {
    std::optional<PinCounts> counts = stored;
    // Asks only when no counts were stored. Without an answer the result is null and no message is
    // given.
    if (!counts && workspace.AskNewPinCounts) counts = workspace.AskNewPinCounts();
    if (!counts) return nullptr;
    if (!InRange(*counts)) {
        ReportError(kCannotCreate);
        return nullptr;
    }
    auto made = std::make_unique<NewComp>(instanceName, 2, 2, counts->Inputs, counts->Outputs);
    // Its body starts blank; it is neither marked nor recorded.
    workspace.CreateSheet(instanceName)->ShowAsBody(colours::White);
    return made;
}

// Reads the body into a new sheet and builds the container; null after a message.
std::unique_ptr<Component> LoadBody(SheetModel& parent, Workspace& workspace,
                                    const ContainerType& type, const std::string& instanceName,
                                    const std::string& bodyFile, bool parentBeingRead) {
    // Lives until LoadBody returns, so it covers the reading of the body's own sub-designs.
    ReadingBody reading(parent.DesignFileName, parentBeingRead, bodyFile);
    if (reading.Recursive()) {
        ReportError(kCannotRead);
        return nullptr;
    }
    SheetModel& body = *workspace.CreateSheet(instanceName);
    parent.SubSheets.push_back(&body);
    body.ShowAsBody(colours::Silver);
    parent.RedrawWires();
    body.DesignFileName = bodyFile;
    body.UsedAsSubcomponent = true;
    // A body whose own sub-designs failed is missing parts: it fails too.
    if (!ReadDesign(bodyFile, body, true).DesignFile) return nullptr;

    std::vector<Component*> inputs;
    std::vector<Component*> outputs;
    for (Component* c : body.Nets->Components) {
        if (c->ComponentName == kBodyInputName) inputs.push_back(c);
        if (c->ComponentName == kBodyOutputName) outputs.push_back(c);
    }
    const int in = static_cast<int>(inputs.size());
    const int out = static_cast<int>(outputs.size());
    // Checked before the container is made, because its pins could not stand for all the ports of
    // a larger body.
    if (!InRange({in, out})) {
        ReportError(kCannotCreate);
        return nullptr;
    }
    std::unique_ptr<SubDesignComp> made = type.Make(instanceName, in, out);
    if (!made) {
        ReportError(kCannotCreate);
        return nullptr;
    }
    made->FileName = bodyFile;
    // Pin numbers follow the body's list order, whatever the setup files held.
    const auto number = [](Component* c, int n) {
        // A component that has the port name but is no BodyPortKind is still mapped, just not
        // numbered.
        if (auto* port = dynamic_cast<BodyPortKind*>(c)) port->SetPinNumber(n);
    };
    // Pin indexes count from 0 and pin numbers from 1: the third Input in the list gets index 2
    // and number 3.
    for (int i = 0; i < in; ++i) {
        made->MapInputPin(inputs[i], i);
        number(inputs[i], i + 1);
    }
    for (int i = 0; i < out; ++i) {
        made->MapOutputPin(outputs[i], i);
        number(outputs[i], i + 1);
    }
    made->DisplayName = BaseNameOf(bodyFile);
    // The container holds the sheet weakly but shares its net list, so the components mapped above
    // outlive a closed sheet.
    made->SetBody(workspace.Shared(&body));
    // Read as it is in its file.
    body.Modified = false;
    parent.RedrawWires();
    return made;
}

} // namespace

std::unique_ptr<Component> MakeSubDesign(SheetModel& parent, const std::string& type,
                                         const std::string& instanceName,
                                         const std::string& fileName,
                                         const std::optional<PinCounts>& stored) {
    Workspace* workspace = parent.GetWorkspace();
    if (!workspace) {
        ReportError(kCannotCreate);
        return nullptr;
    }
    const ContainerType* container = FindContainerType(type);
    if (!container) {
        ReportError(kCannotCreate);
        return nullptr;
    }
    // A type whose body is not read starts blank.
    if (!container->Make) return MakeNew(*workspace, instanceName, stored);
    std::string bodyFile = fileName;
    if (bodyFile.empty() && workspace->ChooseBodyFile) bodyFile = workspace->ChooseBodyFile();
    // With no file named or chosen, the result is null, without a message or a counted failure.
    if (bodyFile.empty()) return nullptr;

    // Taken before any sheet is made, so that a failure drops the body's sheet and those of its
    // nested bodies alike.
    const std::uint64_t mark = workspace->LastSheetNumber();
    std::unique_ptr<Component> made;
    try {
        // A file name given by the caller is taken to mean that the parent is itself being read,
        // so its path joins the recursion check.
        made = LoadBody(parent, *workspace, *container, instanceName, bodyFile, !fileName.empty());
    } catch (...) {
        // The same clean-up as for a null result, after which the caller still gets the exception.
        workspace->DropSheetsAfter(mark);
        ++parent.FailedBodies;
        throw;
    }
    if (!made) {
        workspace->DropSheetsAfter(mark);
        ++parent.FailedBodies;
    }
    return made;
}

std::string BaseNameOf(const std::string& path) {
    // The length is that of the whole path, not of the name alone: "ab/x.txt" has 8 characters and
    // gives "comp".
    if (path.size() <= 10) return "comp";
    const std::string name = FileNamePart(path);
    // Cuts at the first dot, so "filter.v2.txt" becomes "filter". A name without a dot is kept
    // whole.
    return name.substr(0, name.find('.'));
}

} // namespace tnw
