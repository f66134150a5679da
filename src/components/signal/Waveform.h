#pragma once
// The waveform synthesis of the generator: parameters in, an N x 1 column of samples out, real
// or complex doubles. Both the generator's setup file and its dialog synthesise through here.

#include "model/MatrixKinds.h"

#include <cstdint>

namespace tnw {

// Waveforms by their index in the dialog's radio group.
enum class Waveform : std::int32_t { Sine, Pulse, Ramp, Expotential, Noise, Sweep };
inline constexpr std::int32_t kWaveformCount = 6;

// The parameters of a waveform as the generator keeps them.
struct WaveformSettings {
    std::int32_t TypeItemIndex = 0;
    double LevelMinus = -1.0;
    double LevelPlus = 1.0;
    // In samples (Sine, Pulse).
    double Period = 100.0;
    // Samples at LevelPlus in each Pulse period.
    double Width = 0.0;
    // Radians (Sine).
    double Phase = 0.0;
    // FM, Rise and Fall are kept and edited; no waveform reads them.
    double FM = 0.0;
    double Rise = 0.0;
    double Fall = 0.0;
    std::int32_t NumberPoints = 200;
    // 0 a real waveform, 1 a complex one; other values make none.
    std::int32_t Complex = 0;
};

// The double parameters in the dialog's order, and which of them each waveform reads (Sine also
// converts FM, Pulse Phase, and neither uses it).
inline constexpr double WaveformSettings::*kWaveformParameters[8] = {
    &WaveformSettings::LevelMinus, &WaveformSettings::LevelPlus, &WaveformSettings::Period,
    &WaveformSettings::Width,      &WaveformSettings::Phase,     &WaveformSettings::FM,
    &WaveformSettings::Rise,       &WaveformSettings::Fall};
inline constexpr bool kWaveformReads[kWaveformCount][8] = {
    {true, true, true, false, true, true, false, false},      // Sine
    {true, true, true, true, true, false, false, false},      // Pulse
    {true, true, false, false, false, false, false, false},   // Ramp
    {true, true, false, false, false, false, false, false},   // Expotential
    {false, false, false, false, false, false, false, false}, // Noise
    {true, true, false, false, false, false, false, false},   // Sweep
};

// The points waveform `type` has from the settings (NumberPoints and TypeItemIndex are not
// read): RealDouble or ComplexDouble, points from 1 on. Noise draws from the program's random
// sequence.
template <typename M>
M SynthesizeWaveform(Waveform type, std::int32_t points, const WaveformSettings& settings);

} // namespace tnw
