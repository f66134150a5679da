#include "components/signal/Generator.h"

#include "components/kit/SetupFile.h"
#include "core/Report.h"

namespace tnw {

GeneratorComp::WaveForm GeneratorComp::FormOf(std::int32_t complex) {
    return complex == 0 ? WaveForm::Real : complex == 1 ? WaveForm::Complex : WaveForm::None;
}

GeneratorComp::GeneratorComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({}, 1, rows, cols);
    ComponentName = "Generator";
    InstanceName = instanceName;
    ModelName = "Generator";
    LibraryName = "Math";
    Description = std::string("This component generates functions for stimulus."
                              " Data types generated:Real or complex double.");
    IsSource = true;
    ValueRows = rows;
    ValueCols = cols;
    GiveOnes(rows, cols);
}

bool GeneratorComp::Synthesize(std::int32_t type, std::int32_t points, WaveForm form,
                               const WaveformSettings& settings) {
    if (!HeldSizeAllowed(points, 1)) {
        ReportError(points < 1                  ? "Number of Rows or Columns was negative"
                    : form == WaveForm::Complex ? "Not enough memory for Complex Matrix"
                                                : "Not enough memory for Real Matrix");
        return false;
    }
    NumberPoints = points;
    if (type < 0 || type >= kWaveformCount) return true;
    TypeItemIndex = type;
    const auto waveform = static_cast<Waveform>(type);
    if (form == WaveForm::Real)
        SetValueRealDouble(SynthesizeWaveform<RealDouble>(waveform, points, settings), points, 1,
                           0);
    else if (form == WaveForm::Complex)
        SetValueComplexDouble(SynthesizeWaveform<ComplexDouble>(waveform, points, settings), points,
                              1, 0);
    return true;
}

namespace {

// The eleven setup pairs in file order; the point count goes to `points`.
SetupFields SettingFields(WaveformSettings& s, std::int32_t& points) {
    return {{"Type Item Index", &s.TypeItemIndex},
            {"LevelMinus", &s.LevelMinus},
            {"LevelPlus", &s.LevelPlus},
            {"Period", &s.Period},
            {"Width", &s.Width},
            {"Phase", &s.Phase},
            {"FM", &s.FM},
            {"Rise", &s.Rise},
            {"Fall", &s.Fall},
            {"NumberPoints", &points},
            {"Complex", &s.Complex}};
}

} // namespace

int GeneratorComp::WriteSetup(const std::string& fileName) {
    return WriteSetupFields(fileName, SettingFields(*this, NumberPoints)) ? 1 : 0;
}

int GeneratorComp::ReadSetup(const std::string& fileName) {
    // The point count is taken by the synthesis, which may refuse it.
    std::int32_t points = NumberPoints;
    if (!ReadSetupFields(fileName, SettingFields(*this, points))) return 0;
    if (Complex == 1) IsReal = false;
    if (Complex == 0) IsReal = true;
    Synthesize(TypeItemIndex, points, FormOf(Complex), *this);
    return 1;
}

} // namespace tnw
