#pragma once

#include "components/kit/SetupFile.h"
#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Type "kA-b": k times In1 minus b, term by term.
class ScaleComp : public TypedKind<ScaleComp> {
public:
    ScaleComp(const std::string& instanceName, int rows, int cols);

    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;

    double GetScaleFactor() const { return ScaleFactor; }
    double GetOffset() const { return Offset; }
    void SetScaleFactor(double k) { ScaleFactor = k; }
    void SetOffset(double b) { Offset = b; }

    // k
    double ScaleFactor = 1.0;
    // b, subtracted after scaling
    double Offset = 0.0;

private:
    friend class TypedKind<ScaleComp>;
    template <typename M> M Compute(int outPin, const InWires& in);
    static constexpr OutputSize kOutputSize = SizeOfInput(0);
    SetupFields Fields();
};

} // namespace tnw
