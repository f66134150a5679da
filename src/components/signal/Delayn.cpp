/*
 * Shifts the rows of a matrix down by Delay, or up when Delay is negative, column by column, and
 * fills the rows left without a source. Nothing is remembered between evaluations, so a run sees
 * only the matrix it is given. The two parameters pass through a setup file.
 */
#include "components/signal/Delayn.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/SetupFile.h"
#include "components/kit/TypedKindImpl.h"

namespace tnw {

DelaynComp::DelaynComp(const std::string& instanceName, int rows, int cols)
    : DspKind("Delayn", instanceName, rows, cols,
              "This component provides a dealy of n. The output is the"
              " value of the input n discrete times earlier."
              " n is defined by the property dialog. The inital"
              " value of the delay can also be set in the property dialog."
              " All data types can be used.") {}

template <typename M> M DelaynComp::Compute(int, const InWires& in) {
    using T = ElementType<M>;
    const M input = in[0]->Get<M>();
    const auto rows = static_cast<std::int64_t>(input.GetRows());
    const auto cols = input.GetColumns();
    M out(static_cast<int>(rows), static_cast<int>(cols));
    const T fill = elem::FromDouble<T>(InitialValue);
    for (std::uint32_t c = 0; c < cols; ++c)
        for (std::int64_t r = 0; r < rows; ++r) {
            // In 64 bits, so that no delay wraps a row back into the matrix.
            const std::int64_t s = r - Delay;
            const auto row = static_cast<std::uint32_t>(r);
            // The first test catches a positive Delay, the second a negative one. With 5 rows,
            // Delay 2 fills rows 0 and 1 and puts input row 0 in row 2; Delay -1 fills row 4,
            // whose source would be row 5.
            if (s < 0 || s > rows - 1)
                Store(out, row, c, {fill, fill});
            else
                Store(out, row, c, Stored(input, static_cast<std::uint32_t>(s), c));
        }
    return out;
}

int DelaynComp::WriteSetup(const std::string& fileName) {
    WriteSetupFields(fileName, {{"Delay", &Delay}, {"Initial Value", &InitialValue}});
    return 1;
}

int DelaynComp::ReadSetup(const std::string& fileName) {
    ReadSetupFields(fileName, {{"Delay", &Delay}, {"Initial Value", &InitialValue}});
    return 1;
}

template class TypedKind<DelaynComp>;

} // namespace tnw
