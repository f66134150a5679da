#pragma once
// The matrix editor apart from its window: the cell texts of the grid, the element type chosen
// in the Format menu, the four working matrices, the generators, loading and saving, and what
// the edited instance is to receive. Nothing reaches the instance before OK: until then the
// editor keeps what it would give (type, values, size, Bits and Signed) as its own pending
// edits, and Cancel drops them. The dialog only shows this state and forwards what the user does.

#include "matrix/ComplexMatrix.h"
#include "matrix/RealMatrix.h"
#include "model/MatrixKinds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tnw {

class Component;


// Cell texts, the element form of the matrix text files: 1.5, 7, 1.5+i2, 3-i0.25.
std::string CellText(double value);
std::string CellText(std::int32_t value);
std::string CellText(double re, double im);
std::string CellText(std::int32_t re, std::int32_t im);

// Cell reading. A complex cell is split at its last unit letter (i, j, I or J) that follows a
// sign: the real part before the sign, the imaginary part the sign and the magnitude. Text that
// is not an element of the type throws ConversionError.
double ReadRealDoubleCell(std::string_view text);
std::int32_t ReadRealLongCell(std::string_view text);
void ReadComplexDoubleCell(std::string_view text, double& re, double& im);
void ReadComplexLongCell(std::string_view text, std::int32_t& re, std::int32_t& im);

// What the editor gives its instance at OK, kept until it is handed over. A value setter keeps
// the last matrix of its type and takes its stored size and pin size from the last call, so
// handing over the last value of each slot in the order they were given leaves the instance as
// handing over every one of them would.
struct MatrixEdits {
    // A matrix given through the value setter of its type (or, to a feedback, as its initial
    // value), with the size given with it and when it was given.
    template <typename M> struct PendingValue {
        std::optional<M> Value;
        int Rows = 0;
        int Cols = 0;
        std::uint64_t Order = 0;
    };
    // The instance's own type flags, and the type its matrix parameter was entered in.
    std::optional<TypeFlags> Own;
    std::optional<TypeFlags> Entered;
    std::optional<int> Bits;
    std::optional<bool> Signed;
    // The size given with the last value: the instance's value size from then on.
    std::optional<std::pair<int, int>> Size;
    PerTypeOf<PendingValue> Values;
    PerTypeOf<PendingValue> Initials;
    // Values given so far.
    std::uint64_t Given = 0;
    // The size output pin 0 takes at OK, for a source or a matrix parameter kind.
    std::optional<std::pair<int, int>> OutputSize;
};

class MatrixEditorModel {
public:
    // Largest matrix the editor holds, in elements; larger or empty sizes are refused.
    static constexpr std::int64_t kMaxElements = 1048576;
    static const char* const kSizeMessage;
    static bool SizeAllowed(std::int64_t rows, std::int64_t cols) {
        return rows >= 1 && cols >= 1 && rows * cols <= kMaxElements;
    }

    MatrixEditorModel();

    // ---- Opening
    // Remembers the instance, its name and the size of its output pin 0; no edit is pending.
    // With held, the editing goes on from the edits held there (none when it is empty) and OK
    // keeps its edits there instead of handing them over: for a dialog around the editor that
    // hands them over at its own OK.
    bool SetComponent(Component* instance, std::optional<MatrixEdits>* held = nullptr);
    // The Format menu follows the instance, then the type flags, the size and the grid.
    void FormActivate();

    // ---- The Format menu. Each returns false when the item was already ticked; otherwise the
    // instance is to take the type and the grid shows its value in that type.
    bool FloatItemClick();
    bool IntegerItemClick();
    bool RealItemClick();
    bool ComplexItemClick();
    bool FloatTicked() const { return m_floatTicked; }
    bool RealTicked() const { return m_realTicked; }
    void UpdateTypeFlags();
    // The first true of the four type flags.
    MatrixType ChosenType() const;

    // ---- Size and OK. Texts are those of the Rows and Columns edits. A size that is not a
    // whole number, or that SizeAllowed refuses, is reported and changes nothing.
    // Keeps the elements where the old and the new size overlap, zeros elsewhere, in all four
    // types, and gives all four to the instance (at OK).
    bool RowColumnEnter(std::string_view rowsText, std::string_view colsText);
    // Applies a changed size first, then hands every pending edit over to the instance (or keeps
    // them where SetComponent was told), in the order they were made; false (the dialog stays open,
    // nothing handed over) when anything failed.
    bool OKBtnClick(std::string_view rowsText, std::string_view colsText);
    // Drops every pending edit: the instance stays exactly as SetComponent found it, and what
    // is held stays as it was.
    void CancelBtnClick();
    // Gives the instance the edits as the editor's OK does (the wires its output drives take
    // its new size and type) and forgets them.
    static void HandOver(Component& instance, MatrixEdits& edits);

