/*
 * Builds named menu items and, from them, an Edit submenu whose clipboard and selection items
 * drive a QTextEdit directly, without passing through the window.
 */
#include "hdl/forms/EditMenu.h"

#include <QAction>
#include <QMenu>
#include <QTextEdit>

namespace tnw {

// Without the last argument the item gets an empty key sequence, which means no shortcut. The menu
// owns the item.
QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    return item;
}

EditMenu AddEditMenu(QMenu* popup, QTextEdit* edit) {
    QMenu* menu = popup->addMenu("&Edit");
    menu->setObjectName("Edit1");
    EditMenu items{};
    items.Undo1 = AddMenuItem(menu, "Undo1", "&Undo", QKeySequence("Ctrl+Z"));
    items.Repeat1 = AddMenuItem(menu, "Repeat1", "&Repeat <command>");
    items.Cut1 = AddMenuItem(menu, "Cut1", "Cu&t", QKeySequence("Ctrl+X"));
    items.Copy1 = AddMenuItem(menu, "Copy1", "&Copy", QKeySequence("Ctrl+C"));
    items.Paste1 = AddMenuItem(menu, "Paste1", "&Paste", QKeySequence("Ctrl+V"));
    items.SelectAll1 = AddMenuItem(menu, "SelectAll1", "Select All");
    items.Find1 = AddMenuItem(menu, "Find1", "&Find...");
    items.Replace1 = AddMenuItem(menu, "Replace1", "R&eplace...");
    items.GoTo1 = AddMenuItem(menu, "GoTo1", "&Go To...");
    // The edit is the receiver, so Qt drops these connections when it is destroyed. The other
    // items are returned unconnected, and a window that wants them to act connects them through
    // the pointers, which last no longer than the popup.
    QObject::connect(items.Cut1, &QAction::triggered, edit, &QTextEdit::cut);
    QObject::connect(items.Copy1, &QAction::triggered, edit, &QTextEdit::copy);
    QObject::connect(items.Paste1, &QAction::triggered, edit, &QTextEdit::paste);
    QObject::connect(items.SelectAll1, &QAction::triggered, edit, &QTextEdit::selectAll);
    return items;
}

} // namespace tnw
