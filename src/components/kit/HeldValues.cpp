/*
 * Keeps one matrix for each of four element types and moves them to and from side files. Ones are
 * stored first as a bare size, and Ready turns that size into a matrix at the first read, so types
 * nobody reads cost no storage. A save writes size and type flags to a setup file and the matrix
 * to a data file. A load needs the size first, because the data reader takes its rows and columns
 * from the caller.
 */
#include "components/kit/HeldValues.h"

#include "components/kit/SetupFile.h"
#include "core/Report.h"
#include "matrix/MatrixTextFile.h"
#include "model/SideFiles.h"

namespace tnw {

// The new matrix is complete before the swap, so a throw while it is built leaves the slot as it
// was. The old matrix leaves in the local and is freed on return.
template <typename M> void HeldValues::OnesInto(Slot<M>& slot, int rows, int cols) {
    M ones(rows, cols);
    if constexpr (IsComplexMatrix<M>)
        ones.Fill(1, 1);
    else
        ones.Fill(1);
    slot.Value.Swap(ones);
    slot.OnesRows = slot.OnesCols = 0;
}

// Testing the rows alone is enough, since GiveOnes stores a waiting size only when both sides are
// at least 1. The const Of comes here too, so a first read through a const object writes the slot.
template <typename M> M& HeldValues::Ready(Slot<M>& slot) {
    if (slot.OnesRows > 0) OnesInto(slot, slot.OnesRows, slot.OnesCols);
    return slot.Value;
}

// The header calls Ready but its body is here, so a further element type needs its own line or it
// fails to link.
template RealDouble& HeldValues::Ready(Slot<RealDouble>&);
template RealLong& HeldValues::Ready(Slot<RealLong>&);
template ComplexDouble& HeldValues::Ready(Slot<ComplexDouble>&);
template ComplexLong& HeldValues::Ready(Slot<ComplexLong>&);

void HeldValues::GiveOnes(int rows, int cols) {
    ++m_changes;
    // The product is formed in 64 bits: 65536 x 65536 is 4294967296, which an int cannot hold.
    const bool makeable =
        rows >= 1 && cols >= 1 && std::int64_t{rows} * std::int64_t{cols} <= detail::kMaxElements;
    ForEachType([&](auto tag) {
        using M = typename decltype(tag)::Type;
        Slot<M>& slot = SlotOf<M>();
        if (!makeable) {
            OnesInto(slot, rows, cols);
            return;
        }
        // The slot gives its storage up until its ones are first read.
        M released = std::move(slot.Value);
        // From here RowsOf and ColumnsOf answer from these two numbers, and a later Take clears
        // them, so the waiting ones never replace a matrix handed over since.
        slot.OnesRows = rows;
        slot.OnesCols = cols;
    });
}

void GiveOnes(Component& kind, HeldValues& held, int& valueRows, int& valueCols, int rows, int cols,
              int pin) {
    held.GiveOnes(rows, cols);
    valueRows = rows;
    valueCols = cols;
    kind.SetOutPinRows(pin, rows);
    kind.SetOutPinCols(pin, cols);
}

HeldValues HeldOnes(int rows, int cols) {
    HeldValues ones;
    ones.GiveOnes(rows, cols);
    return ones;
}

void HeldSizeOfType(const HeldValues& held, TypeFlags type, int& rows, int& cols) {
    const auto take = [&](auto tag) {
        using M = typename decltype(tag)::Type;
        // RowsOf is asked rather than the matrix itself, so that finding the size does not make
        // waiting ones.
        rows = static_cast<int>(held.RowsOf<M>());
        cols = static_cast<int>(held.ColumnsOf<M>());
    };
    WithFlags(type, take);
}

namespace {

// The fields hold pointers into this object, so it must outlive every use of the list. Their order
// is the file format, because reading does not compare labels.
struct SizeAndType {
    std::int32_t Rows;
    std::int32_t Cols;
    bool IsDouble;
    bool IsLong;
    bool IsReal;

