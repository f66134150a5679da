#pragma once
// The key by which the extremes and Sort order elements: a real element by its value, a complex
// one by its magnitude. A complex long key is the whole truncated root in 64 bits, so a large
// element keeps its true place.

#include "components/kit/ElementAccess.h"
#include "components/kit/Magnitude.h"

namespace tnw {

template <typename M> auto OrderKey(const Element<ElementType<M>>& e) {
    if constexpr (IsComplexMatrix<M>)
        return Magnitude(e.Re, e.Im);
    else
        return e.Re;
}

} // namespace tnw