    // ---- The grid, addressed (column, row) like the string grid it stands for.
    int GridRows() const { return m_gridRows; }
    int GridCols() const { return m_gridCols; }
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);
    // Changes the grid's size; cells inside both sizes keep their texts, new cells are empty.
    void SetGridSize(int rows, int cols);
    void MatrixToGrid();
    // Reads the grid into the chosen type's working matrix; a cell that does not convert is
    // reported and ends the reading (elements read before it stay read).
    bool GridToMatrix();
    // Gives the chosen type's working matrix to the instance (at OK).
    void StoreMatrix();

    // ---- Generators: each writes the cells, reads them and gives the matrix to the instance
    // (at OK).
    void Generate2Click() { UpdateTypeFlags(); }
    bool IncrementalItemClick(std::string_view startText, std::string_view incrementText);
    bool IdentityItemClick();
    bool ZerosItemClick();
    bool OnesItemClick();
    bool DiagonalItemClick();
    bool RandomItemClick();

    // ---- Files (the path chosen in the file dialog)
    // Replaces the ticked type's working matrix and the grid; the instance is not changed.
    bool LoadFile(const std::string& path);
    // Reads the grid, gives it to the instance (at OK) and writes it.
    bool SaveFile(const std::string& path);

    // ---- Bits and Signed reach the instance at OK.
    bool BitsEditExit(std::string_view bitsText);
    void SignedCheckBoxClick(bool ticked);

    // ---- State
    Component* EditedComponent = nullptr;
    std::string InstanceName = "A";
    int NumRows = 1;
    int NumCols = 1;
    // The working matrices, named like a wire's values so that MatrixTraits reaches them.
    RealMatrix<double> RealDoubleValue{1, 1};
    RealMatrix<std::int32_t> RealLongValue{1, 1};
    ComplexMatrix<double> ComplexDoubleValue{1, 1};
    ComplexMatrix<std::int32_t> ComplexLongValue{1, 1};
    bool IsRealDouble = true;
    bool IsRealLong = false;
    bool IsComplexDouble = false;
    bool IsComplexLong = false;

    template <typename M> M& Working() { return MatrixTraits<M>::Value(*this); }

private:
    bool SetFloat(bool isFloat);
    bool SetReal(bool isReal);
    // Reports the size message when NumRows x NumCols is refused.
    bool CheckSize() const;
    // The flags of the type the instance's value was entered in: its own, unless its kind keeps
    // the entered type apart from them.
    TypeFlags InstanceFlags() const;
    // A Format choice reaches the instance's own flags and the entered type alike.
    template <typename Change> void ChangeInstanceFlags(Change change);
    // The instance's element type by those flags.
    MatrixType InstanceType() const;
    // The size of the value the instance holds now.
    void InstanceValueSize(int& rows, int& cols) const;
    bool IsParameterKind() const;
    bool IsFeedbackKind() const;
    // Writes every cell from what text(col, row) gives, then reads and gives the matrix.
    template <typename Text> bool Generate(Text text);
    template <typename M> M FetchValue() const;
    template <typename M> void GiveValue(M value, int rows, int cols);
    template <typename M> void GiveResized(M value, int rows, int cols);
    template <typename M> void GiveInitial(M value, int rows, int cols);
    template <typename M> void ShowWorking(int fromRow, int fromCol);

    int m_gridRows = 10;
    int m_gridCols = 10;
    // Row by row.
    std::vector<std::string> m_cells;
    bool m_floatTicked = true;
    bool m_realTicked = true;
    // The chosen type's working matrix is the one the grid stands for (not one left from an
    // earlier instance or from an opening whose size was refused).
    bool m_workingCurrent = false;

    // What the editor has given the instance since SetComponent (or since the edits it went on
    // from); what it reads of the instance sees these first.
    MatrixEdits m_pending;
    // Where OK keeps the edits instead of handing them over; none hands them over.
    std::optional<MatrixEdits>* m_held = nullptr;
};

} // namespace tnw
