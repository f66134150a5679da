#pragma once
// The container types side by side, one row each: what a type's instances do with a body
// design (load one as a sub-design, name its file in the design file, hand their input wires
// to it) and how the loader builds the container for a body of so many pins. The differences
// are deliberate: "New" loads a blank body, stores no file and hands nothing to it.
//
// The names by which the control-flow steps know the components of a body live here too.

#include "model/Factory.h"

#include <memory>
#include <string>
#include <vector>

namespace tnw {

class SubDesignComp;

struct ContainerType {
    const char* TypeName;
    BodyTraits Body;
    // The container of a body with `in` Inputs and `out` Outputs; null after a message. Null
    // for a type whose body is not read ("New").
    std::unique_ptr<SubDesignComp> (*Make)(const std::string& instanceName, int in, int out);
};

const std::vector<ContainerType>& ContainerTypes();
// The row of the type; null when it is no container.
const ContainerType* FindContainerType(const std::string& typeName);
// The factory rows of the container types: plain components, built by the loader instead.
std::vector<FactoryRow> ContainerRows();

// The component names of a body's ports.
inline constexpr const char* kBodyInputName = "Input";
inline constexpr const char* kBodyOutputName = "Output";

} // namespace tnw
