/*
 * Moves the rows of Data down or up by n and fills the vacated rows with zeros. Compute works out
 * which result rows have a source row inside Data and copies just those, relying on the new matrix
 * being zero elsewhere.
 */
#include "components/basic/Shift.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"
#include "model/Wire.h"

#include <algorithm>

namespace tnw {

ShiftComp::ShiftComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"n", "Data"}, 1, rows, cols);
    ComponentName = "Shift";
    InstanceName = instanceName;
    ModelName = "Shift";
    LibraryName = "Default";
    Description =
        std::string("This component allows the input matrix to be shifted."
                    " The data in each column is shifted down or up by"
                    " a factor n, defined by input In1."
                    " If n=1 each element is shifted down one element."
                    " The direction of shift is given by the sign of input In1."
                    " Zero is used for the first element if n=1, the first two"
                    " for n=2, ect. If shifting up and n=1 the last element is set to"
                    " zero. The last two elements if n= 2, ect. Data is applied to input In2");
}

template <typename M> M ShiftComp::Compute(int, const InWires& in) {
    // Only the first element of In1 is read, and it is widened at once so that m + k and r - k
    // cannot overflow.
    const std::int64_t k = IndexAt(in[0]->Get<M>(), 0, 0);
    const int m = in[1]->Rows;
    const int q = in[1]->Cols;
    M result(m, q);
    const M data = in[1]->Get<M>();
    // Result row r takes Data row r - k (in 64 bits, so any n works); the other rows stay 0.
    const std::int64_t first = std::clamp<std::int64_t>(k, 0, m);
    // With m = 3, n = 1 gives rows 1 to 2 and n = -1 gives rows 0 to 1. With n = 5 both bounds are
    // 3, so nothing is copied and the result is all zeros.
    const std::int64_t last = std::clamp<std::int64_t>(m + k, 0, m);
    // The clamped bounds keep r - k between 0 and m - 1, so the unsigned conversion below gets no
    // negative number.
    for (std::int64_t r = first; r < last; ++r)
        for (int c = 0; c < q; ++c)
            SetAt(result, static_cast<std::uint32_t>(r), c,
                  GetAt(data, static_cast<std::uint32_t>(r - k), c));
    return result;
}

template class TypedKind<ShiftComp>;

} // namespace tnw
