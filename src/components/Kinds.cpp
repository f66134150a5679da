/*
 * Gathers the factory rows from five family functions, sorts them by a fixed list of type names
 * and hands the result to the factory in one call. KindTableOrder supplies that list and
 * InstallKinds turns it into a rank per name, so a row's final place depends on its TypeName first
 * and on its family only to settle ties. A listed name with no row leaves no gap in the table, and
 * a row with an unlisted name is still installed, after the listed ones.
 */
#include "components/Kinds.h"

#include "components/basic/BasicKinds.h"
#include "components/control/ControlKinds.h"
#include "components/functions/FunctionKinds.h"
#include "components/statistics/StatisticsKinds.h"
#include "components/signal/SignalKinds.h"
#include "model/Factory.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

namespace tnw {

const std::vector<std::string>& KindTableOrder() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A name's position here is its rank in InstallKinds.
    static const std::vector<std::string> order = {
        "+",
        "-",
        "*",
        "/",
        "&",
        "|",
        "~",
        "Constant",
        "Input",
        "Output",
        "Invert",
        "Determinate",
        "Shift",
        "SubMatrix",
        "SetElement",
        "Reshape",
        "Transpose",
        "LowTriangle",
        "UpTriangle",
        "Diagonal",
        "FlipDown",
        "FlipRight",
        "GetElement",
        "Trace",
        "Square",
        "SquareRt",
        "Generator",
        "Sine",
        "Cosine",
        "Tangent",
        "hypSine",
        "hypCosine",
        "hypTangent",
        "arcSine",
        "arcCosine",
        "arcTangent",
        "arcTangent2",
        "logbase10",
        "logNatural",
        "YpowerX",
        "epowerx",
        "Floor",
        "Ceiling",
        "Absolute",
        "Modulo",
        "Angle",
        "Conjugate",
        "Fix",
        "Imaginary",
        "Real",
        "Remainder",
        "Round",
        "Sign",
        "ToPolar",
        "ToRect",
        "<",
        "<=",
        "==",
        "!=",
        ">",
        ">=",
        "MaxElements",
        "MinElements",
        "Max",
        "Min",
        "Mean",
        "MeanCol",
        "StdDiv",
        "StdDivCol",
        "Sort",
        "Variance",
        "Sum",
        "Prod",
        "CumSum",
        "User",
        "New",
        "Connect",
        "If",
        "Case2",
        "Case3",
        "Case4",
        "LoopVar",
        "ForLoop",
        "ForEach",
        "LastValue",
        "WhileLoop",
        "(A*B)+(C*D)",
        "(A+B)*(C+D)",
        "A+B+C+D",
        "A*B*C*D",
        "A+B+C",
        "A*B*C",
        "kA-b",
        "A+B/c+d",
        "A*B/c*d",
        "FileOut",
        "FileIn",
        "IntegPoly",
        "Set",
        "Get",
        "Copy",
        "Feedback",
        "ConnectTo",
        "Mux",
        "Demux",
        "Register",
        "OpAmp",
        "Comparitor",
        "Integrator",
        "Differentiator",
        "FourQuad",
        "FIR",
        "IIR",
        "Delayn",
        "FFT",
        "IFFT",
        "PowerSpectrum",
    };
    return order;
}

void InstallKinds() {
    std::vector<FactoryRow> rows;
    for (auto family : {BasicKinds, ControlKinds, FunctionKinds, StatisticsKinds, SignalKinds}) {
        std::vector<FactoryRow> more = family();
        // The strings and other contents of the rows are moved, since more is dropped at the end
        // of each turn.
        rows.insert(rows.end(), std::make_move_iterator(more.begin()),
                    std::make_move_iterator(more.end()));
    }
    // The families' rows interleave in the table's order.
    std::unordered_map<std::string, std::size_t> place;
    const std::vector<std::string>& order = KindTableOrder();
    // emplace keeps the first position if a name were listed twice.
    for (std::size_t i = 0; i < order.size(); ++i)
        place.emplace(order[i], i);
    // Unlisted names share the rank order.size(), one past the last listed name, so they sort to
    // the end.
    const auto rank = [&](const FactoryRow& row) {
        const auto it = place.find(row.TypeName);
        return it == place.end() ? order.size() : it->second;
    };
    // Stable, so rows of equal rank keep the order in which the families gave them. For example,
    // "/" ranks 3 and "Constant" 7, so rows for "&", "|" and "~" from another family land between
    // these two neighbours of BasicKinds.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const FactoryRow& a, const FactoryRow& b) { return rank(a) < rank(b); });
    InstallFactoryTable(std::move(rows));
}

} // namespace tnw
