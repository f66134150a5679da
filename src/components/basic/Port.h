#pragma once
// What the Input and Output kinds share: the number of the pin of the enclosing sub-design
// instance that the port stands for.

#include "model/Component.h"
#include "model/RunStep.h"

namespace tnw {

class PortComp : public Component, public BodyPortKind {
public:
    // Counted from 1.
    int PinNumber = 1;
    void SetPinNumber(int n) override { PinNumber = n; }
    int GetPinNumber() const { return PinNumber; }
};

} // namespace tnw
