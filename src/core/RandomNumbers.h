#pragma once
// Pseudo-random whole numbers from 0 to 32767, and the one sequence that the whole program draws
// from (the matrix editor's random fill, the waveform generator's noise), so that each start of
// the program repeats the same numbers.

#include <cstdint>

namespace tnw {

// A fresh object always gives the same sequence.
class RandomNumbers {
public:
    explicit RandomNumbers(std::uint32_t seed = 1) : m_state(seed) {}
    int Next();

private:
    std::uint32_t m_state;
};

// The program's sequence.
RandomNumbers& ProgramRandom();

// Starts the program's sequence again from its beginning, as at a start of the program.
void ResetProgramRandom();

} // namespace tnw
