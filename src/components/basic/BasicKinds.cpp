/*
 * Ties each basic component class to the type name under which the factory lists it. The rows are
 * returned by value as a fresh vector, which InstallKinds merges with the other families' rows and
 * sorts by name. Adding a kind here takes its header, a row and an entry in KindTableOrder.
 */
#include "components/basic/BasicKinds.h"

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

namespace tnw {

// The name in each row must match its entry in KindTableOrder character for character, as
// InstallKinds looks it up as a plain string: "A+B/c+d" with its small c and d is found, while
// "A+B/C+D" would rank behind the listed names. The order of the rows here does not decide their
// order in the final table as long as their names are listed, but keeping the same sequence makes
// the two lists easy to compare.
std::vector<FactoryRow> BasicKinds() {
    return {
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
}

} // namespace tnw
