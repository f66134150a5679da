/*
 * Runs a component whose behaviour is another sheet, its body, and reports that body's results as
 * its own outputs. The constructors hand the pin places to the base, RunStep finds the body sheet
 * and simulates it, and OutputWire reads a result through the output map.
 */
#include "components/control/User.h"

#include "components/control/BodyRun.h"
#include "core/Report.h"

namespace tnw {

namespace {

// The row number is the pin count: row 3 puts three pins at 4, 34 and 66, and row 0 has none.
const SubDesignComp::PinPlaces kInputX = {{
    {},
    {34},
    {4, 66},
    {4, 34, 66},
    {4, 24, 46, 66},
    {4, 18, 34, 50, 66},
}};

// Five outputs lie unevenly (36 before 35), as stored designs have them.
const SubDesignComp::PinPlaces kOutputX = {{
    {},
    {34},
    {4, 66},
    {4, 34, 66},
    {4, 24, 46, 66},
    {4, 36, 35, 50, 68},
}};

} // namespace

UserComp::UserComp(const std::string& instanceName, int rows, int cols, int inputs, int outputs)
    : UserComp(instanceName, rows, cols, inputs, outputs, kInputX, kOutputX) {
    ComponentName = "User";
    ModelName = "User";
    Description = std::string("This component provides a link to a design file.") +
                  " It is used to include a user built component";
}

UserComp::UserComp(const std::string& instanceName, int rows, int cols, int inputs, int outputs,
                   const PinPlaces& inputX, const PinPlaces& outputX)
    : SubDesignComp(instanceName, rows, cols, inputs, outputs, inputX, outputX) {}

// Goes from pin i to the body component mapped to it and takes the wire on that component's input
// 0; null while nothing is mapped.
Wire* UserComp::OutputWire(int i) const {
    const Component* output = GetOutputMap(i);
    return output ? output->GetInWire(0) : nullptr;
}

// The body is looked up at each run, so a missing one is reported here and the false result fails
// the pass.
bool UserComp::RunStep(Simulator& sim) {
    HostSheet* sheet = FindBodySheet(*this);
    if (!sheet) {
        ReportError("Cannot find SubDesign to simulate.");
        return false;
    }
    SimulateBody(sim, *sheet, BodySimulator());
    return true;
}

bool UserComp::MapInputPin(Component* inner, int pin) {
    Component::MapInputPin(inner, pin);
    return true;
}

bool UserComp::MapOutputPin(Component* inner, int pin) {
    Component::MapOutputPin(inner, pin);
    return true;
}

} // namespace tnw
