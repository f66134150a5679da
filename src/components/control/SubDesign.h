#pragma once
// What the sub-design containers share: their pins, laid out from a table per pin count, the
// link to the sheet that holds their body, and the container contract: each output reports
// the size and value of the body wire that OutputWire gives for it, read when it is asked
// for, or else (also while a loop's body has not run) its pin's own size and zeros of it.
//
// The link, not the sheet's caption, finds the body: every design numbers its instances from
// X1, so captions repeat across designs.

#include "model/Component.h"
#include "model/MatrixKinds.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tnw {

class NetList;
class SheetModel;
class Simulator;

// The simulators a body runs with, used again from run to run so that a loop's turns make
// none. A simulator taken comes back once nothing holds it any more: at the end of its run, or
// when the result windows it was given let it go (they are given every run of a body when
// Subdesign Results is on, so the next run takes another). It comes back as new, holding
// nothing of its run. The pool lives as long as the container or anything taken from it.
class BodySimulators {
public:
    BodySimulators();
    std::shared_ptr<Simulator> Take();

private:
    struct Kept;
    std::shared_ptr<Kept> m_kept;
};

class SubDesignComp : public Component {
public:
    // Containers show at most this many input and output pins.
    static constexpr int kMaxPins = 5;
    // The x positions of pins 1 to n, for n = 0 to kMaxPins.
    using PinPlaces = std::array<std::vector<int>, kMaxPins + 1>;

    // The body sheet while it is open; null before it is linked and once it is closed.
    std::shared_ptr<SheetModel> Body() const;
    void SetBody(const std::shared_ptr<SheetModel>& body);

    int GetOutPinRows(int pin) const override;
    int GetOutPinCols(int pin) const override;
    ComplexLong EvaluateComplexLong(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                    Wire* in5, int flag) override;
    ComplexDouble EvaluateComplexDouble(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4,
                                        Wire* in5, int flag) override;
    RealLong EvaluateRealLong(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4, Wire* in5,
                              int flag) override;
    RealDouble EvaluateRealDouble(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4, Wire* in5,
                                  int flag) override;
    bool PropagateSize(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4, Wire* in5) override;

protected:
    // Pins by the tables (counts beyond kMaxPins are cut), each rows x cols; inputs unnamed
    // along the top, outputs "Out" at y = 36. Library "Default", real double.
    SubDesignComp(const std::string& instanceName, int rows, int cols, int inputs, int outputs,
                  const PinPlaces& inputX, const PinPlaces& outputX);

    // The body wire that output pin index i reports; none by default.
    virtual Wire* OutputWire(int /*i*/) const { return nullptr; }

    // A loop clears it as its run begins and sets it once its body has run: until then every
    // output holds zeros of its pin's size, as a body's missing Output gives, not what an
    // earlier run left on the body.
    void SetBodyRan(bool ran) { m_bodyRan = ran; }

    // The simulators of the body's last runs, which its next runs use again.
    BodySimulators& BodySimulator() { return m_bodySimulators; }

private:
    Wire* ReportedWire(int i) const { return m_bodyRan ? OutputWire(i) : nullptr; }

    template <typename M> M Read(int outPin) const;

    std::weak_ptr<SheetModel> m_body;
    // The body's components, which the pin maps point at, live while the container does.
    std::shared_ptr<NetList> m_bodyNets;
    bool m_bodyRan = true;
    BodySimulators m_bodySimulators;
};

} // namespace tnw
