/*
 * Holds a matrix made from a waveform type, a point count and shape parameters, and saves or
 * restores those settings through a setup file. Synthesize checks the count, takes count and type,
 * hands over the samples and then records in m_made what they were made from. WriteSetup prefers
 * that record to the current parameters, so that reading the file back, which ends in Synthesize,
 * makes the held waveform again.
 */
#include "components/signal/Generator.h"

#include "components/kit/SetupFile.h"
#include "core/Report.h"

namespace tnw {

// Any number but 0 and 1, such as the 2 that WriteSetup can put in the file, gives None, for which
// Synthesize hands over no samples.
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

namespace {

bool NamesWaveform(std::int32_t type) {
    return type >= 0 && type < kWaveformCount;
}

} // namespace

bool GeneratorComp::PointsAllowed(std::int32_t points, WaveForm form) {
    if (HeldSizeAllowed(points, 1)) return true;
    // A count of 0 gets the same message as a negative one, and None shares the message of Real.
    ReportError(points < 1                  ? "Number of Rows or Columns was negative"
                : form == WaveForm::Complex ? "Not enough memory for Complex Matrix"
                                            : "Not enough memory for Real Matrix");
    return false;
}

bool GeneratorComp::TakePointsAndType(std::int32_t type, std::int32_t points) {
    if (!PointsAllowed(points, IsReal ? WaveForm::Real : WaveForm::Complex)) return false;
    NumberPoints = points;
    if (NamesWaveform(type)) TypeItemIndex = type;
    return true;
}

bool GeneratorComp::Synthesize(std::int32_t type, std::int32_t points, WaveForm form,
                               const WaveformSettings& settings) {
    if (!PointsAllowed(points, form)) return false;
    // The count has passed the same size test just above, so this call does not refuse it or
    // report it twice.
    TakePointsAndType(type, points);
    if (!NamesWaveform(type) || form == WaveForm::None) return true;
    const auto waveform = static_cast<Waveform>(type);
    if (form == WaveForm::Real)
        SetValueRealDouble(SynthesizeWaveform<RealDouble>(waveform, points, settings), points, 1,
                           0);
    else
        SetValueComplexDouble(SynthesizeWaveform<ComplexDouble>(waveform, points, settings), points,
                              1, 0);
    // Set only after the hand-over, so a refused count or a None form leaves the record of the
    // held waveform alone. Type, count and form come from the arguments, which may differ from
    // those in settings.
    m_made = settings;
    m_made->TypeItemIndex = type;
    m_made->NumberPoints = points;
    m_made->Complex = form == WaveForm::Real ? 0 : 1;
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
    WaveformSettings written = *this;
    if (m_made) {
        // What the held waveform was made from, with the parameters it does not read as they
        // stand.
        written.TypeItemIndex = m_made->TypeItemIndex;
        written.NumberPoints = m_made->NumberPoints;
        written.Complex = m_made->Complex;
        // Say Period was 4 at the synthesis and is 8 now: 4 is written if the held waveform reads
        // Period, otherwise 8.
        for (int i = 0; i < 8; ++i)
            if (kWaveformReads[m_made->TypeItemIndex][i])
                written.*kWaveformParameters[i] = (*m_made).*kWaveformParameters[i];
    } else if (NamesWaveform(written.TypeItemIndex) &&
               (written.Complex == 0 || written.Complex == 1)) {
        // Still the ones it was made with: the form that synthesises nothing keeps them.
        written.Complex = 2;
    }
    return WriteSetupFields(fileName, SettingFields(written, written.NumberPoints)) ? 1 : 0;
}

int GeneratorComp::ReadSetup(const std::string& fileName) {
    // The point count is taken by the synthesis, which may refuse it.
    std::int32_t points = NumberPoints;
    try {
        if (!ReadSetupFields(fileName, SettingFields(*this, points))) return 0;
    } catch (const ConversionError&) {
        // A malformed number after the count leaves the count read, as every value before it.
        if (HeldSizeAllowed(points, 1)) NumberPoints = points;
        throw;
    }
    // Any other Complex, such as 2, leaves the element type as it stands.
    if (Complex == 1) IsReal = false;
    if (Complex == 0) IsReal = true;
    // A refused count still returns 1, with NumberPoints and the held waveform as they were before
    // the read.
    Synthesize(TypeItemIndex, points, FormOf(Complex), *this);
    return 1;
}

} // namespace tnw
