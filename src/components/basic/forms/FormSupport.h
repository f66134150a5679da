#pragma once
// Small pieces the basic kinds' dialogs share.

#include <QString>

class QDialog;

namespace tnw {

// A number as a dialog shows it: the shortest general form with up to 15 significant digits,
// in the C locale (1.0 shows as 1).
QString DialogNumber(double value);

// Places the dialog at the centre of its screen.
void CentreOnScreen(QDialog& dialog);

} // namespace tnw
