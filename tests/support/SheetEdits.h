#pragma once
// Edits made through the sheet model and the matrix editor's model, as the windows make them.

#include "model/Component.h"
#include "model/MatrixEditorModel.h"
#include "model/Sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tnw::test {

// A wire drawn from the first output of one instance to input pin toPin of another.
inline Wire* Draw(SheetModel& sheet, Component* from, Component* to, int toPin,
                  const std::string& name) {
    const SheetPoint out = from->GetOutPinPosition(0);
    const SheetPoint in = to->GetInPinPosition(toPin);
    return sheet.CreateWire(from->X + out.X, from->Y + out.Y, to->X + in.X, to->Y + in.Y, from, to,
                            name, sheet.NextWireNumber());
}

// The matrix editor opened on the instance: its size entered, the first cell typed over
// (unless first is empty) and OK pressed.
inline void ResizeInEditor(Component& c, const char* rows, const char* cols,
                           const char* first = "") {
    MatrixEditorModel editor;
    editor.SetComponent(&c);
    editor.FormActivate();
    ASSERT_TRUE(editor.RowColumnEnter(rows, cols));
    if (*first) editor.SetCell(0, 0, first);
    ASSERT_TRUE(editor.OKBtnClick(rows, cols));
}

// The matrix editor opened on the instance: the element type chosen in its Format menu, the size
// entered, the cells typed row by row and OK pressed.
inline void EnterInEditor(Component& c, MatrixType type, int rows, int cols,
                          const std::vector<std::string>& cells) {
    MatrixEditorModel editor;
    editor.SetComponent(&c);
    editor.FormActivate();
    WithType(type, [&](auto tag) {
        using Traits = MatrixTraits<typename decltype(tag)::Type>;
        Traits::Double ? editor.FloatItemClick() : editor.IntegerItemClick();
        Traits::Real ? editor.RealItemClick() : editor.ComplexItemClick();
    });
    const std::string rowsText = std::to_string(rows);
    const std::string colsText = std::to_string(cols);
    ASSERT_TRUE(editor.RowColumnEnter(rowsText, colsText));
    for (std::size_t k = 0; k < cells.size(); ++k)
        editor.SetCell(static_cast<int>(k) % cols, static_cast<int>(k) / cols, cells[k]);
    ASSERT_TRUE(editor.OKBtnClick(rowsText, colsText));
}

} // namespace tnw::test
