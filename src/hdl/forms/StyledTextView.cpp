/*
 * Moves UTF-16 text into and out of a Qt text edit, colours it and prints it. Positions count
 * UTF-16 units as the document does, so a span's start and length serve as cursor positions
 * unconverted. ShowStyledText reads the edit back through DocumentText, decides whether editing in
 * place is enough, sets the font through SetTextFont and then applies the spans. PrintDocument
 * works on a clone, so the edit's own layout stays as it is.
 */
#include "hdl/forms/StyledTextView.h"

#include "ui/Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace tnw {

FontChoice DefaultFontChoice(const QColor& colour) {
    QFont font;
    font.setPointSize(12);
    return {font, colour};
}

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

std::u16string_view View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

std::u16string DocumentText(const QTextDocument& document) {
    const QString raw = document.toRawText();
    std::u16string text(View(raw));
    // One unit is swapped for one unit, so nothing shifts: "a", separator, "b" stays three units
    // long with b at 2.
    for (char16_t& c : text)
        if (c == QChar::ParagraphSeparator) c = u'\n';
    return text;
}

void SetTextFont(QTextEdit& edit, const FontChoice& font) {
    edit.setFont(font.Font);
    edit.document()->setDefaultFont(font.Font);
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Text, font.Colour);
    edit.setPalette(palette);
}

bool ShowStyledText(QTextEdit& edit, const StyledText& text, const FontChoice& textFont,
                    const QColor& keywordColour) {
    QTextDocument& document = *edit.document();
    std::u16string held = DocumentText(document);
    const std::u16string& wanted = text.Text();
    const bool changed = held != wanted;
    // In place needs equal lengths and each differing unit inside a span. With a keyword span over
    // the first three units, "end x" may become "END x", but a differing x is Plain and sends the
    // whole text through setPlainText.
    bool inPlace = held.size() == wanted.size();
    for (std::size_t i = 0; inPlace && i < wanted.size(); ++i)
        inPlace = held[i] == wanted[i] || text.RoleAt(i) != TextRole::Plain;
    if (!inPlace) {
        edit.setPlainText(ToQString(wanted));
        // The span loop compares against held; a stale, shorter copy would make substr throw for a
        // span starting past its end.
        held = wanted;
    }
    SetTextFont(edit, textFont);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    // Old colours go first, so text that has lost its role falls back to the palette's text
    // colour.
    cursor.setCharFormat(QTextCharFormat());
    for (const TextSpan& span : text.Spans()) {
        QTextCharFormat format;
        format.setForeground(span.Role == TextRole::Keyword        ? keywordColour
                             : span.Role == TextRole::InstanceName ? kInstanceNameColour
                                                                   : kWireNameColour);
        cursor.setPosition(int(span.Start));
        cursor.setPosition(int(span.Start + span.Length), QTextCursor::KeepAnchor);
        const std::u16string_view units =
            std::u16string_view(wanted).substr(span.Start, span.Length);
        // Text is inserted only where it differs; both pieces have the same length, so the later
        // spans keep their positions.
        if (std::u16string_view(held).substr(span.Start, span.Length) != units)
            cursor.insertText(ToQString(units), format);
        else
            cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
    return changed;
}

bool PrintDocument(const QTextDocument& document, QPrinter& printer, QWidget* parent,
                   const QString& dialogName, const QString& jobTitle, const QColor& textColour) {
    return PrintThroughDialog(printer, parent, dialogName, jobTitle, [&](QPainter& painter) {
        // Laid out anew for the printer's resolution and page.
        std::unique_ptr<QTextDocument> copy(document.clone());
        // Set before the pages are counted, so the fonts are measured for the printer and not for
        // the screen.
        copy->documentLayout()->setPaintDevice(&printer);
        const QRectF page(QPointF(0, 0),
                          printer.pageLayout().paintRectPixels(printer.resolution()).size());
        copy->setPageSize(page.size());
        const int pages = copy->pageCount();
        for (int p = 0; p < pages; ++p) {
            if (p > 0) printer.newPage();
            painter.save();
            // Page p begins p page heights down the layout. With a height of 1000, p = 2 moves the
            // drawing up by 2000, and the clip, set after the move, covers 2000 to 3000 in the
            // document's coordinates.
            painter.translate(0, -p * page.height());
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = QRectF(0, p * page.height(), page.width(), page.height());
            context.palette.setColor(QPalette::Text, textColour);
            painter.setClipRect(context.clip);
            copy->documentLayout()->draw(&painter, context);
            painter.restore();
        }
        return true;
    });
}

} // namespace tnw
