#pragma once

#include "components/control/SubDesign.h"

namespace tnw {

// Type "User": a design file used as a component. Its pins stand for the body's Input and
// Output components; each output reports the body wire that feeds the Output mapped to it.
class UserComp : public SubDesignComp {
public:
    UserComp(const std::string& instanceName, int rows, int cols, int inputs, int outputs);

    bool MapInputPin(Component* inner, int pin) override;
    bool MapOutputPin(Component* inner, int pin) override;

protected:
    // The loops are containers of the same contract with pins of their own places.
    UserComp(const std::string& instanceName, int rows, int cols, int inputs, int outputs,
             const PinPlaces& inputX, const PinPlaces& outputX);

    Wire* OutputWire(int i) const override;
};

} // namespace tnw