    SetupFields Fields() {
        return {{"Rows", &Rows},
                {"Columns", &Cols},
                {"DoubleType", SetupFlag{&IsDouble}},
                {"IntegerType", SetupFlag{&IsLong}},
                {"RealType", SetupFlag{&IsReal}}};
    }
};

} // namespace

int WriteSizeAndType(const std::string& fileName, const HeldValues& held, int rows, int cols,
                     TypeFlags type) {
    HeldSizeOfType(held, type, rows, cols);
    SizeAndType values{rows, cols, type.IsDouble, type.IsLong, type.IsReal};
    return WriteSetupFields(fileName, values.Fields()) ? 1 : 0;
}

int ReadSizeAndType(const std::string& fileName, int& rows, int& cols, Component& kind) {
    // Reading goes into a copy, so a conversion error halfway through leaves the kind and the
    // stored size untouched.
    SizeAndType values{rows, cols, kind.IsDouble, kind.IsLong, kind.IsReal};
    if (!ReadSetupFields(fileName, values.Fields())) return 0;
    // The limit is inclusive: 4096 x 4096 is exactly 16777216 and passes, 4096 x 4097 is refused.
    if (!HeldSizeAllowed(values.Rows, values.Cols)) {
        ReportError(SideFileMessage("Cannot open setup file for read", fileName));
        return 0;
    }
    rows = values.Rows;
    cols = values.Cols;
    kind.IsDouble = values.IsDouble;
    kind.IsLong = values.IsLong;
    kind.IsReal = values.IsReal;
    return 1;
}

int WriteHeldData(const std::string& fileName, const HeldValues& held, int rows, int cols,
                  TypeFlags type) {
    SideFileWriter writer(fileName);
    std::ostream& out = writer.Stream();
    if (!writer) {
        ReportError(SideFileMessage("Cannot open data file for write", fileName));
        return 1;
    }
    MatrixTextFile file;
    file.SetRows(rows);
    file.SetCols(cols);
    // Each type on its own: a kind flagged both double and long writes both matrices.
    ForEachType([&](auto tag) {
        using M = typename decltype(tag)::Type;
        if (FlagsSelect<M>(type)) MatrixTraits<M>::WriteFile(file, out, held.Of<M>());
    });
    return 1;
}

namespace {

// held := a new rows x cols matrix assigned the matrix that read() gives: the one read itself
// when it is such a matrix already.
template <typename M, typename Read>
void ReadInto(HeldValues& held, int rows, int cols, Read read) {
    // If the read throws, the slot keeps what the reset put there, since Take comes only
    // afterwards.
    M value = SizedCopy(rows, cols, read());
    held.Take(value);
}

} // namespace

int ReadHeldData(const std::string& fileName, HeldValues& held, int& rows, int& cols,
                 Component& kind, TypeFlags type, int pin) {
    return ReadHeldData(fileName, held, rows, cols, kind, type,
                        [&] { GiveOnes(kind, held, rows, cols, rows, cols, pin); });
}

int ReadHeldData(const std::string& fileName, HeldValues& held, int rows, int cols, Component& kind,
                 TypeFlags type, const std::function<void()>& reset) {
    SideFileReader reader(fileName);
    std::istream& in = reader.Stream();
    if (!reader) {
        ReportError(SideFileMessage("Cannot open data file for read", fileName));
        return 1;
    }
    MatrixTextFile file;
    file.SetRows(rows);
    file.SetCols(cols);
    kind.SetOutPinRows(0, rows);
    kind.SetOutPinCols(0, cols);
    // The reset has to come before the reading, as it may replace every slot and would discard a
    // matrix just read.
    reset();
    ForEachType([&](auto tag) {
        using M = typename decltype(tag)::Type;
        if (FlagsSelect<M>(type))
            ReadInto<M>(held, rows, cols, [&] { return MatrixTraits<M>::ReadFile(file, in); });
    });
    return 1;
}

} // namespace tnw
