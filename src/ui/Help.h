#pragma once
// The help window of Help > Contents: a contents page and one page per palette listing each
// kind with the description the kind gives itself.

#include <QString>
#include <QWidget>

#include <string>

class QTabWidget;
class QTextBrowser;

namespace tnw {

struct PaletteGroup;

// The description a kind gives itself, read quietly: empty for a name the factory does not
// make, and nothing is shown to the user on the way.
std::string KindDescription(const std::string& typeName);

class THelpForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);

    QTabWidget* Pages = nullptr;

    // Shows the window at its contents page.
    void ShowContents();
    // The text of a page, by its tab caption; empty when there is no such page.
    QString PageText(const QString& caption) const;
};

} // namespace tnw
