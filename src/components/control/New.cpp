#include "components/control/New.h"

namespace tnw {

namespace {

// Four pins or more crowd at x = 20, as stored designs have them.
const SubDesignComp::PinPlaces kPinX = {{
    {},
    {34},
    {4, 66},
    {4, 34, 66},
    {20, 20, 20, 20},
    {20, 20, 20, 20, 34},
}};

} // namespace

const SubDesignComp::PinPlaces& NewPinPlaces() {
    return kPinX;
}

NewComp::NewComp(const std::string& instanceName, int rows, int cols, int inputs, int outputs)
    : SubDesignComp(instanceName, rows, cols, inputs, outputs, kPinX, kPinX) {
    ComponentName = "New";
    ModelName = "New";
    Description = std::string("This component opens a blank sheet to define a subcomponent") +
                  " The property dialog defines the number of inputs, outputs," +
                  " and type of subcomponent.";
    // Without a body wire each output reports its own size, and zeros of it.
    for (OutPin& pin : OutPins)
        pin.Rows = pin.Cols = 1;
}

} // namespace tnw
