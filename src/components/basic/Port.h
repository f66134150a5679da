#pragma once
// What the Input and Output kinds share: the number of the pin of the enclosing sub-design
// instance that the port stands for.

#include "model/Component.h"

namespace tnw {

class PortComp : public Component {
public:
    // Counted from 1.
    int PinNumber = 1;
    bool SetPinNumber(int n) {
        PinNumber = n;
        return true;
    }
    int GetPinNumber() const { return PinNumber; }
};

} // namespace tnw
