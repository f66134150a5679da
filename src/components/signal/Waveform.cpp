/*
 * Turns waveform settings into a column of samples. SynthesizeWaveform allocates the matrix and
 * passes a writer to Samples, which computes the points in index order and hands each one over as
 * a real and imaginary pair. The writer drops the imaginary part for a real matrix, so one loop
 * per waveform serves both element types. Only Noise uses shared state, the program's random
 * sequence.
 */
#include "components/signal/Waveform.h"

#include "core/Int32.h"
#include "core/RandomNumbers.h"

#include <cmath>
#include <cstddef>

namespace tnw {

namespace {

// 2 pi as the generator has always taken it.
constexpr double kTwoPi = 6.28318;

struct Sample {
    double Re;
    double Im;
};

// Noise: a whole number from 0 to 32 (a draw divided by 1000 as integers).
double NoiseSample() {
    return static_cast<double>(ProgramRandom().Next() / 1000);
}

// Calls put(i, sample) for i = 0 .. n - 1 in order; complex asks for the complex form.
template <typename Put>
void Samples(Waveform type, std::int32_t n, const WaveformSettings& s, bool complex, Put put) {
    const double points = static_cast<double>(n);
    switch (type) {
    case Waveform::Sine: {
        const double range = s.LevelPlus - s.LevelMinus;
        for (std::int32_t i = 0; i < n; ++i) {
            // points cancels out of the angle, leaving 2 pi * i / Period + Phase. In the real
            // form, Min -1, Max 1, Period 100 and Phase 0 give about 1 at i = 25, a quarter turn.
            const double a = ((points * kTwoPi) / s.Period * i) / points + s.Phase;
            if (complex)
                put(i, {std::cos(a) * range, std::sin(a) * range});
            else
                put(i, {std::sin(a) * (range * 0.5) + (s.LevelMinus + range * 0.5), 0.0});
        }
        break;
    }
    case Waveform::Pulse: {
        // A period that truncates to no whole sample has no pulses: Min throughout.
        const std::int32_t period = DoubleToLong(s.Period);
        for (std::int32_t i = 0; i < n; ++i) {
            // The zero test comes first so that no remainder by zero is taken. With period 100 and
            // Width 30, samples 0 to 29 are high and 30 to 99 low.
            const bool high = period != 0 && WrapRem(i, period) < s.Width;
            const double y = high ? s.LevelPlus : s.LevelMinus;
            put(i, {y, y});
        }
        break;
    }
    case Waveform::Ramp: {
        const double first = s.LevelMinus;
        put(0, {first, first});
        for (std::int32_t i = 1; i < n; ++i) {
            // The step divides by points, so the last sample stays one step short of Max: from -1
            // to 1 in 200 points it is 199 * 0.01 - 1 = 0.99.
            const double y = i * ((s.LevelPlus - first) / points) + first;
            put(i, {y, y});
        }
        break;
    }
    case Waveform::Expotential: {
        const double first = s.LevelMinus == 0.0 ? 1e-9 : s.LevelMinus;
        put(0, {first, first});
        for (std::int32_t i = 1; i < n; ++i) {
            // Dividing by points - 1 makes the last sample reach Max: 1 to 100 in 3 points gives
            // 1, 10, 100. A single point never enters the loop, so the divisor is not 0.
            const double g = std::log(s.LevelPlus / first) / (points - 1);
            const double y = std::exp(i * g) * first;
            put(i, {y, y});
        }
        break;
    }
    case Waveform::Noise:
        for (std::int32_t i = 0; i < n; ++i) {
            const double re = NoiseSample();
            // A complex sample takes two draws, real part first, and a real one takes a single
            // draw, so the two forms advance the random sequence differently.
            put(i, {re, complex ? NoiseSample() : re});
        }
        break;
    case Waveform::Sweep: {
        const double step = points / (s.LevelPlus - s.LevelMinus);
        double period = s.LevelMinus + step;
        std::int32_t count = 0;
        for (std::int32_t i = 0; i < n; ++i) {
            const double a = ((points * kTwoPi) / period * i) / points;
            put(i, complex ? Sample{std::cos(a), std::sin(a)} : Sample{std::sin(a), 0.0});
            ++count;
            if (period / count > 10) {
                period += step;
                count = 0;
            }
        }
        break;
    }
    }
}

} // namespace

template <typename M>
M SynthesizeWaveform(Waveform type, std::int32_t points, const WaveformSettings& settings) {
    constexpr bool complex = IsComplexMatrix<M>;
    M wave(points, 1);
    if (!wave.HasStorage()) return wave;
    Samples(type, points, settings, complex, [&](std::int32_t i, Sample y) {
        if constexpr (complex) {
            wave.Re(i, 0) = y.Re;
            wave.Im(i, 0) = y.Im;
        } else {
            wave.At(i, 0) = y.Re;
        }
    });
    return wave;
}

template RealDouble SynthesizeWaveform<RealDouble>(Waveform, std::int32_t, const WaveformSettings&);
template ComplexDouble SynthesizeWaveform<ComplexDouble>(Waveform, std::int32_t,
                                                         const WaveformSettings&);

} // namespace tnw
