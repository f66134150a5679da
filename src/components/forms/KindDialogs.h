#pragma once
// Registers every component family's properties dialogs with the shell, once, before the
// forms are made at start-up.

namespace tnw {

void InstallKindDialogs();

} // namespace tnw
