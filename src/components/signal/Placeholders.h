#pragma once

#include "components/kit/TypedKind.h"

#include <string>

namespace tnw {

// Template kinds "FourQuad" and "PowerSpectrum": pins, names and a size rule; they compute
// nothing (zeros of the output's size).
template <typename Kind> class PlaceholderKind : public TypedKind<Kind> {
public:
    bool Propagate(int outPin, const InWires& in);
    template <typename M> M Compute(int outPin, const InWires& in);

protected:
    PlaceholderKind(const std::string& instanceName, int rows, int cols);
};

class FourQuadComp : public PlaceholderKind<FourQuadComp> {
public:
    FourQuadComp(const std::string& instanceName, int rows, int cols)
        : PlaceholderKind(instanceName, rows, cols) {}
};

class PowerSpectrumComp : public PlaceholderKind<PowerSpectrumComp> {
public:
    PowerSpectrumComp(const std::string& instanceName, int rows, int cols)
        : PlaceholderKind(instanceName, rows, cols) {}
};

} // namespace tnw
