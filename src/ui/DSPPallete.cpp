/*
 * Builds the DSP palette by handing its own list of groups and types to the common palette form,
 * then restyling the tree that form made.
 */
#include "ui/DSPPallete.h"

namespace tnw {

TDSPPalleteForm* DSPPalleteForm = nullptr;

TDSPPalleteForm::TDSPPalleteForm(QWidget* parent) : TDSPPalleteForm(Contents(), parent) {
    setObjectName("DSPPalleteForm");
}

// Derived palettes enter here with their own contents; title and position set here are defaults
// they can overwrite afterwards.
TDSPPalleteForm::TDSPPalleteForm(const PaletteContents& contents, QWidget* parent)
    : TPalleteForm(contents, parent) {
    setWindowTitle("DSP");
    move(390, 120);
    QFont treeFont = ComponentTreeView->font();
    treeFont.setPixelSize(13);
    ComponentTreeView->setFont(treeFont);
    QPalette colours = ComponentTreeView->palette();
    colours.setColor(QPalette::Text, QColor(128, 128, 0));
    ComponentTreeView->setPalette(colours);
}

PaletteContents TDSPPalleteForm::Contents() {
    return {
        {"", {"Delayn"}},
        {"Filter", {"FIR", "IIR"}},
        {"Transforms", {"FFT", "IFFT"}},
    };
}

} // namespace tnw
