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

NewComp::NewComp(const std::string& instanceName, int rows, int cols, int inputs, int outputs)
    : SubDesignComp(instanceName, rows, cols, inputs, outputs, kPinX, kPinX) {
    ComponentName = "New";
    ModelName = "New";
    Description = std::string("This component opens a blank sheet to define a subcomponent") +
                  " The property dialog defines the number of inputs, outputs," +
                  " and type of subcomponent.";
}

int NewComp::GetOutPinRows(int) const {
    return 1;
}
int NewComp::GetOutPinCols(int) const {
    return 1;
}

ComplexLong NewComp::EvaluateComplexLong(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return ComplexLong(1, 1);
}
ComplexDouble NewComp::EvaluateComplexDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return ComplexDouble(1, 1);
}
RealLong NewComp::EvaluateRealLong(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return RealLong(1, 1);
}
RealDouble NewComp::EvaluateRealDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return RealDouble(1, 1);
}

bool NewComp::PropagateSize(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*) {
    SetOutPinRows(outPin - 1, 1);
    SetOutPinCols(outPin - 1, 1);
    return true;
}

} // namespace tnw
