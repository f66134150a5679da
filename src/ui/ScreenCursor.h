#pragma once
// The screen cursor: one shape for every window of the program (hourglass during a run,
// cross-hair in wire mode), the default arrow when none is set.

#include <Qt>

namespace tnw {

void SetScreenCursor(Qt::CursorShape shape);
Qt::CursorShape ScreenCursor();

} // namespace tnw
