#pragma once
// The program's icon, drawn in code: two blocks joined by a wire.

#include <QIcon>
#include <QPixmap>

namespace tnw {

QPixmap ProgramPixmap(int size);
QIcon ProgramIcon();

} // namespace tnw
