#include "components/control/ControlKinds.h"

#include "components/control/Case.h"
#include "components/control/ConnectTo.h"
#include "components/control/Containers.h"
#include "components/control/Feedback.h"
#include "components/control/FileIO.h"
#include "components/control/If.h"
#include "components/control/LastValue.h"
#include "components/control/LoopVar.h"

namespace tnw {

std::vector<FactoryRow> ControlKinds() {
    // The sub-design types are built by the sub-design loader; their rows make a plain
    // component, as does a named connection read from a design file.
    std::vector<FactoryRow> rows = ContainerRows();
    rows.insert(rows.end(), {
                                PlainRow("Connect"),
                                Row<IfComp>("If"),
                                TypeNamedRow<CaseComp>("Case2"),
                                TypeNamedRow<CaseComp>("Case3"),
                                TypeNamedRow<CaseComp>("Case4"),
                                Row<FileOutComp>("FileOut"),
                                Row<FileInComp>("FileIn"),
                                Row<LoopVarComp, 1, 1>("LoopVar"),
                                Row<LastValueComp>("LastValue"),
                                Row<FeedbackComp>("Feedback"),
                                Row<ConnectToComp>("ConnectTo"),
                            });
    return rows;
}

} // namespace tnw
