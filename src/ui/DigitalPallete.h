/*
 * Declares a palette that derives from the DSP one to reuse its tree styling, and can itself be
 * derived from.
 */
#pragma once
// The Digital palette.

#include "ui/DSPPallete.h"

namespace tnw {

class TDigitalPalleteForm1 : public TDSPPalleteForm {
    Q_OBJECT
public:
    explicit TDigitalPalleteForm1(QWidget* parent = nullptr);
    static PaletteContents Contents();

protected:
    TDigitalPalleteForm1(const PaletteContents& contents, QWidget* parent);
};

extern TDigitalPalleteForm1* DigitalPalleteForm1;

} // namespace tnw
