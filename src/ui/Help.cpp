/*
 * Fills a tabbed window with help pages written as HTML, all of them while the form is being
 * constructed. For each palette, PalettePage walks the groups that the palette form lists and asks
 * KindDescription for a text per entry. That function builds a throwaway component through the
 * factory, with messages muted, and copies the description out of it. The pages are not rebuilt
 * afterwards; ShowContents and PageText only choose or read what the constructor made.
 */
#include "ui/Help.h"

#include "core/Report.h"
#include "model/Factory.h"

#include "ui/AnalogPallete.h"
#include "ui/ProgramIcon.h"

#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace tnw {

namespace {

// Takes every message of a look-up, so reading the help never shows a dialog.
class QuietReporter : public Reporter {
public:
    // Continue, like the true of Warning below, lets a component's making go on as if the user had
    // agreed.
    ErrorAnswer Error(const std::string&) override { return ErrorAnswer::Continue; }
    bool Warning(const std::string&, const std::string&) override { return true; }
    void LogLine(const std::string&) override {}
    void ConversionFailure(const std::string&) override {}
};

} // namespace

std::string KindDescription(const std::string& typeName) {
    // Sub-designs come from the loader, which asks for files: they are listed by name only.
    if (IsSubDesignType(typeName)) return {};
    // A name that is in no row ends here, before MakeComponent is asked for it.
    const auto& table = FactoryTable();
    const bool known = std::any_of(table.begin(), table.end(),
                                   [&](const FactoryRow& row) { return typeName == row.TypeName; });
    if (!known) return {};
    QuietReporter quiet;
    // The reporter in force is global and `quiet` lives on this stack frame, so the previous one
    // has to be back before the return.
    Reporter* previous = SetReporter(&quiet);
    std::unique_ptr<Component> kind = MakeComponent(typeName, "X");
    SetReporter(previous);
    // The description is copied into the result before `kind` destroys the component. A factory
    // that returns null gives an empty text.
    return kind ? kind->Description : std::string();
}

namespace {

// Titles, categories and descriptions are plain text and are escaped, so a kind named "<" shows as
// that sign instead of opening a tag.
QString PalettePage(const QString& title, const PaletteContents& contents) {
    QString html = "<h2>" + title.toHtmlEscaped() + " palette</h2>";
    html += "<p>Drag an entry onto a sheet to place an instance of that kind.</p>";
    for (const PaletteGroup& group : contents) {
        if (!group.Category.isEmpty()) html += "<h3>" + group.Category.toHtmlEscaped() + "</h3>";
        html += "<dl>";
        for (const QString& type : group.Types) {
            html += "<dt><b>" + type.toHtmlEscaped() + "</b></dt>";
            const std::string description = KindDescription(type.toStdString());
            // An entry without a description, such as a sub-design, keeps its name line and gets
            // no empty paragraph below it.
            if (!description.empty())
                html += "<dd>" + QString::fromStdString(description).toHtmlEscaped() + "</dd>";
        }
        html += "</dl>";
    }
    return html;
}

QString ContentsPage() {
    return "<h2>Tarnwright</h2>"
           "<p>Tarnwright builds and runs block diagrams of matrix computations. Every value on a "
           "wire is a matrix of complex or real elements, with 32-bit integer or double "
           "parts.</p>"
           "<h3>Contents</h3><ul>"
           "<li>Standard palette: arithmetic, functions, control flow, data, matrices</li>"
           "<li>DSP palette: delays, filters and transforms</li>"
           "<li>Digital palette</li>"
           "<li>Analog palette</li></ul>"
           "<h3>Working with a design</h3><ol>"
           "<li>File &gt; New opens an empty sheet and shows the checked palette.</li>"
           "<li>Drag kinds from a palette onto the sheet.</li>"
           "<li>With the Wire button down, click an output pin and then an input pin to wire "
           "them.</li>"
           "<li>Run &gt; Current Sheet evaluates the design; the result table shows the value of "
           "any wire, the run log what happened.</li></ol>";
}

// The object name comes from the caption: "DSP" gives "DSPPage". With open links off, a click
// never replaces the page's text.
QTextBrowser* AddPage(QTabWidget* pages, const QString& caption, const QString& html) {
    auto* page = new QTextBrowser(pages);
    page->setObjectName(caption + "Page");
    page->setOpenLinks(false);
    page->setHtml(html);
    pages->addTab(page, caption);
    return page;
}

} // namespace

THelpForm::THelpForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpForm");
    setWindowTitle("Tarnwright Help");
    setWindowIcon(ProgramIcon());
    resize(480, 520);

    Pages = new QTabWidget(this);
    Pages->setObjectName("Pages");
    // The contents page has to be added first, because ShowContents selects index 0.
    AddPage(Pages, "Contents", ContentsPage());
    AddPage(Pages, "Standard", PalettePage("Standard", TPalleteForm::Contents()));
    AddPage(Pages, "DSP", PalettePage("DSP", TDSPPalleteForm::Contents()));
    AddPage(Pages, "Digital", PalettePage("Digital", TDigitalPalleteForm1::Contents()));
    AddPage(Pages, "Analog", PalettePage("Analog", TAnalogPalleteForm::Contents()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Pages);
}

void THelpForm::ShowContents() {
    Pages->setCurrentIndex(0);
    show();
    raise();
}

// Gives the text without its markup. The caption must match exactly, case included.
QString THelpForm::PageText(const QString& caption) const {
    for (int i = 0; i < Pages->count(); ++i)
        if (Pages->tabText(i) == caption)
            if (auto* page = qobject_cast<QTextBrowser*>(Pages->widget(i)))
                return page->toPlainText();
    return {};
}

} // namespace tnw
