#include "components/kit/ElementAccess.h"

namespace tnw {

std::int32_t WireIndexAt(const Wire& wire, std::uint32_t row, std::uint32_t col) {
    if (wire.IsReal && wire.IsDouble) return IndexAt(wire.ValueOf<RealDouble>(), row, col);
    if (wire.IsReal) return IndexAt(wire.ValueOf<RealLong>(), row, col);
    if (wire.IsDouble) return IndexAt(wire.ValueOf<ComplexDouble>(), row, col);
    return IndexAt(wire.ValueOf<ComplexLong>(), row, col);
}

} // namespace tnw
