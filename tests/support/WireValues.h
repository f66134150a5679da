#pragma once
// The values a run left on a sheet's wires, as text, to compare two runs.

#include "matrix/MatrixTextFile.h"
#include "model/MatrixKinds.h"
#include "model/NetList.h"
#include "model/Sheet.h"
#include "model/Wire.h"

#include <sstream>
#include <string>
#include <vector>

namespace tnw::test {

// Every wire's name, type and value, in list order.
inline std::vector<std::string> WireValues(const SheetModel& sheet) {
    std::vector<std::string> out;
    for (Wire* w : sheet.Nets->Wires) {
        std::ostringstream text;
        MatrixTextFile file;
        text << w->GetName() << (w->IsReal ? " real " : " complex ")
             << (w->IsDouble ? "double\n" : "long\n");
        WithType(TypeOf(w->IsReal, w->IsDouble), [&](auto tag) {
            using M = typename decltype(tag)::Type;
            MatrixTraits<M>::WriteFile(file, text, w->ValueOf<M>());
        });
        out.push_back(text.str());
    }
    return out;
}

} // namespace tnw::test
