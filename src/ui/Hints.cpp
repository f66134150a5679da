#include "ui/Hints.h"

#include <QAction>
#include <QEvent>
#include <QObject>
#include <QVariant>
#include <QWidget>

namespace tnw {

namespace {

constexpr const char* kHintProperty = "tnwHint";

std::function<void(const QString&)>& Handler() {
    static std::function<void(const QString&)> handler;
    return handler;
}

// Passes a hinted widget's hint on when the mouse enters it and clears it when it leaves.
class HintFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter) {
            if (auto* widget = qobject_cast<QWidget*>(watched)) ShowApplicationHint(HintOf(widget));
        } else if (event->type() == QEvent::Leave) {
            ShowApplicationHint(QString());
        }
        return false;
    }
};

HintFilter* Filter() {
    static HintFilter filter;
    return &filter;
}

} // namespace

QString GetShortHint(const QString& hint) {
    qsizetype bar = hint.indexOf('|');
    return bar < 0 ? hint : hint.left(bar);
}

QString GetLongHint(const QString& hint) {
    qsizetype bar = hint.indexOf('|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QWidget* widget, const QString& hint) {
    widget->setProperty(kHintProperty, hint);
    widget->setToolTip(GetShortHint(hint));
    widget->removeEventFilter(Filter());
    widget->installEventFilter(Filter());
}

void SetHint(QAction* action, const QString& hint) {
    action->setProperty(kHintProperty, hint);
    action->setToolTip(GetShortHint(hint));
    // Menus send the status tip when an item is hovered; an empty one clears the status bar.
    action->setStatusTip(GetLongHint(hint));
}

QString HintOf(const QWidget* widget) {
    return widget->property(kHintProperty).toString();
}

QString HintOf(const QAction* action) {
    return action->property(kHintProperty).toString();
}

void SetHintHandler(std::function<void(const QString&)> handler) {
    Handler() = std::move(handler);
}

void ShowApplicationHint(const QString& hint) {
    if (Handler()) Handler()(hint);
}

} // namespace tnw
