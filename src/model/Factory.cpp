#include "model/Factory.h"

#include "components/basic/Adder.h"
#include "components/basic/Constant.h"
#include "components/basic/Copy.h"
#include "components/basic/Determinate.h"
#include "components/basic/Diagonal.h"
#include "components/basic/DivProds.h"
#include "components/basic/DivSums.h"
#include "components/basic/Divider.h"
#include "components/basic/FlipDown.h"
#include "components/basic/FlipRight.h"
#include "components/basic/Get.h"
#include "components/basic/GetElement.h"
#include "components/basic/Input.h"
#include "components/basic/Invert.h"
#include "components/basic/LowTriangle.h"
#include "components/basic/Multiplier.h"
#include "components/basic/Output.h"
#include "components/basic/ProdFour.h"
#include "components/basic/ProdSum.h"
#include "components/basic/ProdThree.h"
#include "components/basic/Reshape.h"
#include "components/basic/Scale.h"
#include "components/basic/Set.h"
#include "components/basic/SetElement.h"
#include "components/basic/Shift.h"
#include "components/basic/SubMatrix.h"
#include "components/basic/Subtractor.h"
#include "components/basic/SumFour.h"
#include "components/basic/SumProd.h"
#include "components/basic/SumThree.h"
#include "components/basic/Trace.h"
#include "components/basic/Transpose.h"
#include "components/basic/UpTriangle.h"
#include "core/Report.h"

namespace tnw {

namespace {

// A row for a kind constructed with (instance name, rows, cols).
template <typename Kind, int Rows = 2, int Cols = 2> FactoryRow Row(const char* typeName) {
    return {typeName, [](const std::string& name) -> std::unique_ptr<Component> {
                return std::make_unique<Kind>(name, Rows, Cols);
            }};
}

// A row for a type that is a plain component (sub-design types and named connections).
FactoryRow PlainRow(const char* typeName) {
    return {typeName, [](const std::string&) -> std::unique_ptr<Component> {
                return std::make_unique<Component>();
            }};
}

} // namespace

const std::vector<FactoryRow>& FactoryTable() {
    static const std::vector<FactoryRow> table = {
        Row<AdderComp>("+"),
        Row<SubtractorComp>("-"),
        Row<MultiplierComp>("*"),
        Row<DividerComp>("/"),
        Row<ConstantComp>("Constant"),
        Row<InputComp>("Input"),
        Row<OutputComp>("Output"),
        Row<InvertComp>("Invert"),
        Row<DeterminateComp>("Determinate"),
        Row<ShiftComp>("Shift"),
        Row<SubMatrixComp>("SubMatrix"),
        Row<SetElementComp>("SetElement"),
        Row<ReshapeComp>("Reshape"),
        Row<TransposeComp>("Transpose"),
        Row<LowTriangleComp>("LowTriangle"),
        Row<UpTriangleComp>("UpTriangle"),
        Row<DiagonalComp>("Diagonal"),
        Row<FlipDownComp>("FlipDown"),
        Row<FlipRightComp>("FlipRight"),
        Row<GetElementComp>("GetElement"),
        Row<TraceComp>("Trace"),
        PlainRow("User"),
        PlainRow("New"),
        PlainRow("Connect"),
        PlainRow("ForLoop"),
        PlainRow("ForEach"),
        PlainRow("WhileLoop"),
        Row<SumProdComp>("(A*B)+(C*D)"),
        Row<ProdSumComp>("(A+B)*(C+D)"),
        Row<SumFourComp>("A+B+C+D"),
        Row<ProdFourComp>("A*B*C*D"),
        Row<SumThreeComp>("A+B+C"),
        Row<ProdThreeComp>("A*B*C"),
        Row<ScaleComp>("kA-b"),
        Row<DivSumsComp>("A+B/c+d"),
        Row<DivProdsComp>("A*B/c*d"),
        Row<SetComp>("Set"),
        Row<GetComp>("Get"),
        Row<CopyComp>("Copy"),
    };
    return table;
}

std::unique_ptr<Component> MakeComponent(const std::string& typeName,
                                         const std::string& instanceName) {
    for (const FactoryRow& row : FactoryTable())
        if (typeName == row.TypeName) return row.Make(instanceName);
    ReportError("This component does not exist.");
    return nullptr;
}

bool FactoryMakes(const std::string& typeName) {
    for (const FactoryRow& row : FactoryTable())
        if (typeName == row.TypeName) return true;
    return false;
}

bool IsSubDesignType(const std::string& typeName) {
    for (const char* name : {"User", "ForLoop", "WhileLoop", "ForEach", "New"})
        if (typeName == name) return true;
    return false;
}

} // namespace tnw
