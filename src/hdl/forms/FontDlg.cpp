/*
 * Lets the user choose a font, its size and styles and a colour, with a sample that follows each
 * change. The boxes themselves hold the state: SetChoice writes a FontChoice into them, Choice
 * reads one back, and ShowSample, run by their change signals, paints the sample from Choice. A
 * caller sets the choice, runs the dialog and reads the choice after it was accepted.
 */
#include "hdl/forms/FontDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tnw {

TFontDlg::TFontDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("FontDialog");
    setWindowTitle("Font");

    FontNameBox = new QFontComboBox(this);
    FontNameBox->setObjectName("FontNameBox");
    FontSizeBox = new QSpinBox(this);
    FontSizeBox->setObjectName("FontSizeBox");
    // Keeps the size above zero, as QFont::setPointSize requires.
    FontSizeBox->setRange(1, 200);
    BoldBox = new QCheckBox("Bold", this);
    BoldBox->setObjectName("BoldBox");
    ItalicBox = new QCheckBox("Italic", this);
    ItalicBox->setObjectName("ItalicBox");
    UnderlineBox = new QCheckBox("Underline", this);
    UnderlineBox->setObjectName("UnderlineBox");
    StrikeOutBox = new QCheckBox("Strikeout", this);
    StrikeOutBox->setObjectName("StrikeOutBox");
    ColourBox = new QComboBox(this);
    ColourBox->setObjectName("ColourBox");
    // Each item carries its colour as user data: SetChoice finds the entry by it and Choice reads
    // it back, while the name is only for display.
    for (const auto& [name, colour] : Colours()) {
        QPixmap swatch(16, 12);
        swatch.fill(colour);
        ColourBox->addItem(QIcon(swatch), name, colour);
    }
    Sample = new QLabel("AaBbYyZz", this);
    Sample->setObjectName("Sample");
    Sample->setMinimumHeight(48);
    Sample->setAlignment(Qt::AlignCenter);

    auto* form = new QFormLayout;
    form->addRow("Font:", FontNameBox);
    form->addRow("Size:", FontSizeBox);
    auto* styles = new QHBoxLayout;
    for (QCheckBox* box : {BoldBox, ItalicBox, UnderlineBox, StrikeOutBox})
        styles->addWidget(box);
    form->addRow("Style:", styles);
    form->addRow("Color:", ColourBox);
    form->addRow("Sample:", Sample);

    auto* buttons = new QDialogButtonBox(this);
    OKBtn = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    CancelBtn->setObjectName("CancelBtn");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // The signals are connected only when every box and Sample exist, because ShowSample reads
    // them all. Filling ColourBox already moves its index from -1 to 0 and would have called it
    // too early.
    connect(FontNameBox, &QFontComboBox::currentFontChanged, this, &TFontDlg::ShowSample);
    connect(FontSizeBox, &QSpinBox::valueChanged, this, &TFontDlg::ShowSample);
    for (QCheckBox* box : {BoldBox, ItalicBox, UnderlineBox, StrikeOutBox})
        connect(box, &QCheckBox::toggled, this, &TFontDlg::ShowSample);
    connect(ColourBox, &QComboBox::currentIndexChanged, this, &TFontDlg::ShowSample);
    SetChoice(DefaultFontChoice(Qt::black));
}

// Built at the first call and kept for the rest of the run, so the returned reference stays valid.
// Its order is the order of the colour box.
const std::vector<std::pair<QString, QColor>>& TFontDlg::Colours() {
    static const std::vector<std::pair<QString, QColor>> colours = {
        {"Black", QColor(0, 0, 0)},        {"Maroon", QColor(128, 0, 0)},
        {"Green", QColor(0, 128, 0)},      {"Olive", QColor(128, 128, 0)},
        {"Navy", QColor(0, 0, 128)},       {"Purple", QColor(128, 0, 128)},
        {"Teal", QColor(0, 128, 128)},     {"Gray", QColor(128, 128, 128)},
        {"Silver", QColor(192, 192, 192)}, {"Red", QColor(255, 0, 0)},
        {"Lime", QColor(0, 255, 0)},       {"Yellow", QColor(255, 255, 0)},
        {"Blue", QColor(0, 0, 255)},       {"Fuchsia", QColor(255, 0, 255)},
        {"Aqua", QColor(0, 255, 255)},     {"White", QColor(255, 255, 255)}};
    return colours;
}

void TFontDlg::SetChoice(const FontChoice& choice) {
    FontNameBox->setCurrentFont(choice.Font);
    // pointSize is -1 for a font sized in pixels; such a font is offered at 12 points. The box
    // also limits the value to its range, so 300 becomes 200.
    FontSizeBox->setValue(choice.Font.pointSize() > 0 ? choice.Font.pointSize() : 12);
    BoldBox->setChecked(choice.Font.bold());
    ItalicBox->setChecked(choice.Font.italic());
    UnderlineBox->setChecked(choice.Font.underline());
    StrikeOutBox->setChecked(choice.Font.strikeOut());
    // A colour outside the list is offered as it is.
    int index = ColourBox->findData(choice.Colour);
    // The added entry comes last, so the first one gets index 16 after the list's 0 to 15. Setting
    // the same colour again finds that entry instead of adding another.
    if (index < 0) {
        ColourBox->addItem("Custom", choice.Colour);
        index = ColourBox->count() - 1;
    }
    ColourBox->setCurrentIndex(index);
    // The boxes signal only real changes, so a choice equal to what they already show would not
    // refresh the sample by itself.
    ShowSample();
}

// Nothing is stored apart from the boxes, and Cancel does not reset them: after it this still
// returns the altered settings, so a caller has to go by the dialog's result.
FontChoice TFontDlg::Choice() const {
    QFont font = FontNameBox->currentFont();
    font.setPointSize(FontSizeBox->value());
    font.setBold(BoldBox->isChecked());
    font.setItalic(ItalicBox->isChecked());
    font.setUnderline(UnderlineBox->isChecked());
    font.setStrikeOut(StrikeOutBox->isChecked());
    return {font, ColourBox->currentData().value<QColor>()};
}

void TFontDlg::ShowSample() {
    const FontChoice choice = Choice();
    Sample->setFont(choice.Font);
    QPalette palette = Sample->palette();
    // WindowText is the palette role a QLabel draws its text in; changing a copy of the palette
    // keeps its other colours.
    palette.setColor(QPalette::WindowText, choice.Colour);
    Sample->setPalette(palette);
}

} // namespace tnw
