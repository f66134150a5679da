#pragma once
// A wire's value as a result view notes it while a run goes on, to draw it later: what the wire
// held when the view was shown, whatever the run does to the wire meanwhile.

#include "matrix/ComplexMatrix.h"
#include "matrix/RealMatrix.h"
#include "model/Wire.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace tnw {

using NotedValue = std::variant<RealMatrix<double>, RealMatrix<std::int32_t>,
                                ComplexMatrix<double>, ComplexMatrix<std::int32_t>>;

// What the wire holds now as M, in `noted`: a small value of the size noted before is copied
// into its storage (a loop's body noted at every turn allocates nothing), any other is shared
// with the wire until either side writes. A wire that does not hold M gives its reader's
// message and value.
template <typename M> void NoteValue(std::optional<NotedValue>& noted, Wire& wire) {
    constexpr std::uint64_t kCopied = 256;
    M* held = wire.HeldValue<M>();
    if (!held) {
        noted = wire.Get<M>();
        return;
    }
    M* same = noted ? std::get_if<M>(&*noted) : nullptr;
    if (same && same->GetRows() == held->GetRows() && same->GetColumns() == held->GetColumns() &&
        same->HasStorage() && held->HasStorage() && !same->SharesElements() &&
        std::uint64_t{held->GetRows()} * held->GetColumns() <= kCopied) {
        *same = *held; // the elements, between equal sizes
        return;
    }
    noted = held->Share();
}

} // namespace tnw
