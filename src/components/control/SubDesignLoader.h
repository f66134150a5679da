#pragma once
// The sub-design loader: builds the container of a "User" or "New" instance. A "User" reads
// its body design into a sheet of its own, minimised on silver, marked as used by the
// instance and recorded among the parent sheet's sub-design sheets, and gets one pin per body
// Input and Output, in the body's list order. A "New" gets the pin counts it is given (from
// its stored pin records, or asked) and a blank sheet.
//
// A body that cannot be loaded, for whatever reason, leaves nothing behind: every sheet its
// loading opened is closed again, and the parent sheet counts the failure. A number that does
// not convert while a body is read is passed on to the command after that cleanup.

#include "model/Component.h"
#include "model/Sheet.h"

#include <memory>
#include <optional>
#include <string>

namespace tnw {

// The Workspace::MakeSubDesign of the programs. fileName is the body design read from a design
// file; empty, the workspace's ChooseBodyFile asks for one (cancelled: null, silently). A body
// that is one of the design files being read is refused as unreadable.
std::unique_ptr<Component> MakeSubDesign(SheetModel& parent, const std::string& type,
                                         const std::string& instanceName,
                                         const std::string& fileName,
                                         const std::optional<PinCounts>& stored);

// The label of a sub-design: the file name without its directory, up to its first "."; "comp"
// for a path of 10 characters or fewer.
std::string BaseNameOf(const std::string& path);

} // namespace tnw
