/*
 * Describes the property dialogs of the delay, digital, amplifier and integrator kinds;
 * TFieldsDialog does the showing and converting. Each constructor passes the field list that fixes
 * labels, edit names, starting texts and screen order. Bindings maps edit names to members of the
 * edited instance, and its order is the order of conversion on OK. The two lists are joined only
 * by edit name, so a name must be changed in both. Fields that several dialogs share come from
 * helper functions.
 */
#include "components/signal/forms/KindForms.h"

#include "components/signal/Analog.h"
#include "components/signal/Delayn.h"
#include "components/signal/Digital.h"

namespace tnw {

TDelaynDlg::TDelaynDlg()
    : TFieldsDialog("DelaynDlg", "Set delay properties",
                    {{"Delay", "DelayEdit", "0", Arrows{"UpDown1", 0, 1000, true}},
                     {"Initial Value", "InitValueEdit", "0"}},
                    {.Bevel = true}) {}

std::vector<TFieldsDialog::Binding> TDelaynDlg::Bindings() {
    // Another kind or no instance gives no bindings, so the edits keep their design texts and OK
    // changes nothing.
    auto* d = dynamic_cast<DelaynComp*>(EditedComponent);
    if (!d) return {};
    return {{"DelayEdit", &d->Delay}, {"InitValueEdit", &d->InitialValue}};
}

namespace {

// The digital dialogs' first six fields.
std::vector<TFieldsDialog::FieldSpec> DigitalSpecs(bool bitsAttached) {
    // The order matters: RegisterSpecs changes entries 2 and 3 by position. The dialog keeps the
    // strings as pointers, so they must be literals or live as long as it does.
    return {{"Low Level", "LowLevelEdit", "0.0"},
            {"High Level", "HighLevelEdit", "2.5"},
            {"Output Rise Delay", "RiseDelayEdit", "0"},
            {"Output Fall Delay", "FallDelayEdit", "0"},
            {"Number Bits", "NumberBitsEdit", "1",
             TFieldsDialog::Arrows{"NumberBitsUpDown", 1, 32, bitsAttached}},
            {"Threshold", "ThresholdEdit", "1.0"}};
}

std::vector<TFieldsDialog::FieldSpec> RegisterSpecs() {
    std::vector<TFieldsDialog::FieldSpec> specs = DigitalSpecs(false);
    // Entries 2 and 3 are the rise and fall delays, which start from 1 here in place of 0.
    // FormShow replaces these texts once a register is bound.
    specs[2].DesignText = "1";
    specs[3].DesignText = "1";
    specs.push_back({"Number Stages", "NumberStagesEdit", "1",
                     TFieldsDialog::Arrows{"NumberStagesUpDown", 1, 20, true}});
    return specs;
}

} // namespace

TRegisterDlg::TRegisterDlg()
    : TFieldsDialog("RegisterDlg", "Register Properties", RegisterSpecs(), {.Bevel = true}) {}

std::vector<TFieldsDialog::Binding> TRegisterDlg::Bindings() {
    auto* r = dynamic_cast<RegisterComp*>(EditedComponent);
    if (!r) return {};
    // Threshold is converted third although it stands sixth on screen: if its text is no number,
    // both levels are already stored, while the delays, bits and stages keep their old values. The
    // delays are doubles but are parsed as integers.
    return {{"LowLevelEdit", &r->LowLevel},
            {"HighLevelEdit", &r->HighLevel},
            {"ThresholdEdit", &r->Threshold},
            {"RiseDelayEdit", WholeNumber{&r->RiseDelay}},
            {"FallDelayEdit", WholeNumber{&r->FallDelay}},
            {"NumberBitsEdit", &r->NumBits},
            {"NumberStagesEdit", &r->NumStages}};
}

TDigitalDlg::TDigitalDlg() : TFieldsDialog("DigitalDlg", "Dialog", DigitalSpecs(true), {}) {}

namespace {

// The op-amp's and the comparator's first eight fields; the supply labels differ.
std::vector<TFieldsDialog::FieldSpec> AmplifierSpecs(const char* plusLabel, const char* minusLabel,
                                                     const char* minusText) {
    // The edit names must match those in AmplifierBindings. Only the supply labels and the
    // negative supply's text vary: -5 for the op-amp, 0 for the comparator.
    return {{"Open Loop Gain", "GainEdit", "1E4"},
            {"Input Offset Voltage", "OffsetEdit", "1E-5"},
            {"Output Resistance", "OutputResistanceEdit", "10"},
            {"Max OutputCurrent", "MaxOutCurrentEdit", "10E-3"},
            {"Gain Bandwidth", "BandwidthEdit", "10E6"},
            {"Output Load", "OutputLoadEdit", "10E3"},
            {plusLabel, "SupplyPlusEdit", "5"},
            {minusLabel, "SupplyMinusEdit", minusText}};
}

std::vector<TFieldsDialog::FieldSpec> OpAmpSpecs() {
    std::vector<TFieldsDialog::FieldSpec> specs =
        AmplifierSpecs("Plus Supply", "Minus Supply", "-5");
    specs.push_back({"Neg Feedback Ratio", "NegFeedbackRatioEdit", "10"});
    return specs;
}

std::vector<TFieldsDialog::Binding> AmplifierBindings(AmplifierParameters& a) {
    // The pointers lead into the argument, so the list may be used only while that instance lives;
    // both callers pass the edited component itself.
    return {{"GainEdit", &a.Gain},
            {"OffsetEdit", &a.Offset},
            {"OutputResistanceEdit", &a.OutputResistance},
            {"MaxOutCurrentEdit", &a.MaxOutputCurrent},
            {"BandwidthEdit", &a.Bandwidth},
            {"OutputLoadEdit", &a.OutputLoadResistance},
            {"SupplyPlusEdit", &a.SupplyPlus},
            {"SupplyMinusEdit", &a.SupplyMinus}};
}

} // namespace

TOpAmpDlg::TOpAmpDlg() : TFieldsDialog("OpAmpDlg", "OpAmp Data", OpAmpSpecs(), {}) {}

std::vector<TFieldsDialog::Binding> TOpAmpDlg::Bindings() {
    auto* a = dynamic_cast<OpAmpComp*>(EditedComponent);
    if (!a) return {};
    std::vector<Binding> bindings = AmplifierBindings(*a);
    // Bound last, after the shared eight, so a bad text here is met when all the others are
    // already stored.
    bindings.push_back({"NegFeedbackRatioEdit", &a->NegativeGainFactor});
    return bindings;
}

TComparitorDlg::TComparitorDlg()
    : TFieldsDialog("ComparitorDlg", "Comparitor Data",
                    AmplifierSpecs("Supply Plus", "Supply Minus", "0"), {}) {}

std::vector<TFieldsDialog::Binding> TComparitorDlg::Bindings() {
    auto* a = dynamic_cast<ComparitorComp*>(EditedComponent);
    if (!a) return {};
    return AmplifierBindings(*a);
}

TIntegratorDlg::TIntegratorDlg()
    : TFieldsDialog("IntegratorDlg", "Integrator Properties",
                    {{"Resistor", "ResistorEdit", "10000"},
                     {"Capacitor", "CapacitorEdit", "1e-6"},
                     {"Input Offset", "OffsetEdit", "0.0"},
                     {"Plus Supply", "SupplyPlusEdit", "5"},
                     {"Minus Supply", "SupplyMinusEdit", "-5"},
                     {"Output Resistance", "OutputResistanceEdit", "10"},
                     {"Max OutputCurrent", "MaxOutCurrentEdit", "10E-3"},
                     {"Output Load", "OutputLoadEdit", "10E3"},
                     {"Initial Value", "InitialValueEdit", "0.0"}},
                    {}) {}

std::vector<TFieldsDialog::Binding> TIntegratorDlg::Bindings() {
    // The cast is to the parameter block, not to IntegratorComp, so any component that carries
    // RcParameters can be edited here.
    auto* rc = dynamic_cast<RcParameters*>(EditedComponent);
    if (!rc) return {};
    std::vector<Binding> bindings = {{"OffsetEdit", &rc->Offset},
                                     {"OutputResistanceEdit", &rc->OutputResistance},
                                     {"MaxOutCurrentEdit", &rc->MaxOutputCurrent},
                                     {"OutputLoadEdit", &rc->OutputLoadResistance},
                                     {"SupplyPlusEdit", &rc->SupplyPlus},
                                     {"SupplyMinusEdit", &rc->SupplyMinus},
                                     {"ResistorEdit", &rc->Resistor},
                                     {"CapacitorEdit", &rc->Capacitor}};
    // Only an integrator has this value bound; for another holder of RcParameters the edit shows
    // 0.0 and OK ignores its text.
    if (auto* integ = dynamic_cast<IntegratorComp*>(EditedComponent))
        bindings.push_back({"InitialValueEdit", &integ->InitialValue});
    return bindings;
}

} // namespace tnw
