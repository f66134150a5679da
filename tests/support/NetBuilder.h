#pragma once
// Builds a netlist in code the way the sheet does: instances numbered from 1 and named "X"
// followed by the number, model name set to the type name, wires real double at the size of
// their source pin, named "Wire" followed by their number and hooked to both pins.

#include "model/Factory.h"
#include "model/NetList.h"

#include <cstdio>
#include <memory>
#include <string>

namespace tnw::test {

class NetBuilder {
public:
    std::shared_ptr<NetList> Nets = std::make_shared<NetList>();

    Component* Place(const std::string& type) {
        std::unique_ptr<Component> c = MakeComponent(type, "X");
        if (!c) return nullptr;
        const int n = ++m_instances;
        c->InstanceNumber = n;
        c->InstanceName = Numbered("X", n);
        c->ModelName = type;
        return Nets->AdoptComponent(std::move(c));
    }

    template <typename Kind> Kind* PlaceAs(const std::string& type) {
        return static_cast<Kind*>(Place(type));
    }

    // srcPin and dstPin count from 1.
    Wire* Connect(Component* src, int srcPin, Component* dst, int dstPin,
                  const std::string& name = "") {
        const int n = ++m_wires;
        auto w = std::make_unique<Wire>(src->GetOutPinRows(srcPin - 1),
                                        src->GetOutPinCols(srcPin - 1), true, true, false);
        w->SetName(name.empty() ? Numbered("Wire", n) : name);
        w->WireNumber = n;
        w->Source = src;
        w->Dest = dst;
        w->SourcePin = srcPin;
        w->DestPin = dstPin;
        w->SourceInstance = src->InstanceNumber;
        w->DestInstance = dst->InstanceNumber;
        Wire* wire = Nets->AdoptWire(std::move(w));
        src->AddOutWire(srcPin);
        src->SetOutWire(srcPin - 1, wire, src->GetOutWireCount(srcPin - 1));
        src->SetOutPinUsed(srcPin - 1, true);
        dst->SetInWire(dstPin - 1, wire);
        dst->SetInPinUsed(dstPin - 1, true);
        return wire;
    }

private:
    static std::string Numbered(const char* prefix, int n) {
        char text[32];
        std::snprintf(text, sizeof text, "%s%d", prefix, n);
        return text;
    }

    int m_instances = 0;
    int m_wires = 0;
};

} // namespace tnw::test
