#pragma once
// The control-flow family's part in a program: InstallControlFlow gives a workspace the
// sub-design loader. The kinds' run steps need no installing: each kind carries its own.

namespace tnw {

class Workspace;

void InstallControlFlow(Workspace& workspace);

} // namespace tnw
