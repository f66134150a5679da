/*
 * Converts between grid texts and working matrices of four element types, and gathers what the
 * edited component is to receive. SetComponent comes first, then FormActivate, which fills the
 * grid from the component through FetchValue, a working matrix and ShowWorking. Edits go the other
 * way: GridToMatrix parses the cells into the chosen type's working matrix, and StoreMatrix copies
 * that matrix into m_pending. FetchValue, InstanceFlags and InstanceValueSize look in m_pending
 * before they ask the component, so the editor sees its own edits as if they had been made.
 * OKBtnClick passes the pending edits to HandOver, or leaves them in the place the caller named.
 */
#include "model/MatrixEditorModel.h"

#include "core/Int32.h"
#include "core/NumberText.h"
#include "core/RandomNumbers.h"
#include "core/Report.h"
#include "matrix/MatrixTextFile.h"
#include "model/Component.h"
#include "model/MatrixKinds.h"
#include "model/MatrixParameter.h"
#include "model/WholeFiles.h"
#include "model/Wire.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <type_traits>

namespace tnw {

namespace {

ConversionError NotANumber(std::string_view text) {
    return ConversionError(NotANumberMessage(text));
}

bool IsUnitLetter(char c) {
    return c == 'i' || c == 'j' || c == 'I' || c == 'J';
}

// The real part, and the imaginary part as sign and magnitude in one text. The unit letter is
// the last one that directly follows a sign, so a magnitude such as inf keeps its own 'i'.
void SplitComplexCell(std::string_view text, std::string_view& real, std::string& imag) {
    // The search runs backwards and stops at index 2, so at least one character is left for the
    // real part: "+i2" alone is refused. For "3-i0.25" it stops at index 2, giving real "3" and
    // imag "-0.25". In "1+iinf" the second i follows a letter, so the split falls at the first and
    // imag is "+inf".
    for (std::size_t k = text.size(); k-- > 2;) {
        if (IsUnitLetter(text[k]) && (text[k - 1] == '+' || text[k - 1] == '-')) {
            real = text.substr(0, k - 1);
            imag.assign(1, text[k - 1]);
            imag.append(text.substr(k + 1));
            return;
        }
    }
    throw NotANumber(text);
}

// The real part, the sign of the imaginary part and the unit letter; zero counts as positive.
std::string RealAndSign(std::string realText, bool negative) {
    // The sign is written here and the callers append a magnitude without one, so the text has
    // exactly one sign between its parts, as SplitComplexCell expects: 3 and -0.25 give "3-i0.25".
    realText += negative ? "-i" : "+i";
    return realText;
}

// The cell text of an element of the type with these parts (a real type ignores im).
template <typename M> std::string TextOf(typename M::value_type re, typename M::value_type im) {
    if constexpr (IsComplexMatrix<M>)
        return CellText(re, im);
    else
        return CellText(re);
}

template <typename M> std::string ElementText(const M& m, std::uint32_t r, std::uint32_t c) {
    if constexpr (IsComplexMatrix<M>)
        return CellText(m.Re(r, c), m.Im(r, c));
    else
        return CellText(m.At(r, c));
}

// These overloads let ReadElement pick the parser from the element type alone. The results bind to
// non-const references, so the types must match exactly and an integer element cannot end up with
// the double parser.
void ReadCell(std::string_view text, double& value) {
    value = ReadRealDoubleCell(text);
}
void ReadCell(std::string_view text, std::int32_t& value) {
    value = ReadRealLongCell(text);
}
void ReadCell(std::string_view text, double& re, double& im) {
    ReadComplexDoubleCell(text, re, im);
}
void ReadCell(std::string_view text, std::int32_t& re, std::int32_t& im) {
    ReadComplexLongCell(text, re, im);
}

template <typename M>
void ReadElement(M& m, std::uint32_t r, std::uint32_t c, std::string_view text) {
    if constexpr (IsComplexMatrix<M>)
        ReadCell(text, m.Re(r, c), m.Im(r, c));
    else
        ReadCell(text, m.At(r, c));
}

// A new rows x cols matrix holding src's elements where the two sizes overlap, zeros elsewhere.
template <typename M> M Resized(const M& src, int rows, int cols) {
    M out(rows, cols);
    // A matrix without storage has no elements to read or write, so the copy is skipped and the
    // result is returned as constructed.
    if (!out.HasStorage() || !src.HasStorage()) return out;
    const std::uint32_t r = std::min<std::uint32_t>(src.GetRows(), out.GetRows());
    const std::uint32_t c = std::min<std::uint32_t>(src.GetColumns(), out.GetColumns());
    for (std::uint32_t i = 0; i < r; ++i) {
        for (std::uint32_t j = 0; j < c; ++j) {
            if constexpr (IsComplexMatrix<M>) {
                out.Re(i, j) = src.Re(i, j);
                out.Im(i, j) = src.Im(i, j);
            } else {
                out.At(i, j) = src.At(i, j);
            }
        }
    }
    return out;
}

// dst becomes src whole, whatever the two sizes (assignment copies only between equal sizes).
template <typename M> void Take(M& dst, M src) {
    dst.Swap(src);
}

// m itself when it already has that size, else its elements at that size.
template <typename M> M Fitted(M m, int rows, int cols) {
    // A matrix that already fits is handed back without an element copy. One without storage goes
    // through Resized even when its size matches, which gives a fresh matrix of that size.
    if (m.HasStorage() && m.GetRows() == static_cast<std::uint32_t>(rows) &&
        m.GetColumns() == static_cast<std::uint32_t>(cols))
        return m;
    return Resized(m, rows, cols);
}

// A size edit's text as a whole number; bad text is reported.
bool ParseCount(std::string_view text, std::int32_t& value) {
    // On bad text value keeps what it held, and the caller has only the false result to go by, as
    // the message has already been shown.
    try {
        value = ParseLong(text);
        return true;
    } catch (const ConversionError& error) {
        ReportConversionError(error);
        return false;
    }
}

// Cell returns a reference, so the text for positions outside the grid needs an object that
// outlives the call.
const std::string kEmptyCell;

} // namespace

// ---- Cell texts

std::string CellText(double value) {
    return FormatDouble(value);
}

std::string CellText(std::int32_t value) {
    return FormatLong(value);
}

std::string CellText(double re, double im) {
    // Taking the absolute value drops the sign of a negative zero as well, which matches the
    // comparison: -0.0 is not less than 0 and is written with "+i".
    return RealAndSign(FormatDouble(re), im < 0) + FormatDouble(std::fabs(im));
}

std::string CellText(std::int32_t re, std::int32_t im) {
    // The magnitude of -2147483648 is 2147483648.
    return RealAndSign(FormatLong(re), im < 0) +
           std::to_string(std::abs(static_cast<std::int64_t>(im)));
}

double ReadRealDoubleCell(std::string_view text) {
    return ParseDouble(text);
}

std::int32_t ReadRealLongCell(std::string_view text) {
    return ParseLong(text);
}

void ReadComplexDoubleCell(std::string_view text, double& re, double& im) {
    std::string_view real;
    std::string imag;
    SplitComplexCell(text, real, imag);
    // Both parts are parsed before either output is written. If the real or the imaginary text
    // throws, re and im keep their old values, so a matrix element is never left half changed.
    const double r = ParseDouble(real);
    im = ParseDouble(imag);
    re = r;
}

void ReadComplexLongCell(std::string_view text, std::int32_t& re, std::int32_t& im) {
    std::string_view real;
    std::string imag;
    SplitComplexCell(text, real, imag);
    const std::int32_t r = ParseLong(real);
    im = ParseLong(imag);
    re = r;
}

// ---- The model

const char* const MatrixEditorModel::kSizeMessage =
    "Rows and Columns must be at least 1, with at most 1048576 elements";

// The cell count must equal m_gridRows times m_gridCols, which both start at 10. Cell and SetCell
// check only the row and column before they index, so they rely on this.
MatrixEditorModel::MatrixEditorModel() : m_cells(static_cast<std::size_t>(10 * 10)) {}

bool MatrixEditorModel::CheckSize() const {
    if (SizeAllowed(NumRows, NumCols)) return true;
    ReportError(kSizeMessage);
    return false;
}

bool MatrixEditorModel::IsParameterKind() const {
    return dynamic_cast<const MatrixParameterKind*>(EditedComponent) != nullptr;
}

bool MatrixEditorModel::IsFeedbackKind() const {
    // Unlike IsParameterKind, which gives false for a null component, this reads through the
    // pointer, so callers must have an edited component.
    return EditedComponent->IsFeedback &&
           dynamic_cast<const InitialValueKind*>(EditedComponent) != nullptr;
}

void MatrixEditorModel::InstanceValueSize(int& rows, int& cols) const {
    // A pending size wins over the component's own. StoreMatrix relies on this to tell whether the
    // size has changed since the last value was given.
    if (m_pending.Size) {
        rows = m_pending.Size->first;
        cols = m_pending.Size->second;
        return;
    }
    const Component& c = *EditedComponent;
    if (!c.IsSource && IsParameterKind()) {
        const auto& kind = dynamic_cast<const MatrixParameterKind&>(c);
        rows = kind.GetValueRows();
        cols = kind.GetValueCols();
        return;
    }
    rows = c.GetOutPinRows(0);
    cols = c.GetOutPinCols(0);
}

TypeFlags MatrixEditorModel::InstanceFlags() const {
    const auto* kind = dynamic_cast<const MatrixParameterKind*>(EditedComponent);
    // A kind that reports an entered type is judged by that type, and its own flags are not
    // consulted. Any other component is judged by its own flags, in both cases with the pending
    // ones first.
    if (const std::optional<TypeFlags> entered = kind ? kind->EnteredType() : std::nullopt)
        return m_pending.Entered.value_or(*entered);
    return m_pending.Own.value_or(TypeFlags::Of(*EditedComponent));
}

template <typename Change> void MatrixEditorModel::ChangeInstanceFlags(Change change) {
    // The change is applied to a copy that starts from the pending flags, or from the component's
    // when none are pending. Two choices in a row therefore add up: Integer and then Complex
    // leaves both in effect.
    TypeFlags own = m_pending.Own.value_or(TypeFlags::Of(*EditedComponent));
    change(own);
    m_pending.Own = own;
    const auto* kind = dynamic_cast<const MatrixParameterKind*>(EditedComponent);
    if (const std::optional<TypeFlags> entered = kind ? kind->EnteredType() : std::nullopt) {
        TypeFlags changed = m_pending.Entered.value_or(*entered);
        change(changed);
        m_pending.Entered = changed;
    }
}

MatrixType MatrixEditorModel::InstanceType() const {
    const TypeFlags flags = InstanceFlags();
    // Double wins if both width flags are set. With neither set the component does not say, and
    // the Format menu's current tick decides.
    const bool isDouble = flags.IsDouble ? true : flags.IsLong ? false : m_floatTicked;
    return TypeOf(flags.IsReal, isDouble);
}

template <typename M> M MatrixEditorModel::FetchValue() const {
    Component& c = *EditedComponent;
    // A feedback that is not a source keeps its editable matrix in the initial-value slots, so the
    // pending lookup has to use the same slots that GiveResized fills.
    const bool initial = !c.IsSource && IsFeedbackKind();
    const MatrixEdits::PendingValue<M>& pending =
        (initial ? m_pending.Initials : m_pending.Values).template Get<M>();
    if (pending.Value) return *pending.Value;
    if (c.IsSource) {
        using T = MatrixTraits<M>;
        // A source has its matrix computed rather than stored. The evaluation gets one wire of the
        // editor's current size and of type M for every input argument, so NumRows and NumCols
        // must already be set when this runs.
        Wire input(NumRows, NumCols, T::Double, T::Real, !T::Double);
        Wire* w = &input;
        return T::Evaluate(c, 1, w, w, w, w, w, 0);
    }
    if (IsFeedbackKind())
        return MatrixTraits<M>::GetInitial(dynamic_cast<const InitialValueKind&>(c));
    return MatrixTraits<M>::GetValue(c, 0);
}

namespace {

void RestyleWires(Component& c) {
    for (int pin = 0; pin < c.GetNumOutputs(); ++pin) {
        // Output pins count from 0 but the wires on a pin count from 1, hence the different loop
        // bounds.
        for (int k = 1; k <= c.GetOutWireCount(pin); ++k) {
            Wire* wire = c.GetOutWire(pin, k);
            if (!wire) continue;
            // The colour follows the shape of the pin's new value.
            wire->Rows = c.GetOutPinRows(pin);
            wire->Cols = c.GetOutPinCols(pin);
            wire->SetStyleFromType();
        }
    }
}

template <typename Pending, typename M>
void Keep(Pending& pending, M value, int rows, int cols, std::uint64_t order) {
    // Made anew: a matrix's assignment takes only a value of its own size.
    pending.Value.emplace(std::move(value));
    pending.Rows = rows;
    pending.Cols = cols;
    pending.Order = order;
}

} // namespace

template <typename M> void MatrixEditorModel::GiveValue(M value, int rows, int cols) {
    // The counter is raised before it is stored, so each value gets its own order number and the
    // first gets 1. A value given again for the same type replaces the earlier one and moves to
    // the end of the order.
    Keep(m_pending.Values.Get<M>(), std::move(value), rows, cols, ++m_pending.Given);
    m_pending.Size = {rows, cols};
}

template <typename M> void MatrixEditorModel::GiveInitial(M value, int rows, int cols) {
    Keep(m_pending.Initials.Get<M>(), std::move(value), rows, cols, ++m_pending.Given);
    m_pending.Size = {rows, cols};
}

template <typename M> void MatrixEditorModel::GiveResized(M value, int rows, int cols) {
    if (IsFeedbackKind())
        GiveInitial(std::move(value), rows, cols);
    else
        GiveValue(std::move(value), rows, cols);
}

void MatrixEditorModel::HandOver(Component& c, MatrixEdits& edits) {
    // The type flags, the entered type and the integer width are set before the values, and the
    // output size after them. The value setters also set a pin size, so an earlier output size
    // would be overwritten by them.
    if (edits.Own) {
        c.IsReal = edits.Own->IsReal;
        c.IsDouble = edits.Own->IsDouble;
        c.IsLong = edits.Own->IsLong;
    }
    if (auto* kind = dynamic_cast<MatrixParameterKind*>(&c); kind && edits.Entered)
        kind->SetEnteredType(*edits.Entered);
    if (auto* width = dynamic_cast<IntegerWidthKind*>(&c)) {
        if (edits.Bits) width->SetBits(*edits.Bits);
        if (edits.Signed) width->SetSigned(*edits.Signed);
    }
    // The last value of each slot, in the order given: the last one sets the stored size.
    struct Step {
        std::uint64_t Order;
        std::function<void()> Give;
    };
    // The steps hold references into edits, not copies, so edits must stay untouched until the
    // last step has run. It is cleared only at the end, when its matrices have been moved out.
    std::vector<Step> steps;
    ForEachType([&](auto tag) {
        using M = typename decltype(tag)::Type;
        if (MatrixEdits::PendingValue<M>& p = edits.Values.Get<M>(); p.Value)
            steps.push_back({p.Order, [&c, &p] {
                                 MatrixTraits<M>::SetValue(c, std::move(*p.Value), p.Rows, p.Cols,
                                                           0);
                             }});
        if (MatrixEdits::PendingValue<M>& p = edits.Initials.Get<M>(); p.Value)
            steps.push_back({p.Order, [&c, &p] {
                                 MatrixTraits<M>::SetInitial(dynamic_cast<InitialValueKind&>(c),
                                                             std::move(*p.Value), p.Rows, p.Cols);
                             }});
    });
    // Order numbers are unique within one set of edits, so the sort has no ties. If an int value
    // was given as 3 and a double value as 5, the double setter runs last and its size is the one
    // that stays.
    std::sort(steps.begin(), steps.end(),
              [](const Step& a, const Step& b) { return a.Order < b.Order; });
    for (const Step& step : steps)
        step.Give();
    if (edits.OutputSize) {
        c.SetOutPinRows(0, edits.OutputSize->first);
        c.SetOutPinCols(0, edits.OutputSize->second);
    }
    // This comes last because the wires copy the pin sizes, which the value steps and the output
    // size may just have changed.
    RestyleWires(c);
    edits = {};
}

// ---- Opening

bool MatrixEditorModel::SetComponent(Component* instance, std::optional<MatrixEdits>* held) {
    EditedComponent = instance;
    m_workingCurrent = false;
    m_held = held;
    // The held edits are copied, not moved. Cancel can then drop m_pending and leave the caller's
    // copy as it was.
    m_pending = held && *held ? **held : MatrixEdits{};
    if (!instance) return true;
    InstanceName = instance->InstanceName;
    // This is only the size of the output pin. FormActivate replaces it with the size of the value
    // being edited, which can differ for a parameter kind or when held edits carry a size.
    NumRows = instance->GetOutPinRows(0);
    NumCols = instance->GetOutPinCols(0);
    return true;
}

void MatrixEditorModel::FormActivate() {
    if (EditedComponent) {
        const TypeFlags flags = InstanceFlags();
        m_realTicked = flags.IsReal;
        if (flags.IsDouble)
            m_floatTicked = true;
        else if (flags.IsLong)
            m_floatTicked = false;
    }
    // Only now, so that the flags name the instance's type and not the last instance's.
    UpdateTypeFlags();
    if (!EditedComponent) return;
    InstanceValueSize(NumRows, NumCols);
    if (!CheckSize()) {
        // A refused size empties the grid. OKBtnClick then finds the grid size different from any
        // allowed size and goes through RowColumnEnter, so OK cannot store a matrix that was never
        // shown.
        SetGridSize(0, 0);
        return;
    }
    SetGridSize(NumRows, NumCols);
    MatrixToGrid();
}

// ---- Type

void MatrixEditorModel::UpdateTypeFlags() {
    IsRealDouble = m_realTicked && m_floatTicked;
    IsRealLong = m_realTicked && !m_floatTicked;
    IsComplexDouble = !m_realTicked && m_floatTicked;
    IsComplexLong = !m_realTicked && !m_floatTicked;
}

MatrixType MatrixEditorModel::ChosenType() const {
    // UpdateTypeFlags sets exactly one of the four.
    return TypeOf(IsRealDouble || IsRealLong, IsRealDouble || IsComplexDouble);
}

bool MatrixEditorModel::SetFloat(bool isFloat) {
    if (m_floatTicked == isFloat) return false;
    m_floatTicked = isFloat;
    UpdateTypeFlags();
    if (EditedComponent) {
        // The pending flags must change before MatrixToGrid runs, because it takes the type from
        // them. It then rewrites the cells from the component's value in the new type, so texts
        // typed but not yet stored are replaced.
        ChangeInstanceFlags([&](TypeFlags& flags) {
            flags.IsDouble = isFloat;
            flags.IsLong = !isFloat;
        });
    }
    MatrixToGrid();
    return true;
}

bool MatrixEditorModel::SetReal(bool isReal) {
    if (m_realTicked == isReal) return false;
    m_realTicked = isReal;
    UpdateTypeFlags();
    if (EditedComponent) ChangeInstanceFlags([&](TypeFlags& flags) { flags.IsReal = isReal; });
    MatrixToGrid();
    return true;
}

bool MatrixEditorModel::FloatItemClick() {
    return SetFloat(true);
}
bool MatrixEditorModel::IntegerItemClick() {
    return SetFloat(false);
}
bool MatrixEditorModel::RealItemClick() {
    return SetReal(true);
}
bool MatrixEditorModel::ComplexItemClick() {
    return SetReal(false);
}

// ---- Grid

const std::string& MatrixEditorModel::Cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= m_gridCols || row >= m_gridRows) return kEmptyCell;
    // Cells are stored row by row: in a grid 10 columns wide, column 2 of row 1 is at 1 * 10 + 2 =
    // 12. The returned reference lasts only until the grid is resized.
    return m_cells[static_cast<std::size_t>(row) * m_gridCols + col];
}

