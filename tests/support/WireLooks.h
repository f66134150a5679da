#pragma once
// How a sheet shows its wires (ends, pieces, label, last layout), as text, to tell whether an
// anchoring or a redraw changed anything.

#include "model/NetList.h"
#include "model/Sheet.h"
#include "model/Wire.h"

#include <sstream>
#include <string>

namespace tnw::test {

inline std::string WireLooks(const SheetModel& sheet) {
    std::ostringstream text;
    const auto colour = [&](const Rgb& c) { text << ' ' << c.Red << ',' << c.Green << ',' << c.Blue; };
    for (const Wire* w : sheet.Nets->Wires) {
        text << w->GetName() << ' ' << w->X1 << ' ' << w->Y1 << ' ' << w->X2 << ' ' << w->Y2;
        for (const WireSegment* s : w->Pieces()) {
            text << " |" << s->Left << ' ' << s->Top << ' ' << s->Width << ' ' << s->Height << ' '
                 << static_cast<int>(s->Pen);
            colour(s->PenColour);
        }
        text << " | " << w->LabelPlace.Left << ' ' << w->LabelPlace.Top;
        colour(w->LabelPlace.Background);
        const Wire::LaidOutEnds& l = w->LaidOut;
        text << " | " << l.Valid << ' ' << l.X1 << ' ' << l.Y1 << ' ' << l.X2 << ' ' << l.Y2 << '\n';
    }
    return text.str();
}

} // namespace tnw::test
