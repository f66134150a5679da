/*
 * Keeps the container types in one table from which both the lookup by name and the factory rows
 * are drawn, so a row added there reaches both. A row's maker turns the pin counts of a body into
 * a container of its kind.
 */
#include "components/control/Containers.h"

#include "components/control/Loops.h"
#include "components/control/User.h"
#include "core/Report.h"

namespace tnw {

namespace {

template <typename Kind>
std::unique_ptr<SubDesignComp> MakeKind(const std::string& instanceName, int in, int out) {
    return std::make_unique<Kind>(instanceName, 2, 2, in, out);
}

std::unique_ptr<SubDesignComp> MakeForEach(const std::string& instanceName, int in, int out) {
    // A body with two inputs and one output, for example, gives the message and null, so the
    // caller must test the result.
    if (in != 1 || out != 1) {
        ReportError("ForEach loop must have only one input and output");
        return nullptr;
    }
    return MakeKind<ForEachComp>(instanceName, in, out);
}

constexpr BodyTraits kBody{
    .LoadsAsSubDesign = true, .StoresBodyFile = true, .HandsInputToBody = true};
constexpr BodyTraits kBlank{
    .LoadsAsSubDesign = true, .StoresBodyFile = false, .HandsInputToBody = false};

} // namespace

const std::vector<ContainerType>& ContainerTypes() {
    // Built at the first call and never changed, so the row pointers FindContainerType returns
    // stay valid.
    static const std::vector<ContainerType> types = {
        {"User", kBody, MakeKind<UserComp>},           {"New", kBlank, nullptr},
        {"ForLoop", kBody, MakeKind<ForLoopComp>},     {"ForEach", kBody, MakeForEach},
        {"WhileLoop", kBody, MakeKind<WhileLoopComp>},
    };
    return types;
}

const ContainerType* FindContainerType(const std::string& typeName) {
    for (const ContainerType& type : ContainerTypes())
        if (typeName == type.TypeName) return &type;
    return nullptr;
}

std::vector<FactoryRow> ContainerRows() {
    std::vector<FactoryRow> rows;
    for (const ContainerType& type : ContainerTypes())
        rows.push_back(PlainRow(type.TypeName, type.Body));
    return rows;
}

} // namespace tnw
