#include "components/control/ControlExtension.h"

#include "components/control/SubDesignLoader.h"
#include "model/Workspace.h"

namespace tnw {

// Sets the workspace's hook for making sub-designs, replacing one set before.
void InstallControlFlow(Workspace& workspace) {
    workspace.MakeSubDesign = MakeSubDesign;
}

} // namespace tnw
