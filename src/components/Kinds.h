#pragma once
// Joins the component families' kinds tables into the factory's one table. Every program that
// makes components calls InstallKinds once before it does.

#include <string>
#include <vector>

namespace tnw {

void InstallKinds();

// Every type name of the factory's full table, in table order, built or not.
const std::vector<std::string>& KindTableOrder();

} // namespace tnw