void MatrixEditorModel::SetCell(int col, int row, std::string text) {
    if (col < 0 || row < 0 || col >= m_gridCols || row >= m_gridRows) return;
    m_cells[static_cast<std::size_t>(row) * m_gridCols + col] = std::move(text);
}

void MatrixEditorModel::SetGridSize(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    if (rows == m_gridRows && cols == m_gridCols) return;
    std::vector<std::string> cells(static_cast<std::size_t>(rows) * cols);
    const int keepRows = std::min(rows, m_gridRows);
    const int keepCols = std::min(cols, m_gridCols);
    for (int r = 0; r < keepRows; ++r)
        for (int c = 0; c < keepCols; ++c)
            cells[static_cast<std::size_t>(r) * cols + c] =
                std::move(m_cells[static_cast<std::size_t>(r) * m_gridCols + c]);
    m_cells.swap(cells);
    m_gridRows = rows;
    m_gridCols = cols;
}

template <typename M> void MatrixEditorModel::ShowWorking(int keepRows, int keepCols) {
    const M& m = Working<M>();
    const int rows = std::min<std::int64_t>(m_gridRows, m.GetRows());
    const int cols = std::min<std::int64_t>(m_gridCols, m.GetColumns());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (r >= keepRows || c >= keepCols) SetCell(c, r, ElementText(m, r, c));
}

