#pragma once
// What the sheet reaches in the kinds that keep a wire of their sheet bound by name beyond a
// run: LastValue, and the feedback kinds. When that wire is cut or replaced away, the sheet
// clears the binding so that no kind keeps a wire that is gone.

namespace tnw {

class Wire;

class WireBindingKind {
public:
    virtual ~WireBindingKind() = default;
    virtual Wire* GetBoundWire() const = 0;
    virtual void SetBoundWire(Wire* wire) = 0;
};

} // namespace tnw
