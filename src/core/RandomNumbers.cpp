#include "core/RandomNumbers.h"

namespace tnw {

// The linear congruential generator of the C standard's example.
int RandomNumbers::Next() {
    m_state = m_state * 1103515245u + 12345u;
    return static_cast<int>((m_state / 65536u) % 32768u);
}

RandomNumbers& ProgramRandom() {
    static RandomNumbers numbers;
    return numbers;
}

void ResetProgramRandom() {
    ProgramRandom() = RandomNumbers();
}

} // namespace tnw
