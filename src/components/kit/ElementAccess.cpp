/*
 * Picks the matrix type from the wire's two type flags, then lets IndexAt read and convert one
 * element.
 */
#include "components/kit/ElementAccess.h"

namespace tnw {

std::int32_t WireIndexAt(const Wire& wire, std::uint32_t row, std::uint32_t col) {
    return WithType(TypeOf(wire.IsReal, wire.IsDouble), [&](auto tag) {
        return IndexAt(wire.ValueOf<typename decltype(tag)::Type>(), row, col);
    });
}

} // namespace tnw
