/*
 * Keeps one process-wide set of text tool hooks, replaced whole and read by reference.
 */
#include "ui/TextTools.h"

#include <utility>

namespace tnw {

namespace {
TextToolHooks g_hooks;
} // namespace

TextToolHooks SetTextToolHooks(TextToolHooks hooks) {
    return std::exchange(g_hooks, std::move(hooks));
}

const TextToolHooks& TextTools() {
    return g_hooks;
}

} // namespace tnw
