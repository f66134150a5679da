#pragma once
// The properties dialogs of the delay, the register and the analog kinds, and the digital
// dialog that start-up makes and nothing shows.

#include "ui/FieldsDialog.h"

// "Set delay properties": Delay and Initial Value of a "Delayn"; a "FourQuad" has neither,
// so for one it shows its design texts and OK stores nothing.
namespace tnw {

class TDelaynDlg : public TFieldsDialog {
    Q_OBJECT
public:
    TDelaynDlg();

protected:
    std::vector<Binding> Bindings() override;
};

// "Register Properties".
class TRegisterDlg : public TFieldsDialog {
    Q_OBJECT
public:
    TRegisterDlg();

protected:
    std::vector<Binding> Bindings() override;
};

// "OpAmp Data".
class TOpAmpDlg : public TFieldsDialog {
    Q_OBJECT
public:
    TOpAmpDlg();

protected:
    std::vector<Binding> Bindings() override;
};

// "Comparitor Data".
class TComparitorDlg : public TFieldsDialog {
    Q_OBJECT
public:
    TComparitorDlg();

protected:
    std::vector<Binding> Bindings() override;
};

// The integrator's and the differentiator's dialog; the caller sets the caption per kind. A
// differentiator has no initial value: that edit shows its design text and is not read.
class TIntegratorDlg : public TFieldsDialog {
    Q_OBJECT
public:
    TIntegratorDlg();

protected:
    std::vector<Binding> Bindings() override;
};

// "Dialog": the digital levels; made at start-up, never shown.
class TDigitalDlg : public TFieldsDialog {
    Q_OBJECT
public:
    TDigitalDlg();

protected:
    std::vector<Binding> Bindings() override { return {}; }
};

} // namespace tnw
