#pragma once

#include "components/control/SubDesign.h"

namespace tnw {

// The pin places of "New", which the For loop shares.
const SubDesignComp::PinPlaces& NewPinPlaces();

// Type "New": a placeholder for a component still to be designed, its body a blank sheet. It
// has no body to read: every output pin is 1 x 1 and gives a zero.
class NewComp : public SubDesignComp {
public:
    NewComp(const std::string& instanceName, int rows, int cols, int inputs, int outputs);
};

} // namespace tnw
