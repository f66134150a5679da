#pragma once

#include "components/kit/SetupFile.h"
#include "components/kit/TypedKind.h"
#include "model/Component.h"
#include "model/MatrixKinds.h"
#include "model/WireBinding.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace tnw {

// The setup fields that the kinds bound to a wire by name share: the position of the name in
// the connection dialog's list, and the name.
SetupFields NamedWireFields(std::int32_t& index, std::string& name);

// The setup file of those fields: written with `writeMessage` for a file that cannot be
// written, read with "Cannot open LastValue setup file for read"; 1 when done, else 0.
int WriteNamedWireSetup(const std::string& fileName, std::int32_t& index, std::string& name,
                        const char* writeMessage);
int ReadNamedWireSetup(const std::string& fileName, std::int32_t& index, std::string& name);

// Type "LastValue": carries a value from one run of a loop body to the next. On the first run
// it passes its input through; afterwards it outputs what the loop runner handed it, the value
// its named wire held at the end of the run before.
class LastValueComp : public TypedKind<LastValueComp>, public WireBindingKind {
public:
    LastValueComp(const std::string& instanceName, int rows, int cols);

    // On the first run it takes its input's value, afterwards it keeps what it holds; without
    // an input it gives what it holds.
    template <typename M> M Compute(int outPin, const InWires& in);
    template <typename M> M Unwired() { return Held<M>(); }
    // The only output takes the input's size.
    bool Propagate(int outPin, const InWires& in);

    // The held value of that type; the only output takes its size whatever pin is named.
    bool SetValueRealDouble(RealDouble value, int rows, int cols, int pin) override;
    bool SetValueRealLong(RealLong value, int rows, int cols, int pin) override;
    bool SetValueComplexDouble(ComplexDouble value, int rows, int cols, int pin) override;
    bool SetValueComplexLong(ComplexLong value, int rows, int cols, int pin) override;

    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;

    const std::string& GetNetName() const { return NetName; }
    void SetNamedWire(Wire* wire) { m_namedWire = wire; }
    Wire* GetNamedWire() const { return m_namedWire; }
    void SetFirstPass(bool value) { m_firstPass = value; }
    bool GetFirstPass() const { return m_firstPass; }
    // The named wire is kept when no wire bears the name; the sheet clears it when it goes.
    Wire* GetBoundWire() const override { return m_namedWire; }
    void SetBoundWire(Wire* wire) override { m_namedWire = wire; }

    int ValueRows = 0;
    int ValueCols = 0;
    std::int32_t ListIndex = 0;
    std::string NetName;

private:
    template <typename M> M& Held() { return m_held.Get<M>(); }
    template <typename M> bool Hold(M value, int rows, int cols);

    PerTypeOf<std::type_identity_t> m_held;
    // Outside a loop it passes its input through.
    bool m_firstPass = true;
    Wire* m_namedWire = nullptr;
};

} // namespace tnw
