#pragma once
// The menu items the text editor and the model viewer share.

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QTextEdit;

namespace tnw {

QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut = {});

// The "&Edit" submenu: Cut, Copy, Paste and Select All act on the edit; Find and Replace are
// left to the window; Undo, Repeat and Go To do nothing.
struct EditMenu {
    QAction* Undo1;
    QAction* Repeat1;
    QAction* Cut1;
    QAction* Copy1;
    QAction* Paste1;
    QAction* SelectAll1;
    QAction* Find1;
    QAction* Replace1;
    QAction* GoTo1;
};
EditMenu AddEditMenu(QMenu* popup, QTextEdit* edit);

} // namespace tnw
