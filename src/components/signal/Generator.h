#pragma once

#include "components/kit/HeldValueKind.h"
#include "components/signal/Waveform.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tnw {

// Type "Generator": a stimulus source holding a value in each matrix type and the parameters
// of the waveform it was last synthesised from. Its setup file keeps the parameters, and
// reading it synthesises the waveform again.
class GeneratorComp : public HeldValueSource, public WaveformSettings {
public:
    // Which form a synthesis hands over, by the Complex setting or the dialog's check box.
    enum class WaveForm { Real, Complex, None };
    static WaveForm FormOf(std::int32_t complex);

    GeneratorComp(const std::string& instanceName, int rows, int cols);

    int WriteSetup(const std::string& fileName) override;
    // The parameters, the element type that Complex names, and the waveform synthesised again.
    int ReadSetup(const std::string& fileName) override;

    // Synthesises waveform `type` with `points` samples from the settings and hands it over in
    // the form given. NumberPoints := points, and TypeItemIndex := type when it names a
    // waveform; a type that names none hands nothing over. A point count that no matrix of
    // at most kMaxSetupElements can hold is refused with the matrix's message, and nothing
    // changes.
    bool Synthesize(std::int32_t type, std::int32_t points, WaveForm form,
                    const WaveformSettings& settings);
    // Whether a synthesis of that form takes the point count; a refused count is reported with
    // the matrix's message.
    static bool PointsAllowed(std::int32_t points, WaveForm form);
    // The first step of a synthesis alone: NumberPoints := points and TypeItemIndex := type
    // when it names a waveform, or the count refused as above.
    bool TakePointsAndType(std::int32_t type, std::int32_t points);

    // The pulse width; the picture's width stays Component::Width.
    using WaveformSettings::Width;

protected:
    // A waveform sizes output pin 0, whatever pin it is handed over for.
    int HandOverPin(int) const override { return 0; }

private:
    // The settings that made the held waveform (Complex naming its form), none while it holds
    // the ones it was made with. The parameters may move on without a waveform (a refused
    // count, a malformed number); the setup file keeps what reads back to the held one.
    std::optional<WaveformSettings> m_made;
};

} // namespace tnw
