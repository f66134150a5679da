#pragma once
// Hints: "short|long". The short part is the tooltip; the application's hint handler receives
// the whole hint of the control under the mouse (an empty one when it leaves), and the main
// window shows the long part in its status bar.

#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace tnw {

// The text before "|", or the whole hint when it has none.
QString GetShortHint(const QString& hint);
// The text after "|", or the whole hint when it has none.
QString GetLongHint(const QString& hint);

void SetHint(QWidget* widget, const QString& hint);
void SetHint(QAction* action, const QString& hint);
QString HintOf(const QWidget* widget);
QString HintOf(const QAction* action);

// The application's current hint goes to this handler; an empty handler drops it.
void SetHintHandler(std::function<void(const QString&)> handler);
void ShowApplicationHint(const QString& hint);

} // namespace tnw