void MatrixEditorModel::MatrixToGrid() {
    if (!EditedComponent || !SizeAllowed(NumRows, NumCols)) {
        m_workingCurrent = false;
        return;
    }
    SetGridSize(NumRows, NumCols);
    WithType(InstanceType(), [&](auto tag) {
        using M = typename decltype(tag)::Type;
        // The fetched value may have another size than the editor's, so it is fitted first. Take
        // swaps it in because plain assignment works only between equal sizes.
        Take(Working<M>(), Fitted(FetchValue<M>(), NumRows, NumCols));
        ShowWorking<M>(0, 0);
    });
    m_workingCurrent = true;
}

bool MatrixEditorModel::GridToMatrix() {
    UpdateTypeFlags();
    if (!CheckSize()) return false;
    return WithType(ChosenType(), [&](auto tag) {
        using M = typename decltype(tag)::Type;
        M& m = Working<M>();
        // The loop below indexes the working matrix by the editor's size, so the matrix must have
        // that size before the first cell is read.
        if (!m.HasStorage() || m.GetRows() != static_cast<std::uint32_t>(NumRows) ||
            m.GetColumns() != static_cast<std::uint32_t>(NumCols))
            Take(m, Resized(m, NumRows, NumCols));
        try {
            for (int c = 0; c < NumCols; ++c)
                for (int r = 0; r < NumRows; ++r)
                    ReadElement(m, r, c, Cell(c, r));
        } catch (const ConversionError& error) {
            ReportConversionError(error);
            return false;
        }
        m_workingCurrent = true;
        return true;
    });
}

