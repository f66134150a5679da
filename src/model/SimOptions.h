#pragma once
// The simulator's settings for the life of the process. The options dialog edits them; every
// pre-simulation pass copies the two accuracies.

#include <cstdint>
#include <string>

namespace tnw {

class SimOptions {
public:
    double AbsoluteAccuracy = 0.001;
    // In percent: the threshold of the feedback convergence test.
    double RelativeAccuracy = 0.01;
    std::int32_t SaveOptions = 0;
    // Shown and edited only: the simulator's pass limit stays fixed.
    std::int32_t MaxPasses = 100;
    std::string SetupFileName = "design.sup";

    double GetAbsoluteAccuracy() const { return AbsoluteAccuracy; }
    double GetRelativeAccuracy() const { return RelativeAccuracy; }
    // The name less its last three characters (nothing of a shorter one), then "sup".
    void SetSetupFileName(const std::string& name);
    // Back to the values the process starts with.
    void Reset() { *this = SimOptions(); }
};

// The one set of options of the process.
SimOptions& SimulationOptions();

} // namespace tnw
