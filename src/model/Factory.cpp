#include "model/Factory.h"

#include "components/basic/Adder.h"
#include "components/basic/Constant.h"
#include "components/basic/Divider.h"
#include "components/basic/Input.h"
#include "components/basic/Multiplier.h"
#include "components/basic/Output.h"
#include "components/basic/Subtractor.h"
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
        PlainRow("User"),
        PlainRow("New"),
        PlainRow("Connect"),
        PlainRow("ForLoop"),
        PlainRow("ForEach"),
        PlainRow("WhileLoop"),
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
