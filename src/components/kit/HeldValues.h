#pragma once
// What the kinds share that hold a matrix in each of the four element types (a constant's value,
// a filter's coefficients, a generator's waveform): the store, the hand-over through the value
// setters, the reset to ones, the setup file of its size and element type, and the data file of
// the matrix of the kind's own element type.

#include "model/Component.h"
#include "model/MatrixKinds.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace tnw {

// The value in each element type, kept only in the types a value was handed over in: a slot
// given ones holds no matrix until it is first read, and then ones of the size it was given.
class HeldValues {
public:
    // The value of type M (ones made now for a slot that waits for them). Reaching it to write
    // counts as a change.
    template <typename M> M& Of() {
        ++m_changes;
        return Ready(SlotOf<M>());
    }
    template <typename M> const M& Of() const { return Ready(SlotOf<M>()); }
    // The size of the value of type M, without making the ones of a slot that waits for them.
    template <typename M> std::uint32_t RowsOf() const {
        const Slot<M>& slot = SlotOf<M>();
        return slot.OnesRows > 0 ? static_cast<std::uint32_t>(slot.OnesRows) : slot.Value.GetRows();
    }
    template <typename M> std::uint32_t ColumnsOf() const {
        const Slot<M>& slot = SlotOf<M>();
        return slot.OnesRows > 0 ? static_cast<std::uint32_t>(slot.OnesCols)
                                 : slot.Value.GetColumns();
    }
    // False while the slot of type M waits for its ones: it then holds no storage.
    template <typename M> bool Made() const { return SlotOf<M>().OnesRows == 0; }
    // The slot of type M takes value whole, whatever its size; what it held goes to value.
    template <typename M> void Take(M& value) {
        ++m_changes;
        Slot<M>& slot = SlotOf<M>();
        slot.Value.Swap(value);
        slot.OnesRows = slot.OnesCols = 0;
    }
    // Every slot becomes rows x cols of ones (1 + 1i when complex), in the order real double,
    // real long, complex double, complex long. A size no matrix can have is made at once, so
    // that its messages come here.
    void GiveOnes(int rows, int cols);
    // Grows with every value handed over or reached to write, so that what is made from the
    // values can be kept until they change.
    std::uint64_t Changes() const { return m_changes; }

private:
    template <typename M> struct Slot {
        M Value{1, 1};
        // Ones of this size wait to be made: rows > 0.
        int OnesRows = 0;
        int OnesCols = 0;
    };

    template <typename M> Slot<M>& SlotOf() const { return m_slots.Get<M>(); }
    template <typename M> static M& Ready(Slot<M>& slot);
    template <typename M> static void OnesInto(Slot<M>& slot, int rows, int cols);

    // Made on first reading, even through a const kind.
    mutable PerTypeOf<Slot> m_slots;
    std::uint64_t m_changes = 0;
};

// Largest held value a setup file may ask for, in elements.
inline constexpr std::int64_t kMaxSetupElements = 16777216;

// True for a size that a held value may have: at least one element, at most kMaxSetupElements.
inline bool HeldSizeAllowed(std::int64_t rows, std::int64_t cols) {
    return rows >= 1 && cols >= 1 && rows * cols <= kMaxSetupElements;
}

// The hand-over: held takes the matrix whole (whatever its size); the stored size and the size
// of output pin `pin` become rows x cols.
template <typename M>
bool TakeHeld(Component& kind, HeldValues& held, M&& value, int& valueRows, int& valueCols,
              int rows, int cols, int pin) {
    held.Take(value);
    valueRows = rows;
    valueCols = cols;
    kind.SetOutPinRows(pin, rows);
    kind.SetOutPinCols(pin, cols);
    return true;
}

// What handing the four value setters a rows x cols matrix of ones each does: every held value
// becomes ones of that size (made when first read), the stored size and the size of output pin
// `pin` rows x cols.
void GiveOnes(Component& kind, HeldValues& held, int& valueRows, int& valueCols, int rows, int cols,
              int pin);

// Values that are rows x cols of ones in each type (1 + 1i when complex), made when first read.
HeldValues HeldOnes(int rows, int cols);

// The size of the held value of the element type the flags name; rows x cols as given when they
// name none.
void HeldSizeOfType(const HeldValues& held, TypeFlags type, int& rows, int& cols);

// Setup file: "Rows", "Columns", "DoubleType", "IntegerType" and "RealType", the type as the
// flags given. The size written is that of the value WriteHeldData writes (rows x cols when the
// flags name none), so that the two files reopen together. 0 when it cannot be written.
int WriteSizeAndType(const std::string& fileName, const HeldValues& held, int rows, int cols,
                     TypeFlags type);

// Reads the five values; a size that HeldSizeAllowed refuses makes the file unusable: "Cannot
// open setup file for read" and 0, nothing changed (the caller then tries ".set").
int ReadSizeAndType(const std::string& fileName, int& rows, int& cols, Component& kind);

// Data file: the held value of the element type the flags name as a matrix text file of rows x
// cols. A file that cannot be created is reported; the result is 1 either way.
int WriteHeldData(const std::string& fileName, const HeldValues& held, int rows, int cols,
                  TypeFlags type);

// Output pin 0 of the kind becomes rows x cols and every held value ones of that size
// (GiveOnes, at output pin `pin`); then the value of the element type the flags name is read
// from the file into a new rows x cols matrix by the assignment rule. A file that cannot be
// opened is reported and changes nothing; the result is 1 either way.
int ReadHeldData(const std::string& fileName, HeldValues& held, int& rows, int& cols,
                 Component& kind, TypeFlags type, int pin);

// The same with the reset of the kind's values done by `reset`, after the file opened and
// before the value of the type is read; the other held values stay.
int ReadHeldData(const std::string& fileName, HeldValues& held, int rows, int cols, Component& kind,
                 TypeFlags type, const std::function<void()>& reset);

} // namespace tnw
