#include "components/statistics/Sort.h"

#include "components/kit/TypedKindImpl.h"
#include "components/statistics/OrderKey.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace tnw {

namespace {

// A column's element as the sort moves it: a real element is its own key, a complex one carries
// its key beside it.
template <typename M> struct SortEntry {
    decltype(OrderKey<M>(Element<ElementType<M>>{})) Key;
    ElementType<M> Re;
    ElementType<M> Im;
};

template <typename M> auto EntryAt(const M& m, std::uint32_t r, std::uint32_t c) {
    if constexpr (IsComplexMatrix<M>)
        return SortEntry<M>{OrderKey<M>({m.Re(r, c), m.Im(r, c)}), m.Re(r, c), m.Im(r, c)};
    else
        return m.At(r, c);
}

template <typename M, typename Entry>
void StoreEntry(M& m, std::uint32_t r, std::uint32_t c, const Entry& e) {
    if constexpr (IsComplexMatrix<M>) {
        m.Re(r, c) = e.Re;
        m.Im(r, c) = e.Im;
    } else {
        m.At(r, c) = e;
    }
}

template <typename Entry> auto KeyOf(const Entry& e) {
    if constexpr (std::is_arithmetic_v<Entry>)
        return e;
    else
        return e.Key;
}

// Each column by exchanges: position j takes, in turn, every later element whose key is strictly
// smaller than the key it holds. Equal keys never exchange with each other, but an element can
// pass one of equal key on its way, so the order of equal keys is not kept.
template <typename M> void ExchangeSortColumns(M& m) {
    const std::uint32_t rows = m.GetRows();
    std::vector<decltype(EntryAt(m, 0, 0))> column(rows);
    for (std::uint32_t c = 0; c < m.GetColumns(); ++c) {
        for (std::uint32_t r = 0; r < rows; ++r)
            column[r] = EntryAt(m, r, c);
        for (std::uint32_t j = 0; j + 1 < rows; ++j)
            for (std::uint32_t k = j + 1; k < rows; ++k)
                if (KeyOf(column[j]) > KeyOf(column[k])) std::swap(column[j], column[k]);
        for (std::uint32_t r = 0; r < rows; ++r)
            StoreEntry(m, r, c, column[r]);
    }
}

} // namespace

SortComp::SortComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    SetNames(instanceName, "Sort", "Sort", "Default",
             "This component sorts the elements of the input matrix.");
}

template <typename M> M SortComp::Compute(int, const InWires& in) {
    // A copy of the input at in1's size (the assignment's size rule applies); the input's value
    // is never changed.
    M result(in[0]->Rows, in[0]->Cols);
    result = in[0]->Get<M>();
    // After a Cancel nothing more is stored, and a result without elements has none to sort.
    if (!RunState::Aborted() && result.HasStorage()) ExchangeSortColumns(result);
    return result;
}

template class TypedKind<SortComp>;

} // namespace tnw
