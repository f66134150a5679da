#pragma once
// The loop containers: For, While and ForEach. Each runs its body design again and again in
// nested simulators, as its run step.

#include "components/control/User.h"

#include <cstdint>
#include <type_traits>

namespace tnw {

// Type "ForLoop": runs its body once per counter value from StartCount to MaxCount inclusive.
class ForLoopComp : public UserComp {
public:
    ForLoopComp(const std::string& instanceName, int rows, int cols, int inputs, int outputs);

    bool RunStep(Simulator& sim) override;

    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;

    std::int32_t GetStartCount() const { return StartCount; }
    std::int32_t GetMaxCount() const { return MaxCount; }
    std::int32_t GetCountDelta() const { return CountDelta; }
    void SetLoopValue(std::int64_t v) { LoopValue = v; }

    std::int32_t StartCount = 1;
    std::int32_t MaxCount = 1;
    std::int32_t CountDelta = 0;
    std::int64_t LoopValue = 0;
};

// Type "WhileLoop": runs its body while in1 compares with in2 by Condition, the value compared
// coming from the body's first LastValue after each run.
class WhileLoopComp : public UserComp {
public:
    // Body runs at most, so that a condition that never fails still ends.
    static constexpr int kMaxRuns = 100000;

    WhileLoopComp(const std::string& instanceName, int rows, int cols, int inputs, int outputs);

    bool RunStep(Simulator& sim) override;

    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;

    std::int32_t GetCondition() const { return Condition; }

    // 0 "A<B", 1 "A<=B", 2 "A=B", 3 "A>=B", 4 "A>B"; anything else never runs.
    std::int32_t Condition = 0;
};

// Type "ForEach": runs its body once per element of its input; each run's (0, 0) output is
// the result's element at the same place.
class ForEachComp : public SubDesignComp, public RunStepKind {
public:
    ForEachComp(const std::string& instanceName, int rows, int cols, int inputs, int outputs);

    // Pre-simulation: the results take the size of the input wire (none: they stay).
    void PrepareRun(Simulator& sim) override;
    bool RunStep(Simulator& sim) override;

    bool MapInputPin(Component* inner, int pin) override;
    bool MapOutputPin(Component* inner, int pin) override;

    int GetOutPinRows(int pin) const override;
    int GetOutPinCols(int pin) const override;
    ComplexLong EvaluateComplexLong(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*, int) override;
    ComplexDouble EvaluateComplexDouble(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*,
                                        int) override;
    RealLong EvaluateRealLong(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*, int) override;
    RealDouble EvaluateRealDouble(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*, int) override;
    bool PropagateSize(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*) override;

    // An empty file: nothing of a ForEach is kept in it.
    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;

    // New results of every type, rows x cols each.
    void ResizeResults(int rows, int cols);
    void SetCurrentRow(std::int32_t row) { CurrentRow = row; }
    template <typename M> M& Result() { return m_results.Get<M>(); }

    std::int32_t RowStart = 0, RowEnd = 1, RowStep = 1;
    std::int32_t ColStart = 0, ColEnd = 1, ColStep = 1;
    std::int32_t CurrentRow = 0;

private:
    PerTypeOf<std::type_identity_t> m_results;
};

} // namespace tnw
