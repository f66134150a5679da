#pragma once
// Every component instance is created from its type name ("+", "Constant", ...). Each kind is
// one row of the factory's table: its type name and how to construct it. The rows come from
// the component families (their kinds tables), installed once by each program that makes
// components; the factory itself names no kind.

#include "model/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tnw {

// What an instance of the type has to do with a body design of its own.
struct BodyTraits {
    // Built by the workspace's sub-design loader, never by the row's Make.
    bool LoadsAsSubDesign = false;
    // Its record in a design file names its body file.
    bool StoresBodyFile = false;
    // A wire into its input pin i is handed to the body component mapped to pin i.
    bool HandsInputToBody = false;
};

struct FactoryRow {
    const char* TypeName;
    // Constructs the kind with the instance name given to MakeComponent.
    std::function<std::unique_ptr<Component>(const std::string& instanceName)> Make;
    BodyTraits Body{};
};

// A row for a kind constructed with (instance name, rows, cols).
template <typename Kind, int Rows = 2, int Cols = 2> FactoryRow Row(const char* typeName) {
    return {typeName, [](const std::string& name) -> std::unique_ptr<Component> {
                return std::make_unique<Kind>(name, Rows, Cols);
            }};
}

// A row for a kind whose constructor takes the type name in place of an instance name (one
// class serving several types); the sheet names the instance afterwards.
template <typename Kind, int Rows = 2, int Cols = 2> FactoryRow TypeNamedRow(const char* typeName) {
    return {typeName, [typeName](const std::string&) -> std::unique_ptr<Component> {
                return std::make_unique<Kind>(typeName, Rows, Cols);
            }};
}

// A row for a type that is a plain component (sub-design types and named connections).
FactoryRow PlainRow(const char* typeName, BodyTraits body = {});

// Replaces the table with these rows, in table order; type names must be unique.
void InstallFactoryTable(std::vector<FactoryRow> rows);

// The rows in table order; type names are unique and compared exactly, case included.
const std::vector<FactoryRow>& FactoryTable();

// A new component of the kind, or "This component does not exist." and null.
std::unique_ptr<Component> MakeComponent(const std::string& typeName,
                                         const std::string& instanceName);

// True when the table has a row for the type name; asks nothing and reports nothing.
bool FactoryMakes(const std::string& typeName);

// What the type's row says of its body; nothing for a type without a row.
const BodyTraits& BodyTraitsOf(const std::string& typeName);

// True for the types that the sub-design loader builds.
bool IsSubDesignType(const std::string& typeName);

} // namespace tnw
