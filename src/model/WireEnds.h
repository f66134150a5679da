#pragma once
// Where each wire end belongs on the sheet: at the pin it is listed on, offset by the place of
// the instance. The sheet anchors wire ends with it; a run uses it to tell, while an instance's
// pins and wires are at hand, whether anchoring or drawing them again would change anything.

#include "model/Component.h"
#include "model/Wire.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tnw {

inline int ClampToSheet(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
}

// Calls f(wire, sourceEnd, x, y) for each wire at a used pin of c: the wires of its output
// pins (their source ends) first, then those of its input pins (their destination ends).
template <typename F> void ForEachWireEnd(const Component& c, F&& f) {
    // The pins are read in place: a walk over a sheet touches every instance.
    const std::int64_t x = c.X;
    const std::int64_t y = c.Y;
    const int outputs = std::min<int>(c.NumOutputs, static_cast<int>(c.OutPins.size()));
    for (int i = 0; i < outputs; ++i) {
        const Component::OutPin& pin = c.OutPins[i];
        if (!pin.Used) continue;
        const int x1 = ClampToSheet(x + pin.X);
        const int y1 = ClampToSheet(y + pin.Y);
        const int count = std::min(pin.WireCount, Component::kMaxWiresPerPin);
        for (int k = 0; k < count; ++k)
            if (Wire* w = pin.Wires[k]) f(*w, true, x1, y1);
    }
    const int inputs = std::min<int>(c.NumInputs, static_cast<int>(c.InPins.size()));
    for (int i = 0; i < inputs; ++i) {
        const Component::InPin& pin = c.InPins[i];
        if (pin.Used && pin.ConnectedWire)
            f(*pin.ConnectedWire, false, ClampToSheet(x + pin.X), ClampToSheet(y + pin.Y));
    }
}

inline bool EndAt(const Wire& w, bool sourceEnd, int x, int y) {
    return sourceEnd ? w.X1 == x && w.Y1 == y : w.X2 == x && w.Y2 == y;
}

// The colour the sheet draws the wire in.
inline Rgb DrawnColour(const Wire& w) {
    return w.Selected ? colours::Red : w.Colour;
}

// True when the sheet's last layout of the wire stands: laid out from its present ends, its
// pieces and label in the colour it is drawn in.
inline bool LaidOutInPlace(const Wire& w) {
    const Rgb colour = DrawnColour(w);
    const Wire::LaidOutEnds& last = w.LaidOut;
    const auto pieces = w.Pieces();
    return last.Valid && last.X1 == w.X1 && last.Y1 == w.Y1 && last.X2 == w.X2 && last.Y2 == w.Y2 &&
           std::all_of(pieces.begin(), pieces.end(),
                       [&](const WireSegment* s) { return s->PenColour == colour; }) &&
           w.LabelPlace.Background == colour;
}

} // namespace tnw
