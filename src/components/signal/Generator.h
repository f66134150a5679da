#pragma once

#include "components/kit/HeldValues.h"
#include "components/signal/Waveform.h"
#include "model/Component.h"

#include <cstdint>
#include <string>

namespace tnw {

// Type "Generator": a stimulus source holding a value in each matrix type and the parameters
// of the waveform it was last synthesised from. Its setup file keeps the parameters, and
// reading it synthesises the waveform again.
class GeneratorComp : public Component, public WaveformSettings {
public:
    // Which form a synthesis hands over, by the Complex setting or the dialog's check box.
    enum class WaveForm { Real, Complex, None };
    static WaveForm FormOf(std::int32_t complex);

    GeneratorComp(const std::string& instanceName, int rows, int cols);

    // A copy of the held value of the slot's type, whatever the pin and the wires.
    ComplexMatrix<std::int32_t> EvaluateComplexLong(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                    Wire* in4, Wire* in5, int flag) override;
    ComplexMatrix<double> EvaluateComplexDouble(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                Wire* in4, Wire* in5, int flag) override;
    RealMatrix<std::int32_t> EvaluateRealLong(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                              Wire* in4, Wire* in5, int flag) override;
    RealMatrix<double> EvaluateRealDouble(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                          Wire* in5, int flag) override;
    // The matrix becomes the held value of its type; rows x cols the value size and the size of
    // output pin 0 (the pin given is not examined). The other types keep theirs.
    bool SetValueRealDouble(RealMatrix<double> value, int rows, int cols, int pin) override;
    bool SetValueRealLong(RealMatrix<std::int32_t> value, int rows, int cols, int pin) override;
    bool SetValueComplexDouble(ComplexMatrix<double> value, int rows, int cols, int pin) override;
    bool SetValueComplexLong(ComplexMatrix<std::int32_t> value, int rows, int cols,
                             int pin) override;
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

    template <typename M> const M& Held() const { return Value.Of<M>(); }

    // The pulse width; the picture's width stays Component::Width.
    using WaveformSettings::Width;

    HeldValues Value;
    int ValueRows = 2;
    int ValueCols = 1;

private:
    template <typename M> bool Take(M& held, M&& value, int rows, int cols);
};

} // namespace tnw
