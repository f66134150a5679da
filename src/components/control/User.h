#pragma once

#include "components/control/SubDesign.h"
#include "model/RunStep.h"

namespace tnw {

// Type "User": a design file used as a component. Its pins stand for the body's Input and
// Output components; each output reports the body wire that feeds the Output mapped to it.
// Its run step runs the body once; without its body the pass fails.
class UserComp : public SubDesignComp, public RunStepKind {
public:
    UserComp(const std::string& instanceName, int rows, int cols, int inputs, int outputs);

    bool RunStep(Simulator& sim) override;

    bool MapInputPin(Component* inner, int pin) override;
    bool MapOutputPin(Component* inner, int pin) override;

protected:
    // The loops are containers of the same contract with pins of their own places.
    UserComp(const std::string& instanceName, int rows, int cols, int inputs, int outputs,
             const PinPlaces& inputX, const PinPlaces& outputX);

    Wire* OutputWire(int i) const override;
};

} // namespace tnw
