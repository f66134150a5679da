#include "components/functions/FunctionKinds.h"

#include "components/functions/Absolute.h"
#include "components/functions/Angle.h"
#include "components/functions/Ceiling.h"
#include "components/functions/Conjugate.h"
#include "components/functions/Cosine.h"
#include "components/functions/Fix.h"
#include "components/functions/Floor.h"
#include "components/functions/Imaginary.h"
#include "components/functions/Modulo.h"
#include "components/functions/Real.h"
#include "components/functions/Remainder.h"
#include "components/functions/Round.h"
#include "components/functions/Sign.h"
#include "components/functions/Sine.h"
#include "components/functions/Square.h"
#include "components/functions/SquareRt.h"
#include "components/functions/Tangent.h"
#include "components/functions/ToPolar.h"
#include "components/functions/ToRect.h"
#include "components/functions/YpowerX.h"
#include "components/functions/arcCosine.h"
#include "components/functions/arcSine.h"
#include "components/functions/arcTangent.h"
#include "components/functions/arcTangent2.h"
#include "components/functions/epowerx.h"
#include "components/functions/hypCosine.h"
#include "components/functions/hypSine.h"
#include "components/functions/hypTangent.h"
#include "components/functions/logNatural.h"
#include "components/functions/logbase10.h"

namespace tnw {

// "hypCosine" and "arcTangent2" have no palette leaf; their instances come from design files.
std::vector<FactoryRow> FunctionKinds() {
    return {
        Row<SquareComp, 2, 2>("Square"),
        Row<SquareRtComp, 2, 2>("SquareRt"),
        Row<SineComp, 1, 1>("Sine"),
        Row<CosineComp, 1, 1>("Cosine"),
        Row<TangentComp, 1, 1>("Tangent"),
        Row<hypSineComp, 1, 1>("hypSine"),
        Row<hypCosineComp, 1, 1>("hypCosine"),
        Row<hypTangentComp, 1, 1>("hypTangent"),
        Row<arcSineComp, 1, 1>("arcSine"),
        Row<arcCosineComp, 1, 1>("arcCosine"),
        Row<arcTangentComp, 1, 1>("arcTangent"),
        Row<arcTangent2Comp, 1, 1>("arcTangent2"),
        Row<logbase10Comp, 1, 1>("logbase10"),
        Row<logNaturalComp, 1, 1>("logNatural"),
        Row<YpowerXComp, 1, 1>("YpowerX"),
        Row<epowerxComp, 1, 1>("epowerx"),
        Row<FloorComp, 1, 1>("Floor"),
        Row<CeilingComp, 1, 1>("Ceiling"),
        Row<AbsoluteComp, 1, 1>("Absolute"),
        Row<ModuloComp, 1, 1>("Modulo"),
        Row<AngleComp, 1, 1>("Angle"),
        Row<ConjugateComp, 1, 1>("Conjugate"),
        Row<FixComp, 1, 1>("Fix"),
        Row<ImaginaryComp, 1, 1>("Imaginary"),
        Row<RealComp, 1, 1>("Real"),
        Row<RemainderComp, 1, 1>("Remainder"),
        Row<RoundComp, 1, 1>("Round"),
        Row<SignComp, 1, 1>("Sign"),
        Row<ToPolarComp, 1, 1>("ToPolar"),
        Row<ToRectComp, 1, 1>("ToRect"),
    };
}

} // namespace tnw
