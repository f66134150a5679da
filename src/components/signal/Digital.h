#pragma once
// The digital kinds: the levels and delays of a logic signal, the multiplexer, the
// demultiplexer and the clocked register.

#include "components/kit/SetupFile.h"
#include "components/kit/TypedKind.h"

#include <array>
#include <cstdint>
#include <string>

namespace tnw {

// The electrical description of a logic signal and the setup file that keeps it.
class DigitalComponent : public Component {
public:
    DigitalComponent();

    // Both always 1, so the ".set" name is never tried for these kinds.
    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;

    // Half the difference of the levels, not their midpoint.
    double HalfSwing() const { return (HighLevel - LowLevel) * 0.5; }

    double HighLevel = 2.0;
    double LowLevel = 1.2;
    double Threshold = 0.4;
    // Whole numbers of rows.
    double RiseDelay = 0;
    double FallDelay = 0;
    std::int32_t NumBits = 32;

protected:
    SetupFields DigitalFields();
    // The pins on the 72 x 80 picture: inputs along the top, outputs along the bottom, every
    // output sized like input pin 0.
    void PlacePins(const std::vector<std::pair<const char*, int>>& inputs,
                   const std::vector<std::pair<const char*, int>>& outputs, int rows, int cols);
};

// Type "Mux": element by element, A or B as Sel decides.
class MuxComp : public TypedKind<MuxComp, DigitalComponent> {
public:
    MuxComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<MuxComp, DigitalComponent>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

// Type "Demux": A goes to output 1 where Sel is 0 and to output 2 where Sel is 1.
class DemuxComp : public TypedKind<DemuxComp, DigitalComponent> {
public:
    DemuxComp(const std::string& instanceName, int rows, int cols);

private:
    friend class TypedKind<DemuxComp, DigitalComponent>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
};

// Type "Register": per column, the data of a row is latched when the clock rises through
// Threshold, and shown moved down by the rise or fall delay. What each stage latched carries
// over to the next column, evaluation and run.
class RegisterComp : public TypedKind<RegisterComp, DigitalComponent> {
public:
    static constexpr int kMaxStages = 100;

    RegisterComp(const std::string& instanceName, int rows, int cols);

    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;

    std::array<double, kMaxStages> StageData{};
    std::array<double, kMaxStages> HeldData{};
    double PrevClock = 0.0;
    double Clock = 0.0;
    // Kept as stored; the evaluation uses at most kMaxStages of them.
    std::int32_t NumStages = 1;

private:
    friend class TypedKind<RegisterComp, DigitalComponent>;
    template <typename M> M Compute(int outPin, const InWires& in);
    bool Propagate(int outPin, const InWires& in);
    SetupFields RegisterFields();
};

} // namespace tnw