void MatrixEditorModel::StoreMatrix() {
    if (!EditedComponent) return;
    int oldRows = 0;
    int oldCols = 0;
    // The old size has to be read before GiveValue, which records the new one as pending. Read
    // afterwards, the two would always match and the other three types would keep their old size.
    InstanceValueSize(oldRows, oldCols);
    const MatrixType chosen = ChosenType();
    WithType(chosen, [&](auto tag) {
        using M = typename decltype(tag)::Type;
        GiveValue(Working<M>(), NumRows, NumCols);
    });
    if (oldRows == NumRows && oldCols == NumCols) return;
    // A new size reaches the other three types too, so that every value the instance holds
    // has the size it now reports.
    ForEachType([&](auto tag) {
        using M = typename decltype(tag)::Type;
        if (MatrixTraits<M>::Type == chosen) return;
        GiveResized(Fitted(FetchValue<M>(), NumRows, NumCols), NumRows, NumCols);
    });
}

// ---- Size and OK

bool MatrixEditorModel::RowColumnEnter(std::string_view rowsText, std::string_view colsText) {
    std::int32_t rows = 0;
    std::int32_t cols = 0;
    if (!ParseCount(rowsText, rows) || !ParseCount(colsText, cols)) return false;
    if (!SizeAllowed(rows, cols)) {
        ReportError(kSizeMessage);
        return false;
    }
    // The grid size is saved before it changes, because ShowWorking needs it at the end to fill
    // only the cells that are new.
    const int oldGridRows = m_gridRows;
    const int oldGridCols = m_gridCols;
    NumRows = rows;
    NumCols = cols;
    SetGridSize(rows, cols);
    const MatrixType chosen = ChosenType();
    ForEachType([&](auto tag) {
        using M = typename decltype(tag)::Type;
        // The chosen type keeps what the editor holds; the others what the instance holds.
        if ((MatrixTraits<M>::Type == chosen && m_workingCurrent) || !EditedComponent)
            Take(Working<M>(), Resized(Working<M>(), rows, cols));
        else
            Take(Working<M>(), Resized(FetchValue<M>(), rows, cols));
    });
    m_workingCurrent = true;
    WithType(chosen, [&](auto tag) {
        ShowWorking<typename decltype(tag)::Type>(oldGridRows, oldGridCols);
    });
    if (EditedComponent) {
        ForEachType([&](auto tag) {
            using M = typename decltype(tag)::Type;
            GiveResized(Working<M>(), rows, cols);
        });
    }
    return true;
}

