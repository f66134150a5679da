#pragma once
// A sheet edited after a run, run again, against the same design saved and opened fresh in a
// workspace of its own and run there: nothing the earlier runs left may change a result.

#include "components/control/ControlExtension.h"
#include "model/DesignFiles.h"
#include "model/RunCommand.h"
#include "model/Sheet.h"
#include "model/Workspace.h"
#include "support/WireValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tnw::test {

// Every wire's value, in name order: a design read back lists its wires the other way round.
inline std::vector<std::string> SortedWireValues(const SheetModel& sheet) {
    std::vector<std::string> values = WireValues(sheet);
    std::sort(values.begin(), values.end());
    return values;
}

// Runs the sheet of ws, saves it as the design file savedAs (its bodies beside it) and runs
// that opened fresh; both runs must complete with the same values on every wire. Returns the
// values of the fresh run.
inline std::vector<std::string> ExpectRunsAsSaved(Workspace& ws, SheetModel& sheet,
                                                  const std::string& savedAs,
                                                  const std::string& what) {
    EXPECT_TRUE(RunSheet(ws, sheet)) << what;
    const std::vector<std::string> edited = SortedWireValues(sheet);
    EXPECT_TRUE(SaveDesign(sheet, savedAs)) << what;
    Workspace fresh;
    InstallControlFlow(fresh);
    const OpenedDesign opened = OpenDesign(fresh, savedAs);
    EXPECT_TRUE(opened.Complete) << what;
    if (!opened.Sheet) return {};
    EXPECT_TRUE(RunSheet(fresh, *opened.Sheet)) << what;
    std::vector<std::string> values = SortedWireValues(*opened.Sheet);
    EXPECT_EQ(edited, values) << what;
    return values;
}

} // namespace tnw::test
