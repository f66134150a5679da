/*
 * Steps the whole number held in a text box, or a plain Position when no box is associated. Arrow
 * clicks and the box's Up and Down keys, caught by an event filter, all end in Step, which reads
 * the box, moves by one and writes the result back.
 */
#include "ui/UpDown.h"

#include "core/NumberText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace tnw {

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
    UpButton = new QToolButton(this);
    UpButton->setObjectName("UpButton");
    UpButton->setArrowType(Qt::UpArrow);
    // A button held down keeps clicking, and without focus it leaves the keyboard with the edit
    // box.
    UpButton->setAutoRepeat(true);
    UpButton->setFocusPolicy(Qt::NoFocus);
    DownButton = new QToolButton(this);
    DownButton->setObjectName("DownButton");
    DownButton->setArrowType(Qt::DownArrow);
    DownButton->setAutoRepeat(true);
    DownButton->setFocusPolicy(Qt::NoFocus);
    connect(UpButton, &QToolButton::clicked, this, &UpDown::StepUp);
    connect(DownButton, &QToolButton::clicked, this, &UpDown::StepDown);
}

void UpDown::Associate(QLineEdit* edit) {
    // The old box must lose the filter, or its keys would go on reaching this one.
    if (m_edit) m_edit->removeEventFilter(this);
    m_edit = edit;
    if (m_edit) m_edit->installEventFilter(this);
}

void UpDown::Step(int delta) {
    std::int32_t typed = 0;
    // Text that is no whole number is ignored, and the step starts from the last Position. With
    // Max 1000, a typed 5000 becomes 1000: Up leaves 1000, Down gives 999.
    if (m_edit && TryParseLong(m_edit->text().toStdString(), typed))
        Position = static_cast<int>(std::clamp<std::int64_t>(typed, Min, Max));
    Position = std::clamp(Position + delta, Min, Max);
    if (m_edit) m_edit->setText(QString::fromStdString(FormatLong(Position)));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // True ends the key here, so the edit box never handles it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    UpButton->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 25 splits into 12 and 13.
    DownButton->setGeometry(0, half, width(), height() - half);
}

} // namespace tnw
