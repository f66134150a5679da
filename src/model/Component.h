#pragma once
// The base of every component kind: pins, names, sheet place, data type, role flags, pin maps,
// and the 35 virtual operations through which the simulator, the sheet and the design file
// reach a kind. The operations are declared in their fixed slot order.

#include "matrix/ComplexMatrix.h"
#include "matrix/RealMatrix.h"
#include "model/Drawing.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tnw {

class RunStepKind;
class Wire;

class Component {
public:
    static constexpr int kMaxInputs = 5;
    static constexpr int kMaxOutputs = 10;
    static constexpr int kMaxWiresPerPin = 10;

    struct InPin {
        // What a run and the wire anchoring read of every pin first, together.
        Wire* ConnectedWire = nullptr;
        bool Used = false;
        int Rows = 2;
        int Cols = 2;
        int X = 0;
        int Y = 0;
        std::string Name = "pini";
        double Capacitance = 0.0;
        std::array<double, 3> Params{1.0, 0.0, 3.3};
    };

    struct OutPin {
        // The size, the place and the wires first: a run and the wire anchoring read them of
        // every pin.
        int Rows = 2;
        int Cols = 2;
        int WireCount = 0;
        int X = 0;
        int Y = 0;
        bool Used = false;
        std::array<Wire*, kMaxWiresPerPin> Wires{};
        std::string Name = "pino";
        std::array<double, 6> Params{1.0, 1.0, 0.0, 3.3, 0.0, 0.0};
    };

    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // ---- The virtual operations, in slot order. Pins are 0-based except where named outPin.
    virtual int GetInPinRows(int pin) const;
    virtual bool SetInPinRows(int pin, int rows);
    virtual int GetInPinCols(int pin) const;
    virtual bool SetInPinCols(int pin, int cols);
    virtual int GetOutPinRows(int pin) const;
    virtual bool SetOutPinRows(int pin, int rows);
    virtual int GetOutPinCols(int pin) const;
    virtual bool SetOutPinCols(int pin, int cols);
    virtual double GetPinCapacitance(int pin) const;
    virtual void SetPinCapacitance(int pin, double value);
    // outPin counts from 1; in1..in5 feed input pins 1..5 (null where there is no wire).
    virtual ComplexMatrix<std::int32_t> EvaluateComplexLong(int outPin, Wire* in1, Wire* in2,
                                                            Wire* in3, Wire* in4, Wire* in5,
                                                            int flag);
    virtual ComplexMatrix<double> EvaluateComplexDouble(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                        Wire* in4, Wire* in5, int flag);
    virtual RealMatrix<std::int32_t> EvaluateRealLong(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                      Wire* in4, Wire* in5, int flag);
    virtual RealMatrix<double> EvaluateRealDouble(int outPin, Wire* in1, Wire* in2, Wire* in3,
                                                  Wire* in4, Wire* in5, int flag);
    // The value-holding kinds keep their own copy of the value (callers may move it in).
    virtual bool SetValueRealDouble(RealMatrix<double> value, int rows, int cols, int pin);
    virtual bool SetValueRealLong(RealMatrix<std::int32_t> value, int rows, int cols, int pin);
    virtual bool SetValueComplexDouble(ComplexMatrix<double> value, int rows, int cols, int pin);
    virtual bool SetValueComplexLong(ComplexMatrix<std::int32_t> value, int rows, int cols,
                                     int pin);
    virtual RealMatrix<double> GetValueRealDouble(int pin) const;
    virtual RealMatrix<std::int32_t> GetValueRealLong(int pin) const;
    virtual ComplexMatrix<double> GetValueComplexDouble(int pin) const;
    virtual ComplexMatrix<std::int32_t> GetValueComplexLong(int pin) const;
    virtual bool PropagateSize(int outPin, Wire* in1, Wire* in2, Wire* in3, Wire* in4, Wire* in5);
    // A kind that keeps a size beside a value writes the size of the value its data file gets,
    // so that what Save writes always reads back.
    virtual int WriteSetup(const std::string& fileName);
    // 0 means the file was not read; the caller then tries the ".set" name.
    virtual int ReadSetup(const std::string& fileName);
    virtual int WriteData(const std::string& fileName);
    virtual int ReadData(const std::string& fileName);
    virtual bool MapInputPin(Component* inner, int pin);
    virtual bool MapOutputPin(Component* inner, int pin);
    virtual Component* GetInputMap(int pin) const;
    virtual Component* GetOutputMap(int pin) const;
    virtual Wire* GetExternalInput(int pin) const;
    virtual bool SetExternalInput(Wire* wire, int pin);
    virtual bool SetDataType(Wire* wire);
    virtual bool Dump();

