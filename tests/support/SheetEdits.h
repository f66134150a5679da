#pragma once
// Edits made through the sheet model and the matrix editor's model, as the windows make them.

#include "model/Component.h"
#include "model/MatrixEditorModel.h"
#include "model/Sheet.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace tnw::test
