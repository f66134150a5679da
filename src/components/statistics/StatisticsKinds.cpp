/*
 * Builds the table that ties each type text of the statistics family to the component class that
 * implements it. The list is made afresh on each call and handed over by value, so no state is
 * shared between callers.
 */
#include "components/statistics/StatisticsKinds.h"

#include "components/statistics/Comparisons.h"
#include "components/statistics/CumSum.h"
#include "components/statistics/Logic.h"
#include "components/statistics/Max.h"
#include "components/statistics/MaxElements.h"
#include "components/statistics/Mean.h"
#include "components/statistics/MeanCol.h"
#include "components/statistics/Min.h"
#include "components/statistics/MinElements.h"
#include "components/statistics/Not.h"
#include "components/statistics/Prod.h"
#include "components/statistics/Sort.h"
#include "components/statistics/StdDiv.h"
#include "components/statistics/StdDivCol.h"
#include "components/statistics/Sum.h"
#include "components/statistics/Variance.h"

namespace tnw {

std::vector<FactoryRow> StatisticsKinds() {
    // The key is the type's text, not the name its component carries: "~" stands for NotComp,
    // which names itself "Not". StdDiv and StdDivCol need separate rows because the first groups
    // the whole matrix and the second goes column by column.
    return {
        Row<AndComp>("&"),
        Row<OrComp>("|"),
        Row<NotComp>("~"),
        Row<LessThanComp>("<"),
        Row<LessThanEqualComp>("<="),
        Row<IsEqualComp>("=="),
        Row<NotEqualComp>("!="),
        Row<GreaterThanComp>(">"),
        Row<GreaterThanEqualComp>(">="),
        Row<MaxElementsComp>("MaxElements"),
        Row<MinElementsComp>("MinElements"),
        Row<MaxComp>("Max"),
        Row<MinComp>("Min"),
        Row<MeanComp>("Mean"),
        Row<MeanColComp>("MeanCol"),
        Row<StdDivComp>("StdDiv"),
        Row<StdDivColComp>("StdDivCol"),
        Row<SortComp>("Sort"),
        Row<VarianceComp>("Variance"),
        Row<SumComp>("Sum"),
        Row<ProdComp>("Prod"),
        Row<CumSumComp>("CumSum"),
    };
}

} // namespace tnw