    // ---- Pins and wires. Indices outside the pins are refused, never followed.
    int GetNumInputs() const { return NumInputs; }
    int GetNumOutputs() const { return NumOutputs; }
    bool SetInPinData(const std::string& name, int i, int x, int y, double capacitance, double p0,
                      double p1, double p2);
    bool SetOutPinData(const std::string& name, int i, int x, int y, double p0, double p1,
                       double p2, double p3, double p4, double p5);
    std::string GetInPinName(int i) const;
    std::string GetOutPinName(int i) const;
    bool SetInPinName(int i, const std::string& name);
    bool SetOutPinName(int i, const std::string& name);
    SheetPoint GetInPinPosition(int i) const;
    SheetPoint GetOutPinPosition(int i) const;
    bool SetInPinPosition(int i, int x, int y);
    bool SetOutPinPosition(int i, int x, int y);
    bool SetInPinUsed(int i, bool flag);
    bool SetOutPinUsed(int i, bool flag);
    bool IsInPinUsed(int i) const;
    bool IsOutPinUsed(int i) const;
    bool SetInWire(int i, Wire* wire);
    Wire* GetInWire(int i) const;
    // k is the 1-based wire number on output pin i.
    bool SetOutWire(int i, Wire* wire, int k);
    Wire* GetOutWire(int i, int k) const;
    int GetOutWireCount(int i) const;
    bool SetOutWireCount(int i, int n);
    // p is a 1-based output pin.
    bool AddOutWire(int p);
    bool RemoveOutWire(int p);

    // True when i names one of the component's input (output) pins.
    bool HasInPin(int i) const;
    bool HasOutPin(int i) const;

    // ---- Fields.
    int NumInputs = kMaxInputs;
    int NumOutputs = kMaxOutputs;
    std::vector<InPin> InPins;
    std::vector<OutPin> OutPins;
    std::array<bool, kMaxInputs> InputReady{};
    // Read for every instance by every run: kept beside the pins' counts and lists.
    bool IsSource = false;
    bool IsInput = false;
    bool IsFeedback = false;
    bool IsDouble = true;
    bool IsLong = false;
    bool IsReal = true;
    // Its place on the sheet, read with the pins whenever the wire ends are anchored.
    int X = 0;
    int Y = 0;

private:
    friend class Simulator;
    friend RunStepKind* RunStepOf(Component& c);
    // Where the simulation pass in progress keeps this component; valid for that pass's stamp.
    std::uint64_t m_passStamp = 0;
    int m_passPosition = -1;
    // The run step of its type, asked once.
    RunStepKind* m_runStep = nullptr;
    bool m_runStepAsked = false;
    // Its run-log line while solving, made again only when its number or model changes.
    std::string m_solvingLine;
    int m_solvingNumber = 0;
    std::size_t m_solvingModelAt = 0;

public:
    std::string ModelName = "?";
    std::string ComponentName = "?";
    int InstanceNumber = 0;
    std::string InstanceName = "X?";
    std::string LibraryName = "Basic";
    std::string Description = "This component does nothing";
    std::string DisplayName = "comp";
    int Width = 72;
    int Height = 32;
    // The sheet's controls for this instance: handles that the sheet window owns.
    void* Picture = nullptr;
    void* Label = nullptr;
    void* SelectShape = nullptr;
    bool Selected = false;
    std::string FileName = "nofile";
    std::array<std::string, 3> ExtraFileNames{"nofile", "nofile", "nofile"};
    std::array<Component*, kMaxOutputs> OutMap{};
    std::array<Component*, kMaxInputs> InMap{};
    std::array<Wire*, kMaxInputs> ExternalInputs{};

protected:
    // Gives the component pin arrays of these counts (clamped to the limits), every pin with
    // the base defaults.
    void SetPinCounts(int inputs, int outputs);

    // The layout that the basic kinds share: input pins named in order along the top edge,
    // rows x cols, and `outputs` output pins "Out" at (34, 36) sized like input pin 1 (or
    // rows x cols when there is no input).
    void LayOutStandardPins(const std::vector<std::string>& inputNames, int outputs, int rows,
                            int cols);

    InPin* InPinAt(int i);
    const InPin* InPinAt(int i) const;
    OutPin* OutPinAt(int i);
    const OutPin* OutPinAt(int i) const;
};

} // namespace tnw
