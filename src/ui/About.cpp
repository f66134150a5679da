/*
 * Builds a small fixed-size dialog showing the program's icon, name, version and tagline on a
 * raised maroon panel, with an OK button below. Everything is placed by pixel coordinates rather
 * than a layout, so a change to one size has to be matched by hand in its neighbours. Qt's parent
 * ownership deletes the child widgets with the dialog.
 */
#include "ui/About.h"

#include "ui/OptionsDlg.h"
#include "ui/ProgramIcon.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tnw {

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("AboutBox");
    setWindowTitle("About");
    // Matches the panel: 8 + 328 + 8 = 344 across. The panel ends at 8 + 195 = 203, above the
    // button's top at 215.
    setFixedSize(344, 255);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setGeometry(8, 8, 328, 195);
    // A child widget doesn't paint its Window colour unless this is on; without it the dialog's
    // grey would show through the panel.
    Panel1->setAutoFillBackground(true);
    QPalette maroon = Panel1->palette();
    maroon.setColor(QPalette::Window, QColor(128, 0, 0));
    Panel1->setPalette(maroon);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setPixmap(ProgramPixmap(33));
    ProgramIcon->setGeometry(16, 16, 33, 33);

    NameLabel = new QLabel("Tarnwright", Panel1);
    NameLabel->setObjectName("NameLabel");
    QFont nameFont("Times New Roman");
    // Steers font matching to another serif face where Times New Roman isn't installed.
    nameFont.setStyleHint(QFont::Serif);
    // Sized in pixels, not points, so the text keeps its proportion to the 36-pixel-high label
    // whatever the screen's DPI.
    nameFont.setPixelSize(27);
    nameFont.setBold(true);
    NameLabel->setFont(nameFont);
    // Only the text colour changes; the Version label reuses this palette.
    QPalette white = NameLabel->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    NameLabel->setPalette(white);
    NameLabel->setGeometry(64, 14, 250, 36);

    Version = new QLabel("Version 1.9", Panel1);
    Version->setObjectName("Version");
    Version->setPalette(white);
    Version->setGeometry(64, 58, 250, 20);

    Comments = new QLabel("A Math, Engineering, and Science Tool", Panel1);
    Comments->setObjectName("Comments");
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignCenter);
    QFont commentFont = Comments->font();
    commentFont.setBold(true);
    commentFont.setItalic(true);
    Comments->setFont(commentFont);
    Comments->setAutoFillBackground(true);
    QPalette navyOnTeal = Comments->palette();
    navyOnTeal.setColor(QPalette::Window, QColor(0, 128, 128));
    navyOnTeal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Comments->setPalette(navyOnTeal);
    // Coordinates are relative to Panel1: 16 + 296 leaves 16 of its 328 pixels on the right,
    // matching the left margin.
    Comments->setGeometry(16, 100, 296, 76);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(134, 215, 75, 27);
    // Lets Enter press the button from elsewhere in the dialog.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tnw
