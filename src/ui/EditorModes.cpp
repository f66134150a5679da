/*
 * Each setter writes its pair's single flag through Set, which emits Changed only when the value
 * differs, after storing it.
 */
#include "ui/EditorModes.h"

namespace tnw {

void EditorModes::Set(bool& mode, bool on) {
    if (mode == on) return;
    mode = on;
    emit Changed();
}

void EditorModes::SetSelect() {
    Set(select_, true);
}

void EditorModes::SetWire() {
    Set(select_, false);
}

void EditorModes::SetProperty() {
    Set(property_, true);
}

void EditorModes::SetInfo() {
    Set(property_, false);
}

} // namespace tnw