bool MatrixEditorModel::OKBtnClick(std::string_view rowsText, std::string_view colsText) {
    std::int32_t rows = 0;
    std::int32_t cols = 0;
    if (!ParseCount(rowsText, rows) || !ParseCount(colsText, cols)) return false;
    // The texts are compared with the grid as well as with the editor's size, so a grid that does
    // not match is rebuilt before it is read. RowColumnEnter reports its own errors.
    if (rows != NumRows || cols != NumCols || rows != m_gridRows || cols != m_gridCols) {
        if (!RowColumnEnter(rowsText, colsText)) return false;
    }
    if (!GridToMatrix()) return false;
    StoreMatrix();
    if (!EditedComponent) return true;
    // A feedback gets the matrix twice, through the value setter from StoreMatrix and then as its
    // initial value. Being given later, the initial value is also handed over later.
    if (IsFeedbackKind()) {
        WithType(ChosenType(), [&](auto tag) {
            using M = typename decltype(tag)::Type;
            GiveInitial(Working<M>(), NumRows, NumCols);
        });
    }
    Component& c = *EditedComponent;
    if (c.IsSource || IsParameterKind()) m_pending.OutputSize = {NumRows, NumCols};
    if (m_held)
        *m_held = std::move(m_pending);
    else
        HandOver(c, m_pending);
    // Moving from an optional leaves it engaged, so after the move to m_held the edits must be
    // cleared here. Otherwise FetchValue would go on finding emptied matrices.
    m_pending = {};
    return true;
}

