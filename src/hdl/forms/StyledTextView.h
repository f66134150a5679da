#pragma once
// Styled text in a Qt text edit, and printing an edit's text. The text font is
// the edit's own font and text colour, so text typed later takes it too; the colour roles of a
// StyledText become character colours.

#include "hdl/StyledText.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>
#include <string_view>

class QPrinter;
class QTextDocument;
class QTextEdit;
class QWidget;

namespace tnw {

// A font with the colour of its text, as the font dialog chooses them.
struct FontChoice {
    QFont Font;
    QColor Colour;
    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

// Size 12 in the colour.
FontChoice DefaultFontChoice(const QColor& colour);

inline constexpr QColor kInstanceNameColour{0, 128, 0};
inline constexpr QColor kWireNameColour{0, 0, 255};

QString ToQString(std::u16string_view text);
// The string's own units; valid while the string lives unchanged.
std::u16string_view View(const QString& text);
// The document's own text, "\n" between its blocks: positions count as in the document.
std::u16string DocumentText(const QTextDocument& document);

// The edit's font and text colour.
void SetTextFont(QTextEdit& edit, const FontChoice& font);
// Puts the whole text in the text font, then gives each span of the text its colour. Where
// the text differs from the edit's only in letters (a keyword rewritten) just those units are
// replaced, so the caret and the undo steps stay; any other text replaces the edit's. True
// when the edit's text changed.
bool ShowStyledText(QTextEdit& edit, const StyledText& text, const FontChoice& textFont,
                    const QColor& keywordColour);

// Prints the document through the program's print dialog (named dialogName) under the job
// title, page by page, plain text in the colour given; "Cannot print to ..." when the place
// chosen cannot be written whole. True when it was printed.
bool PrintDocument(const QTextDocument& document, QPrinter& printer, QWidget* parent,
                   const QString& dialogName, const QString& jobTitle, const QColor& textColour);

} // namespace tnw
