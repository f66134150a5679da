/*
 * Builds the Digital palette through the DSP palette's protected constructor, so it keeps that
 * form's tree font and text colour while supplying its own contents.
 */
#include "ui/DigitalPallete.h"

namespace tnw {

TDigitalPalleteForm1* DigitalPalleteForm1 = nullptr;

TDigitalPalleteForm1::TDigitalPalleteForm1(QWidget* parent)
    : TDigitalPalleteForm1(Contents(), parent) {
    setObjectName("DigitalPalleteForm1");
}

TDigitalPalleteForm1::TDigitalPalleteForm1(const PaletteContents& contents, QWidget* parent)
    : TDSPPalleteForm(contents, parent) {
    // The base constructor has already set "DSP" and its position, so these calls must follow it.
    setWindowTitle("Digital");
    move(404, 114);
    resize(145, height());
}

PaletteContents TDigitalPalleteForm1::Contents() {
    return {
        {"",
         {"Adder", "And", "Demux", "Invert", "Multiplier", "Mux", "Nand", "Nor", "Or", "Register",
          "Xor"}},
    };
}

} // namespace tnw
