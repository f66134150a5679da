/*
 * Formats numbers for dialog fields and centres dialogs, independently of each other.
 */
#include "components/basic/forms/FormSupport.h"

#include <QDialog>
#include <QScreen>

#include <charconv>
#include <cmath>

namespace tnw {

QString DialogNumber(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // Fifteen digits with sign, point and exponent fit easily. Rounding to them hides binary
    // noise: 0.1 + 0.2 gives 0.3.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

void CentreOnScreen(QDialog& dialog) {
    if (QScreen* screen = dialog.screen()) {
        // The frame includes the title bar, so the whole window is centred.
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
}

} // namespace tnw
