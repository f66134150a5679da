/*
 * Declares a palette form that inherits from the digital one and supplies its own component table.
 */
#pragma once
// The Analog palette.

#include "ui/DigitalPallete.h"

namespace tnw {

class TAnalogPalleteForm : public TDigitalPalleteForm1 {
    Q_OBJECT
public:
    explicit TAnalogPalleteForm(QWidget* parent = nullptr);
    static PaletteContents Contents();
};

extern TAnalogPalleteForm* AnalogPalleteForm;

} // namespace tnw
