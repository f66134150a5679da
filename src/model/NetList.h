#pragma once
// The components and wires of one sheet, newest first, with the flags that the pre-simulation
// pass sets and the links that a sub-design run needs.
//
// The lists hold plain pointers. Objects handed over with AdoptComponent/AdoptWire belong to
// the netlist and live as long as it does, even after RemoveComponent/RemoveWire has taken
// them out of the lists, so that nothing that still points at them (a binding, the last run's
// views) is left dangling. Hold a netlist through std::shared_ptr wherever it may outlive its
// sheet.

#include "model/Component.h"
#include "model/DoubleLinkedList.h"
#include "model/Wire.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tnw {

// What the last simulation of a netlist built to order its passes, kept for the next run. Only
// the simulator makes and reads a SweepStore (it is defined there, and so is the destructor).
struct SweepStore;
class SweepCache {
public:
    SweepCache();
    ~SweepCache();
    SweepCache(const SweepCache&) = delete;
    SweepCache& operator=(const SweepCache&) = delete;

    // What is kept, given up (null when nothing is).
    std::unique_ptr<SweepStore> Take();
    // Keeps the store unless one is kept already (a run of another simulator kept its own).
    void Keep(std::unique_ptr<SweepStore> store);
    bool Holds() const { return m_store != nullptr; }

private:
    std::unique_ptr<SweepStore> m_store;
};

class NetList {
public:
    NetList();
    ~NetList();
    NetList(const NetList&) = delete;
    NetList& operator=(const NetList&) = delete;

    bool AddWire(Wire* wire);
    bool RemoveWire(Wire* wire);
    bool AddComponent(Component* component);
    bool RemoveComponent(Component* component);
    // Takes ownership and adds at the head (or the tail); returns the object.
    Wire* AdoptWire(std::unique_ptr<Wire> wire);
    Component* AdoptComponent(std::unique_ptr<Component> component, bool atTail = false);

    void SetParent(NetList* parent) { Parent = parent; }
    NetList* GetParent() const { return Parent; }
    bool SetHasSources(bool v) { return HasSources = v; }
    bool GetHasSources() const { return HasSources; }
    bool SetHasInputs(bool v) { return HasInputs = v; }
    bool GetHasInputs() const { return HasInputs; }
    bool SetHasFeedback(bool v) { return HasFeedback = v; }
    bool GetHasFeedback() const { return HasFeedback; }
    // The body Input (and Output) of a loop that hands its body one element per run: the
    // Input passes on the element it was handed instead of its outer wire.
    void SetElementInput(Component* c) { ElementInput = c; }
    Component* GetElementInput() const { return ElementInput; }
    void SetElementOutput(Component* c) { ElementOutput = c; }
    Component* GetElementOutput() const { return ElementOutput; }

    // The first (nearest the head) and the last listed wire bearing the name, as the lists and
    // names are at the call; null when none does.
    Wire* FindWire(const std::string& name) const;
    Wire* FindLastWire(const std::string& name) const;

    DoubleLinkedList<Wire> Wires;
    DoubleLinkedList<Component> Components;
    bool HasInputs = false;
    bool HasSources = false;
    bool HasFeedback = false;
    NetList* Parent = nullptr;
    Component* ElementInput = nullptr;
    Component* ElementOutput = nullptr;
    SweepCache KeptSweeps;

private:
    struct NameEntry {
        Wire* First = nullptr;
        Wire* Last = nullptr;
    };
    const NameEntry* LookUp(const std::string& name) const;

    std::vector<std::unique_ptr<Wire>> m_ownedWires;
    std::vector<std::unique_ptr<Component>> m_ownedComponents;
    mutable std::unordered_map<std::string, NameEntry> m_names;
    mutable std::uint64_t m_namesListVersion = ~std::uint64_t{0};
    mutable std::uint64_t m_namesRenames = ~std::uint64_t{0};
};

} // namespace tnw
