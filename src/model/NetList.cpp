/*
 * Keeps wires and components in two pointer lists and, apart from them, owns the objects handed
 * over through the adopt calls, so delisting one does not destroy it. Both name searches share one
 * cached map, which is rebuilt on demand rather than updated as wires come and go.
 */
#include "model/NetList.h"

namespace tnw {

NetList::NetList() {
    Wires.Reset();
    Components.Reset();
}

// The lists go first; owned objects are destroyed after them.
NetList::~NetList() {
    Wires.Clear();
    Components.Clear();
}

bool NetList::AddWire(Wire* wire) {
    return Wires.Add(wire);
}

bool NetList::RemoveWire(Wire* wire) {
    Wires.Remove(Wires.Find(wire));
    return true;
}

bool NetList::AddComponent(Component* component) {
    return Components.Add(component);
}

bool NetList::RemoveComponent(Component* component) {
    Components.Remove(Components.Find(component));
    return true;
}

Wire* NetList::AdoptWire(std::unique_ptr<Wire> wire) {
    Wire* w = wire.get();
    if (!w) return nullptr;
    // Owned before it is listed, so a push_back that throws leaves no listed pointer to a
    // destroyed wire.
    m_ownedWires.push_back(std::move(wire));
    AddWire(w);
    return w;
}

Component* NetList::AdoptComponent(std::unique_ptr<Component> component, bool atTail) {
    Component* c = component.get();
    if (!c) return nullptr;
    m_ownedComponents.push_back(std::move(component));
    if (atTail)
        Components.Append(c);
    else
        AddComponent(c);
    return c;
}

// The map is stale once the list version or the static rename count has moved. The returned
// pointer refers into the map, so it is good only until the next rebuild.
const NetList::NameEntry* NetList::LookUp(const std::string& name) const {
    if (m_namesListVersion != Wires.Version() || m_namesRenames != Wire::RenameCount()) {
        m_names.clear();
        for (Wire* w : Wires) {
            if (!w) continue;
            NameEntry& e = m_names[w->GetName()];
            if (!e.First) e.First = w;
            e.Last = w;
        }
        m_namesListVersion = Wires.Version();
        m_namesRenames = Wire::RenameCount();
    }
    auto it = m_names.find(name);
    return it == m_names.end() ? nullptr : &it->second;
}

Wire* NetList::FindWire(const std::string& name) const {
    const NameEntry* e = LookUp(name);
    return e ? e->First : nullptr;
}

Wire* NetList::FindLastWire(const std::string& name) const {
    const NameEntry* e = LookUp(name);
    return e ? e->Last : nullptr;
}

} // namespace tnw