void MatrixEditorModel::CancelBtnClick() {
    m_pending = {};
}

// ---- Generators

template <typename Text> bool MatrixEditorModel::Generate(Text text) {
    if (!CheckSize()) return false;
    SetGridSize(NumRows, NumCols);
    // Cells are produced column by column, top to bottom. The incremental and random generators
    // carry state from one call to the next, so this order decides which cell gets which number.
    for (int c = 0; c < NumCols; ++c)
        for (int r = 0; r < NumRows; ++r)
            SetCell(c, r, text(c, r));
    if (!GridToMatrix()) return false;
    StoreMatrix();
    return true;
}

bool MatrixEditorModel::ZerosItemClick() {
    return WithType(ChosenType(), [&](auto tag) {
        using M = typename decltype(tag)::Type;
        const std::string zero = TextOf<M>(0, 0);
        return Generate([&](int, int) { return zero; });
    });
}

bool MatrixEditorModel::OnesItemClick() {
    return WithType(ChosenType(), [&](auto tag) {
        using M = typename decltype(tag)::Type;
        const std::string one = TextOf<M>(1, 0);
        return Generate([&](int, int) { return one; });
    });
}

bool MatrixEditorModel::IdentityItemClick() {
    return WithType(ChosenType(), [&](auto tag) {
        using M = typename decltype(tag)::Type;
        const std::string zero = TextOf<M>(0, 0);
        const std::string one = TextOf<M>(1, 0);
        // The matrix need not be square: a 2 x 3 one gets ones at (0, 0) and (1, 1) and zeros
        // elsewhere.
        return Generate([&](int c, int r) { return c == r ? one : zero; });
    });
}

