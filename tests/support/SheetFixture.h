#pragma once
// A workspace with one empty sheet, its messages recorded, and wires drawn from pin to pin.

#include "model/Component.h"
#include "model/Sheet.h"
#include "model/Wire.h"
#include "model/Workspace.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <string>

namespace tnw::test {

// Pin positions of the basic kinds: "+" inputs at (4, 2) and (66, 2), every output at (34, 36).
struct SheetFixture : ::testing::Test {
    RecordingReporter rec;
    Workspace ws;
    SheetModel& sheet = *ws.NewSheet("NONAME1");

    // A wire from the first output of `from` to input `toPin` of `to`, named by its number.
    Wire* Connect(Component* from, Component* to, int toPin = 0) {
        const SheetPoint out = from->GetOutPinPosition(0);
        const SheetPoint in = to->GetInPinPosition(toPin);
        const int n = sheet.NextWireNumber();
        return sheet.CreateWire(from->X + out.X, from->Y + out.Y, to->X + in.X, to->Y + in.Y, from,
                                to, "Wire" + std::to_string(n), n);
    }
};

} // namespace tnw::test
