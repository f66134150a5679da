#pragma once
// The pictures of the main window's speed buttons, drawn in code.

#include <QIcon>
#include <QString>

namespace tnw {

// The picture for the button of this object name ("NewBtn", "RunSpeedButton", ...); a null
// icon for an unknown name.
QIcon SpeedButtonIcon(const QString& buttonName);

} // namespace tnw