bool MatrixEditorModel::RandomItemClick() {
    return WithType(ChosenType(), [&](auto tag) {
        using M = typename decltype(tag)::Type;
        using T = typename M::value_type;
        return Generate([&](int, int) {
            const T re = static_cast<T>(ProgramRandom().Next());
            // A real type draws one number per element and a complex type two, the real part
            // first. The separate statements fix that order, which function arguments would not.
            const T im = IsComplexMatrix<M> ? static_cast<T>(ProgramRandom().Next()) : T{};
            return TextOf<M>(re, im);
        });
    });
}

bool MatrixEditorModel::IncrementalItemClick(std::string_view startText,
                                             std::string_view incrementText) {
    if (!CheckSize()) return false;
    const MatrixType chosen = ChosenType();
    try {
        return WithType(chosen, [&](auto tag) {
            using M = typename decltype(tag)::Type;
            using T = typename M::value_type;
            T s{};
            T d{};
            // Both texts are parsed before any cell changes, so bad input leaves the grid alone.
            // The increment must be a number even for a 1 x 1 matrix, which does not use it.
            if constexpr (std::is_same_v<T, double>) {
                s = ParseDouble(startText);
                d = ParseDouble(incrementText);
            } else if constexpr (IsComplexMatrix<M>) {
                s = DoubleToLong(ParseDouble(startText));
                d = ParseLong(incrementText);
            } else {
                s = ParseLong(startText);
                d = ParseLong(incrementText);
            }
            const auto add = [](T a, T b) {
                if constexpr (std::is_same_v<T, double>)
                    return a + b;
                else
                    return WrapAdd(a, b);
            };
            const auto times = [](std::int32_t k, T b) {
                if constexpr (std::is_same_v<T, double>)
                    return static_cast<double>(k) * b;
                else
                    return WrapMul(k, b);
            };
            const std::string asTyped(startText);
            if (NumRows == 1 && NumCols == 1) {
                // A real 1 x 1 keeps the start text as typed; a complex one needs both parts.
                return Generate(
                    [&](int, int) { return IsComplexMatrix<M> ? TextOf<M>(s, s) : asTyped; });
            }
            if (NumRows > 1 && NumCols > 1) {
                T v = s;
                bool first = true;
                return Generate([&](int, int) {
                    // The increment is added before every cell except the first. Start 1 and
                    // increment 2 in a 2 x 2 matrix give 1 and 3 down the first column, then 5 and
                    // 7 down the second.
                    if (!first) v = add(v, d);
                    first = false;
                    return TextOf<M>(v, v);
                });
            }
            return Generate([&](int c, int r) {
                // In a single row or column one index is always 0, so the larger one is the
                // position: start 1 and increment 2 over four cells give 1, 3, 5, 7. Each value is
                // computed from the start, so rounding does not build up along the vector.
                const T v = add(s, times(std::max(c, r), d));
                return TextOf<M>(v, v);
            });
        });
    } catch (const ConversionError& error) {
        ReportConversionError(error);
        return false;
    }
}

