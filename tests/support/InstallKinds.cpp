#include "components/Kinds.h"

// Every test program makes components through the factory; its table is filled before main.
namespace {
const bool g_kindsInstalled = (tnw::InstallKinds(), true);
} // namespace
