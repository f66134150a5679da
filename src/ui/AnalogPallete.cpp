/*
 * Builds the palette by handing a fixed table to the base form; Contents is static because it runs
 * before the base is constructed.
 */
#include "ui/AnalogPallete.h"

namespace tnw {

TAnalogPalleteForm* AnalogPalleteForm = nullptr;

TAnalogPalleteForm::TAnalogPalleteForm(QWidget* parent) : TDigitalPalleteForm1(Contents(), parent) {
    setObjectName("AnalogPalleteForm");
    setWindowTitle("AnalogPallete");
}

PaletteContents TAnalogPalleteForm::Contents() {
    return {
        {"", {"Comparitor", "Differentiator", "Fourquad", "Integrator", "OpAmp", "Switch"}},
    };
}

} // namespace tnw
