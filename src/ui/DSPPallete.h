#pragma once
// The DSP palette; its tree is drawn in olive.

#include "ui/Pallete.h"

namespace tnw {

class TDSPPalleteForm : public TPalleteForm {
    Q_OBJECT
public:
    explicit TDSPPalleteForm(QWidget* parent = nullptr);
    static PaletteContents Contents();

protected:
    TDSPPalleteForm(const PaletteContents& contents, QWidget* parent);
};

extern TDSPPalleteForm* DSPPalleteForm;

} // namespace tnw
