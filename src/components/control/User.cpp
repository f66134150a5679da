#include "components/control/User.h"

#include "model/Wire.h"

namespace tnw {

namespace {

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
    : SubDesignComp(instanceName, rows, cols, inputs, outputs, kInputX, kOutputX) {
    ComponentName = "User";
    ModelName = "User";
    Description = std::string("This component provides a link to a design file.") +
                  " It is used to include a user built component";
}

Wire* UserComp::BodyWire(int i) const {
    const Component* output = GetOutputMap(i);
    return output ? output->GetInWire(0) : nullptr;
}

template <typename M> M UserComp::Read(int outPin) const {
    if (Wire* w = BodyWire(outPin - 1)) return w->Get<M>();
    if (!HasOutPin(outPin - 1)) return M(1, 1);
    return M(Component::GetOutPinRows(outPin - 1), Component::GetOutPinCols(outPin - 1));
}

int UserComp::GetOutPinRows(int pin) const {
    const Wire* w = BodyWire(pin);
    return w ? w->Rows : Component::GetOutPinRows(pin);
}

int UserComp::GetOutPinCols(int pin) const {
    const Wire* w = BodyWire(pin);
    return w ? w->Cols : Component::GetOutPinCols(pin);
}

ComplexLong UserComp::EvaluateComplexLong(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Read<ComplexLong>(outPin);
}
ComplexDouble UserComp::EvaluateComplexDouble(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Read<ComplexDouble>(outPin);
}
RealLong UserComp::EvaluateRealLong(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Read<RealLong>(outPin);
}
RealDouble UserComp::EvaluateRealDouble(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Read<RealDouble>(outPin);
}

bool UserComp::PropagateSize(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*) {
    if (const Wire* w = BodyWire(outPin - 1)) {
        SetOutPinRows(outPin - 1, w->Rows);
        SetOutPinCols(outPin - 1, w->Cols);
    }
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