bool MatrixEditorModel::DiagonalItemClick() {
    // The result is square, so the row count alone decides: 1024 rows give exactly 1048576
    // elements and pass, while 1025 are refused.
    if (!SizeAllowed(NumRows, NumRows)) {
        ReportError(kSizeMessage);
        return false;
    }
    NumCols = NumRows;
    SetGridSize(NumRows, NumCols);
    // The first column becomes the diagonal, so 5, 6, 7 down column 0 end up at (0, 0), (1, 1) and
    // (2, 2). The copy must come before the zeros are written, since they overwrite column 0 below
    // its first cell.
    for (int i = 1; i < NumRows; ++i)
        SetCell(i, i, Cell(0, i));
    return WithType(ChosenType(), [&](auto tag) {
        using M = typename decltype(tag)::Type;
        const std::string zero = TextOf<M>(0, 0);
        for (int c = 0; c < NumCols; ++c)
            for (int r = 0; r < NumRows; ++r)
                if (c != r) SetCell(c, r, zero);
        Take(Working<M>(), M(NumRows, NumCols));
        if (!GridToMatrix()) return false;
        StoreMatrix();
        return true;
    });
}

// ---- Files

bool MatrixEditorModel::LoadFile(const std::string& path) {
    MatrixTextFile file;
    if (!file.ScanSize(path)) {
        ReportError("Data file empty");
        return false;
    }
    const int rows = file.GetRows();
    const int cols = file.GetCols();
    // The size comes from a first pass over the file and is checked before a matrix of that size
    // is made. The elements are read afterwards from a newly opened stream.
    if (!SizeAllowed(rows, cols)) {
        ReportError(kSizeMessage);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ReportError("Cannot open data file for read");
        return false;
    }
    // The Format menu's type; read whole before anything changes.
    UpdateTypeFlags();
    const bool read = WithType(ChosenType(), [&](auto tag) {
        using M = typename decltype(tag)::Type;
        try {
            // The elements go into a local matrix and are swapped in only when all of them have
            // been read. A bad element leaves the working matrix, the size and the grid as they
            // were.
            M loaded = MatrixTraits<M>::ReadFile(file, in);
            Working<M>().Swap(loaded);
        } catch (const ConversionError& error) {
            ReportConversionError(error);
            return false;
        }
        return true;
    });
    if (!read) return false;
    // The component still has its old size. OKBtnClick compares its texts with these fields, so
    // the Rows and Columns edits must show the loaded size, or OK will resize the matrix to what
    // they say.
    NumRows = rows;
    NumCols = cols;
    m_workingCurrent = true;
    // The loaded matrix to the grid.
    SetGridSize(rows, cols);
    UpdateTypeFlags();
    WithType(ChosenType(), [&](auto tag) { ShowWorking<typename decltype(tag)::Type>(0, 0); });
    return true;
}

bool MatrixEditorModel::SaveFile(const std::string& path) {
    if (!GridToMatrix()) return false;
    // The matrix is pending from here on, even if the file cannot be opened or written afterwards.
    StoreMatrix();
    // Whole or not at all: a failed write leaves the old file as it was.
    WholeFileWriter out(path);
    if (!out.IsOpen()) {
        ReportError("Cannot open data file for write: " + path);
        return false;
    }
    MatrixTextFile file;
    file.SetRows(NumRows);
    file.SetCols(NumCols);
    const bool written = WithType(ChosenType(), [&](auto tag) {
        using M = typename decltype(tag)::Type;
        return MatrixTraits<M>::WriteFile(file, out.Stream(), Working<M>());
    });
    // Commit is reached only when every element was written, so a partial text does not replace
    // the old file.
    if (!written || !out.Commit()) {
        ReportError("Cannot write file " + path);
        return false;
    }
    return true;
}

// ---- Bits and Signed

bool MatrixEditorModel::BitsEditExit(std::string_view bitsText) {
    std::int32_t bits = 0;
    if (!ParseCount(bitsText, bits)) return false;
    // The text must be a whole number for any component, but it is kept only for a kind that has
    // an integer width. The cast gives null when there is no component, so nothing is recorded
    // then either.
    if (dynamic_cast<IntegerWidthKind*>(EditedComponent)) m_pending.Bits = bits;
    return true;
}

void MatrixEditorModel::SignedCheckBoxClick(bool ticked) {
    if (dynamic_cast<IntegerWidthKind*>(EditedComponent)) m_pending.Signed = ticked;
}

} // namespace tnw
