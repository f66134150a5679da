#pragma once
// The values a run left on a sheet's wires, as text, to compare two runs.

#include "matrix/MatrixTextFile.h"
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
        if (w->IsReal && w->IsDouble) file.WriteRealDouble(text, w->RealDoubleValue);
        if (w->IsReal && !w->IsDouble) file.WriteRealLong(text, w->RealLongValue);
        if (!w->IsReal && w->IsDouble) file.WriteComplexDouble(text, w->ComplexDoubleValue);
        if (!w->IsReal && !w->IsDouble) file.WriteComplexLong(text, w->ComplexLongValue);
        out.push_back(text.str());
    }
    return out;
}

} // namespace tnw::test
