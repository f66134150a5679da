#include "model/Simulator.h"

#include "core/Report.h"
#include "model/Component.h"
#include "model/MatrixKinds.h"
#include "model/NetList.h"
#include "model/RunStep.h"
#include "model/SimOptions.h"
#include "model/SimulatorHost.h"
#include "model/Wire.h"
#include "model/WireBinding.h"
#include "model/WireEnds.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <memory>
#include <vector>

namespace tnw {

namespace {

SimulatorHost g_nullHost;
SimulatorHost* g_host = &g_nullHost;

constexpr int kEnd = -1;

// Counts of pending components over their positions at the start of the pass.
class PendingCounts {
public:
    // Every position 0..n-1 pending, in the storage of the counts before.
    void Reset(int n) {
        m_tree.assign(static_cast<std::size_t>(n) + 1, 0);
        m_size = n;
        for (int i = 1; i <= n; ++i) {
            m_tree[i] += 1;
            const int parent = i + (i & -i);
            if (parent <= n) m_tree[parent] += m_tree[i];
        }
    }
    void Remove(int position) {
        for (int i = position + 1; i <= m_size; i += i & -i)
            --m_tree[i];
    }
    // Pending positions below `position` (kEnd counts them all).
    int Before(int position) const {
        int sum = 0;
        for (int i = position == kEnd ? m_size : position; i > 0; i -= i & -i)
            sum += m_tree[i];
        return sum;
    }

private:
    std::vector<int> m_tree;
    int m_size = 0;
};

// Positions as bits, each level holding one bit per word of the level below that has any bit
// set, so the next position at or after any other is found in a few word reads however many
// lie between.
class PositionSet {
public:
    // Empty, for positions 0..n-1, in the storage of the set before.
    void Reset(int n) {
        std::size_t size = static_cast<std::size_t>(std::max(n, 1));
        std::size_t levels = 0;
        do {
            size = (size + 63) / 64;
            if (levels == m_levels.size()) m_levels.emplace_back();
            m_levels[levels++].assign(size, 0);
        } while (size > 1);
        m_levels.resize(levels);
    }
    void Insert(int position) {
        auto p = static_cast<std::size_t>(position);
        for (auto& level : m_levels) {
            std::uint64_t& word = level[p / 64];
            const bool wasEmpty = word == 0;
            word |= std::uint64_t{1} << (p % 64);
            if (!wasEmpty) return;
            p /= 64;
        }
    }
    void Erase(int position) {
        auto p = static_cast<std::size_t>(position);
        for (auto& level : m_levels) {
            std::uint64_t& word = level[p / 64];
            word &= ~(std::uint64_t{1} << (p % 64));
            if (word != 0) return;
            p /= 64;
        }
    }
    // The smallest position in the set at or after `from`, or kEnd.
    int NextAtOrAfter(int from) const {
        auto p = static_cast<std::size_t>(std::max(from, 0));
        std::size_t level = 0;
        for (;; ++level) {
            if (level == m_levels.size()) return kEnd;
            const std::vector<std::uint64_t>& words = m_levels[level];
            const std::size_t w = p / 64;
            if (w >= words.size()) return kEnd;
            const std::uint64_t bits = words[w] & (~std::uint64_t{0} << (p % 64));
            if (bits) {
                p = w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                break;
            }
            // Nothing left in this word: on to the next word, a bit of the level above.
            p = w + 1;
        }
        while (level-- > 0)
            p = p * 64 + static_cast<std::size_t>(std::countr_zero(m_levels[level][p]));
        return static_cast<int>(p);
    }

private:
    std::vector<std::vector<std::uint64_t>> m_levels;
};

int InputCount(const Component& c) {
    return std::clamp(std::min<int>(c.NumInputs, static_cast<int>(c.InPins.size())), 0, 5);
}

int OutputCount(const Component& c) {
    return std::clamp(std::min<int>(c.NumOutputs, static_cast<int>(c.OutPins.size())), 0, 10);
}

} // namespace

SimulatorHost* SetSimulatorHost(SimulatorHost* host) {
    SimulatorHost* previous = g_host;
    g_host = host ? host : &g_nullHost;
    return previous;
}

SimulatorHost& CurrentSimulatorHost() {
    return *g_host;
}

RunStepKind* RunStepOf(Component& c) {
    if (!c.m_runStepAsked) {
        c.m_runStep = dynamic_cast<RunStepKind*>(&c);
        c.m_runStepAsked = true;
    }
    return c.m_runStep;
}

// The pending components of a netlist in order and the wires ending at each: made when the
// netlist or its pending list changes, and shared by the passes that follow it (the relaxation's
// nested passes and the next runs), since it depends on nothing a pass changes.
struct Simulator::SweepLayout {
    std::uint64_t stamp = 0;
    std::vector<Component*> order;
    std::vector<RunStepKind*> step;
    std::vector<int> sameComponent; // next position holding the same component, or kEnd
    std::vector<int> incomingStart; // wires ending at position p: incoming[start[p]..start[p+1])
    std::vector<Wire*> incoming;
    // Working storage of Order, kept so that ordering again allocates nothing.
    std::vector<std::pair<Wire*, int>> ends; // wires with their destination's first position
    std::vector<int> fill;
    const NetList* builtNets = nullptr;
    std::uint64_t builtWires = 0;
    std::uint64_t builtComponents = 0;

    using Node = DoubleLinkedList<Component>::Node;

    // Orders the pending list of sim, putting its nodes in `nodes` by position.
    void Order(const DoubleLinkedList<Component>& pending, const NetList& nets,
               std::vector<Node*>& nodes) {
        stamp = ++s_stamps;
        const auto count = static_cast<std::size_t>(pending.Count());
        order.clear();
        nodes.clear();
        step.clear();
        sameComponent.clear();
        order.reserve(count);
        nodes.reserve(count);
        step.reserve(count);
        sameComponent.reserve(count);
        for (auto* n = pending.Head; n; n = n->Next) {
            const int pos = static_cast<int>(order.size());
            Component* c = n->Item;
            order.push_back(c);
            nodes.push_back(n);
            step.push_back(RunStepOf(*c));
            sameComponent.push_back(kEnd);
            if (c->m_passStamp == stamp) {
                int last = c->m_passPosition;
                while (sameComponent[last] != kEnd)
                    last = sameComponent[last];
                sameComponent[last] = pos;
            } else {
                c->m_passStamp = stamp;
                c->m_passPosition = pos;
            }
        }
        const int n = static_cast<int>(order.size());
        incomingStart.assign(n + 1, 0);
        // The wires with the position of their destination, in list order.
        ends.clear();
        ends.reserve(static_cast<std::size_t>(nets.Wires.Count()));
        for (Wire* w : nets.Wires) {
            const int first = PositionOf(w->Dest);
            if (first == kEnd) continue;
            ends.emplace_back(w, first);
            for (int pos = first; pos != kEnd; pos = sameComponent[pos])
                ++incomingStart[pos + 1];
        }
        for (int pos = 0; pos < n; ++pos)
            incomingStart[pos + 1] += incomingStart[pos];
        incoming.resize(incomingStart[n]);
        fill.assign(incomingStart.begin(), incomingStart.end() - 1);
        for (const auto& [w, first] : ends)
            for (int pos = first; pos != kEnd; pos = sameComponent[pos])
                incoming[fill[pos]++] = w;

        builtNets = &nets;
        builtWires = nets.Wires.Version();
        builtComponents = nets.Components.Version();
    }

    // True when the netlist and the pending list are those of the last ordering, each
    // component still stamped at its position: the order and the wires ending at each position
    // stand. Puts the list's nodes (taken again by every refill) in `nodes` as it goes.
    bool Matches(const DoubleLinkedList<Component>& pending, const NetList& nets,
                 std::vector<Node*>& nodes) const {
        if (builtNets != &nets || builtWires != nets.Wires.Version() ||
            builtComponents != nets.Components.Version() ||
            order.size() != static_cast<std::size_t>(pending.Count()))
            return false;
        nodes.resize(order.size());
        int pos = 0;
        for (auto* n = pending.Head; n; n = n->Next, ++pos) {
            const Component* c = n->Item;
            if (c != order[pos] || c->m_passStamp != stamp || c->m_passPosition != pos ||
                sameComponent[pos] != kEnd)
                return false;
            nodes[pos] = n;
        }
        return true;
    }

    int PositionOf(const Component* c) const {
        return c && c->m_passStamp == stamp ? c->m_passPosition : kEnd;
    }

    static inline std::uint64_t s_stamps = 0;
};

// What a sweep needs to step over components that are not ready without trying each: which
// pending components are ready, and how many pending ones lie between two positions.
// Readiness still comes from each wire's Dest and DestPin: a pin counts once a listed wire
// ending at it has become known.
// Everything lives in arrays made once per pass: no object per component.
struct Simulator::SweepIndex {
    // Its own layout, or that of the pass it runs inside when the two netlists and pending
    // lists are the same.
    SweepLayout own;
    const SweepLayout* layout = &own;
    std::vector<SweepLayout::Node*> nodes;
    std::vector<std::uint8_t> needed;    // one bit per input pin
    std::vector<std::uint8_t> satisfied; // pins with a known wire
    std::vector<std::uint8_t> pending;
    std::vector<std::pair<const Wire*, int>> watchers; // positions by the wire they await
    PositionSet ready;
    PositionSet pendingSet; // the positions of pending, to find the next one
    PendingCounts counts;   // and their counts, to step over many at once

    // Built again for every pass in the storage of the pass before, so that a pass over a
    // netlist of the same size (the next run of a loop body) allocates nothing.
    void Build(Simulator& sim, const NetList& nets, const SweepIndex* outer) {
        const int pendingCount = sim.Pending.Count();
        ready.Reset(pendingCount);
        pendingSet.Reset(pendingCount);
        counts.Reset(pendingCount);
        watchers.clear();
        if (own.Matches(sim.Pending, nets, nodes)) {
            layout = &own;
        } else if (outer && outer->layout->Matches(sim.Pending, nets, nodes)) {
            layout = outer->layout;
        } else {
            own.Order(sim.Pending, nets, nodes);
            layout = &own;
        }
        const SweepLayout& l = *layout;
        const int n = static_cast<int>(l.order.size());
        needed.assign(n, 0);
        satisfied.assign(n, 0);
        pending.assign(n, 1);
        for (int pos = 0; pos < n; ++pos)
            pendingSet.Insert(pos);
        for (int pos = 0; pos < n; ++pos) {
            Component& c = *l.order[pos];
            const int inputs = InputCount(c);
            needed[pos] = static_cast<std::uint8_t>((1u << inputs) - 1u);
            for (int i = 0; i < inputs; ++i)
                if (c.InputReady[i]) satisfied[pos] |= static_cast<std::uint8_t>(1u << i);
            for (int i = l.incomingStart[pos]; i < l.incomingStart[pos + 1]; ++i)
                if (l.incoming[i]->Known) Satisfy(pos, l.incoming[i]->DestPin - 1);
            if (inputs == 0 && l.step[pos] && l.step[pos]->AwaitsWire()) {
                const Wire* bound = l.step[pos]->AwaitedWire();
                if (bound && bound->Known)
                    ready.Insert(pos);
                else if (bound)
                    watchers.emplace_back(bound, pos);
            } else if ((satisfied[pos] & needed[pos]) == needed[pos]) {
                ready.Insert(pos);
            }
        }
        std::sort(watchers.begin(), watchers.end());
    }

    void Satisfy(int pos, int pin) {
        if (pin < 0 || pin >= 5) return;
        satisfied[pos] |= static_cast<std::uint8_t>(1u << pin);
    }

    void BecameKnown(const Wire* w) {
        const SweepLayout& l = *layout;
        for (int pos = l.PositionOf(w->Dest); pos != kEnd; pos = l.sameComponent[pos]) {
            if (!pending[pos] || needed[pos] == 0) continue;
            Satisfy(pos, w->DestPin - 1);
            if ((satisfied[pos] & needed[pos]) == needed[pos]) ready.Insert(pos);
        }
        if (watchers.empty()) return;
        auto it = std::lower_bound(watchers.begin(), watchers.end(), std::pair{w, 0});
        for (; it != watchers.end() && it->first == w; ++it)
            if (pending[it->second]) ready.Insert(it->second);
    }

    void Done(int pos) {
        pending[pos] = 0;
        ready.Erase(pos);
        pendingSet.Erase(pos);
        counts.Remove(pos);
    }

    int NextReady(int from) const { return ready.NextAtOrAfter(from); }
    // Pending positions in [from, to), to being kEnd for the end of the list.
    int PendingBetween(int from, int to) const {
        return to == from ? 0 : counts.Before(to) - counts.Before(from);
    }
    int NextPending(int after) const { return pendingSet.NextAtOrAfter(after + 1); }
    int FirstPending() const { return pendingSet.NextAtOrAfter(0); }
};

// The indexes of the passes in progress, one per depth (the relaxation runs a pass inside a
// pass); kept by the netlist between runs.
struct SweepStore {
    std::vector<std::unique_ptr<Simulator::SweepIndex>> byDepth;
};

SweepCache::SweepCache() = default;
SweepCache::~SweepCache() = default;

std::unique_ptr<SweepStore> SweepCache::Take() {
    return std::move(m_store);
}

void SweepCache::Keep(std::unique_ptr<SweepStore> store) {
    if (!m_store) m_store = std::move(store);
}

Simulator::Simulator() = default;

Simulator::~Simulator() {
    LeaveRun();
}

void Simulator::Renew() {
    LeaveRun();
    Pending.Reset();
    // Made again in place: one pass over the state, not a new one copied over it.
    std::destroy_at(&m_run);
    std::construct_at(&m_run);
}

// ---- The run and its abort flag

void Simulator::JoinRun() {
    if (m_inRun) return;
    if (!RunState::InRun()) m_run.Aborted = false;
    RunState::BeginRun();
    m_errorsAtJoin = RunState::ContinuedErrors();
    m_inRun = true;
}

void Simulator::LeaveRun() {
    if (!m_inRun) return;
    if (RunState::Aborted()) m_run.Aborted = true;
    m_run.ContinuedErrors = RunState::ContinuedErrors() - m_errorsAtJoin;
    RunState::EndRun();
    m_inRun = false;
}

bool Simulator::IsAborted() const {
    return m_run.Aborted || (m_inRun && RunState::Aborted());
}

void Simulator::SetAborted(bool value) {
    m_run.Aborted = value;
    if (value && m_inRun) RunState::Abort();
}

// ---- Pre-simulation pass

namespace {
std::uint64_t g_listStamps = 0;
} // namespace

void Simulator::ListWires(bool clearKnown) {
    m_run.ListStamp = ++g_listStamps;
    m_run.ListedNets = m_run.Nets.get();
    if (!m_run.Nets) return;
    m_run.ListedVersion = m_run.Nets->Wires.Version();
    for (Wire* w : m_run.Nets->Wires) {
        w->m_listStamp = m_run.ListStamp;
        if (clearKnown) w->Known = false;
    }
}

bool Simulator::StillListed() const {
    // No other listing since ours (which would have stamped over it) and the same wires.
    return m_run.ListStamp == g_listStamps && m_run.Nets && m_run.ListedNets == m_run.Nets.get() &&
           m_run.ListedVersion == m_run.Nets->Wires.Version();
}

bool Simulator::IsListed(const Wire* w) const {
    return w && w->m_listStamp == m_run.ListStamp;
}

bool Simulator::PreSimulate(std::shared_ptr<NetList> nets, double, double, int passes) {
    JoinRun();
    // A number that does not convert (in a file that a source reads) abandons the run: it
    // leaves the run state as a failed pass would.
    struct LeaveOnThrow {
        Simulator& sim;
        int exceptions = std::uncaught_exceptions();
        ~LeaveOnThrow() {
            if (std::uncaught_exceptions() > exceptions) sim.LeaveRun();
        }
    } leaveOnThrow{*this};
    auto fail = [this](const char* message) {
        ReportError(message);
        LeaveRun();
        return false;
    };
    m_run.Nets = std::move(nets);
    m_run.EndsOffPins = m_run.WiresToDraw = false;
    m_run.PassCount = 0;
    m_run.PendingCount = 0;
    m_run.RelativeAccuracy = SimulationOptions().GetRelativeAccuracy();
    m_run.AbsoluteAccuracy = SimulationOptions().GetAbsoluteAccuracy();
    m_run.Passes = passes;
    Pending.Reset();
    m_run.Sweep = nullptr;
    if (!m_run.Nets) return fail("Cannot simulate. No components in netlist");
    NetList& n = *m_run.Nets;
    n.HasInputs = n.HasSources = n.HasFeedback = false;
    m_run.AfterPass.clear();
    if (n.Components.IsEmpty()) return fail("Cannot simulate. No components in netlist");

    if (n.Wires.IsEmpty()) {
        for (Component* c : n.Components) {
            Pending.Append(c);
            c->InputReady.fill(false);
        }
        m_run.PendingCount = Pending.Count();
        return fail("Cannot simulate. No wires in netlist");
    }
    m_run.WireCount = n.Wires.Count();
    ListWires(true);

    // Listing a component, clearing its inputs and preparing it in one walk touches each
    // component once: nothing prepared or solved here reads another's place in the list or
    // its readiness.
    for (Component* listed : n.Components) {
        Component& c = *listed;
        Pending.Append(&c);
        ++m_run.PendingCount;
        auto* const node = Pending.Tail;
        c.InputReady.fill(false);
        ClearInputs();
        RunStepKind* step = RunStepOf(c);
        if (c.IsSource) n.HasSources = true;
        if (c.IsInput) n.HasInputs = true;
        if (c.IsFeedback) n.HasFeedback = true;
        if (step) step->PrepareRun(*this);
        if (c.IsSource || c.IsInput || c.IsFeedback) {
            m_run.Current = &c;
            Solve(1);
            NoteWireEnds(c);
            if (!c.IsFeedback) {
                Pending.Remove(node);
                --m_run.PendingCount;
            }
        }
    }
    ClearInputs();
    m_run.Current = nullptr;
    if (!n.HasSources && !n.HasInputs) return fail("Cannot simulate. No inputs or constants");
    return true;
}

// ---- Simulation pass

Simulator::Outcome Simulator::TryCurrent(SweepIndex& index, int position) {
    const SweepLayout& layout = *index.layout;
    Component& c = *layout.order[position];
    m_run.Current = &c;
    ClearInputs();
    for (int i = layout.incomingStart[position]; i < layout.incomingStart[position + 1]; ++i) {
        Wire* w = layout.incoming[i];
        const int pin = w->DestPin - 1;
        if (!w->Known || pin < 0 || pin >= 5) continue;
        c.InputReady[pin] = true;
        m_run.Inputs[pin] = w;
    }
    RunStepKind* step = layout.step[position];
    if (!IsReady(c, step)) return Outcome::NotReady;
    if (step && !step->RunStep(*this)) return Outcome::Failed;

    const bool sized = InputCount(c) > 0 || (step && step->AwaitsWire());
    for (int p = 1, outputs = OutputCount(c); p <= outputs; ++p) {
        SetInputSizes();
        if (sized)
            c.PropagateSize(p, m_run.Inputs[0], m_run.Inputs[1], m_run.Inputs[2], m_run.Inputs[3],
                            m_run.Inputs[4]);
        Solve(p);
    }
    NoteWireEnds(c);
    Pending.Remove(index.nodes[position]);
    --m_run.PendingCount;
    index.Done(position);
    return Outcome::Evaluated;
}

void Simulator::NoteWireEnds(const Component& c) {
    // A complete run solves every instance, the last time after every change the run makes to
    // its wires' looks: what is noted then holds for the whole netlist at the end.
    if (m_run.EndsOffPins) return;
    ForEachWireEnd(c, [this](const Wire& w, bool sourceEnd, int x, int y) {
        if (!EndAt(w, sourceEnd, x, y)) m_run.EndsOffPins = true;
        if (!m_run.WiresToDraw && !LaidOutInPlace(w)) m_run.WiresToDraw = true;
    });
}

bool Simulator::IsReady(Component& c, const RunStepKind* step) const {
    const int inputs = InputCount(c);
    if (inputs == 0) {
        if (!step || !step->AwaitsWire()) return true;
        const Wire* awaited = step->AwaitedWire();
        return awaited && awaited->Known;
    }
    for (int i = 0; i < inputs; ++i)
        if (!c.InputReady[i]) return false;
    return true;
}

bool Simulator::Simulate() {
    ++m_run.SimulateDepth;
    JoinRun();
    struct Leave {
        Simulator& sim;
        ~Leave() {
            if (--sim.m_run.SimulateDepth != 0) return;
            sim.LeaveRun();
            if (sim.m_sweeps && sim.m_run.Nets)
                sim.m_run.Nets->KeptSweeps.Keep(std::move(sim.m_sweeps));
            sim.m_sweeps.reset();
        }
    } leave{*this};
    SimulatorHost& host = CurrentSimulatorHost();

    if (Pending.IsEmpty() || !m_run.Nets) {
        host.SetBusyCursor(false);
        ReportError("No components in Net list");
        return false;
    }
    m_run.Current = Pending.Head->Item;
    host.SetBusyCursor(true);

    if (!StillListed()) ListWires();
    // The indexes that the last run of this netlist built, taken for this run and handed back
    // at its end; a second simulator running the same netlist meanwhile builds its own.
    if (!m_sweeps) {
        m_sweeps = m_run.Nets->KeptSweeps.Take();
        if (!m_sweeps) m_sweeps = std::make_unique<SweepStore>();
    }
    const auto depth = static_cast<std::size_t>(m_run.SimulateDepth);
    auto& indexes = m_sweeps->byDepth;
    if (indexes.size() < depth) indexes.resize(depth);
    if (!indexes[depth - 1]) indexes[depth - 1] = std::make_unique<SweepIndex>();
    SweepIndex& index = *indexes[depth - 1];
    index.Build(*this, *m_run.Nets, m_run.Sweep);
    SweepIndex* outer = m_run.Sweep;
    m_run.Sweep = &index;
    struct Restore {
        SweepIndex*& slot;
        SweepIndex* value;
        ~Restore() { slot = value; }
    } restore{m_run.Sweep, outer};

    int position = index.FirstPending();
    while (m_run.PendingCount != 0 && position != kEnd) {
        RunState::Progress("Simulation pass", m_run.PassCount + 1);
        if (IsAborted()) return false;
        const int reference = m_run.PendingCount;
        // A sweep takes at most as many steps as there are components pending, and a run of
        // components that are not ready is stepped over at once, each counting as a step.
        for (int step = 0; step < m_run.PendingCount && position != kEnd;) {
            const int target = index.NextReady(position);
            const int skipped = index.PendingBetween(position, target);
            if (skipped >= m_run.PendingCount - step) break;
            step += skipped;
            position = target;
            if (position == kEnd) break;
            const Outcome outcome = TryCurrent(index, position);
            if (outcome == Outcome::Failed) return false;
            position = index.NextPending(position);
            ++step;
        }
        if (m_run.PendingCount == reference && ++m_run.StallCount > kMaxStalls) {
            ReportError("Simulation cannot converge");
            return false;
        }
        if (m_run.PendingCount != 0) {
            position = index.FirstPending();
            m_run.Current = position == kEnd ? nullptr : index.layout->order[position];
        }
    }
    m_run.Current = nullptr;
    ++m_run.PassCount;
    if (IsAborted()) return false;
    if (m_run.PendingCount == 0 && m_run.PassCount <= kMaxPasses) {
        // A step that ran the pass again had every step follow that pass: the rest are done.
        // By index, as a step may run passes of its own.
        if (m_run.Nets->HasFeedback)
            for (std::size_t i = 0; i < m_run.AfterPass.size() && !IsAborted(); ++i)
                if (!m_run.AfterPass[i]->AfterPass(*this)) break;
        // Cancel during the relaxation ends the run here, like anywhere else.
        if (IsAborted()) return false;
        host.ResultsSetNetList(m_run.Nets);
        host.ResultsSetType(true, true, false);
        host.PlotSetNetList(m_run.Nets);
        host.PlotSetPlotType(true, true, false, true, false);
        return true;
    }
    host.SetBusyCursor(false);
    ReportError("Pass count exceeded");
    return false;
}

// ---- Solving one output pin

bool Simulator::Solve(int p) {
    if (!m_run.Current) return true;
    Component& c = *m_run.Current;
    if (CurrentSimulatorHost().MessageChecked()) LogLine(SolvingLine(c));
    c.SetDataType(m_run.Inputs[0]);
    CollectFanout(p);
    TypeFanout(p);
    SizeFanout(p);
    // Every type the flags select, the long ones first: flags that select two types leave the
    // double value on the wires.
    ForTypes<RealLong, ComplexLong, RealDouble, ComplexDouble>([&](auto tag) {
        using M = typename decltype(tag)::Type;
        if (FlagsSelect<M>(c)) SolveTyped<M>(p);
    });
    return true;
}

const std::string& Simulator::SolvingLine(Component& c) {
    std::string& line = c.m_solvingLine;
    const std::size_t at = c.m_solvingModelAt;
    if (line.empty() || c.m_solvingNumber != c.InstanceNumber ||
        line.size() - at != c.ModelName.size() ||
        line.compare(at, std::string::npos, c.ModelName)) {
        line = "Solving: Instance " + std::to_string(c.InstanceNumber) + " Model: ";
        c.m_solvingModelAt = line.size();
        c.m_solvingNumber = c.InstanceNumber;
        line += c.ModelName;
    }
    return line;
}

void Simulator::CollectFanout(int p) {
    m_run.FanoutCount = 0;
    if (!m_run.Current || p < 1 || p > 10 || !m_run.Current->HasOutPin(p - 1)) return;
    const Component::OutPin& pin = m_run.Current->OutPins[p - 1];
    m_run.FanoutCount = std::clamp(pin.WireCount, 0, 10);
    auto& slots = m_run.Fanout[p - 1];
    slots.fill(nullptr);
    // Only wires of the netlist that leave this component count.
    for (int j = 0; j < m_run.FanoutCount; ++j) {
        Wire* w = pin.Wires[j];
        if (w && w->Source == m_run.Current && IsListed(w)) slots[j] = w;
    }
}

void Simulator::CollectFanout(Component& c, int p) {
    Component* const current = m_run.Current;
    m_run.Current = &c;
    CollectFanout(p);
    m_run.Current = current;
}

void Simulator::TypeFanout(int p) {
    if (p < 1 || p > 10) return;
    for (int j = 0; j < m_run.FanoutCount; ++j) {
        if (Wire* w = m_run.Fanout[p - 1][j]) {
            w->IsReal = m_run.Current->IsReal;
            w->IsLong = m_run.Current->IsLong;
            w->IsDouble = m_run.Current->IsDouble;
            // Its style follows once SizeFanout has given it its size too.
        }
    }
}

void Simulator::SizeFanout(int p) {
    if (p < 1 || p > 10) return;
    // When the component's flags select a type, the solve that follows replaces each wire's
    // value whole, so zeroing it first is wasted, unless the component reads the wire itself.
    const bool solved = m_run.Current->IsDouble || m_run.Current->IsLong;
    for (int j = 0; j < m_run.FanoutCount; ++j) {
        if (Wire* w = m_run.Fanout[p - 1][j]) {
            w->Rows = m_run.Current->GetOutPinRows(p - 1);
            w->Cols = m_run.Current->GetOutPinCols(p - 1);
            if (solved &&
                std::find(m_run.Inputs.begin(), m_run.Inputs.end(), w) == m_run.Inputs.end())
                w->SizeValueForReplacement();
            else
                w->AllocateValue();
            w->SetStyleFromType();
        }
    }
}

void Simulator::SetInputSizes() {
    if (!m_run.Current) return;
    for (int i = 0, n = InputCount(*m_run.Current); i < n; ++i) {
        if (Wire* w = m_run.Inputs[i]) {
            m_run.Current->SetInPinRows(i, w->Rows);
            m_run.Current->SetInPinCols(i, w->Cols);
        }
    }
}

template <typename M> M Simulator::EvaluateCurrent(int p) {
    Wire* const* in = m_run.Inputs.data();
    return MatrixTraits<M>::Evaluate(*m_run.Current, p, in[0], in[1], in[2], in[3], in[4], 1);
}

bool Simulator::MayLend(const Wire& w) const {
    if (std::find(m_run.Inputs.begin(), m_run.Inputs.end(), &w) != m_run.Inputs.end()) return false;
    const auto* binding = dynamic_cast<const WireBindingKind*>(m_run.Current);
    return !binding || binding->GetBoundWire() != &w;
}

template <typename M> bool Simulator::SolveTyped(int p) {
    if (p < 1 || p > 10) return true;
    for (int j = 0; j < m_run.FanoutCount; ++j) {
        Wire* w = m_run.Fanout[p - 1][j];
        if (!w) continue;
        w->IsReal = MatrixTraits<M>::Real;
        w->IsDouble = MatrixTraits<M>::Double;
        w->IsLong = !w->IsDouble;
        // A large value is computed into the wire's own storage, lent for it, unless the
        // component reads the wire while it computes.
        detail::StorageLoan<typename M::value_type> loan;
        M& held = w->ValueOf<M>();
        const std::uint32_t rows = held.GetRows();
        const std::uint32_t cols = held.GetColumns();
        const bool lent =
            rows * std::uint64_t{cols} >= kLendElements && MayLend(*w) && held.LendStorage(loan);
        try {
            // The result is copied into a matrix of the wire's size, which the wire then stores.
            M value = SizedCopy(w->Rows, w->Cols, EvaluateCurrent<M>(p));
            if (lent && value.GetRows() == rows && value.GetColumns() == cols &&
                SameMatrixState(held, value)) {
                // What storing it would do to a wire that had kept its storage.
                held.Swap(value);
                w->Rows = static_cast<int>(rows);
                w->Cols = static_cast<int>(cols);
                w->Known = true;
            } else {
                if (lent) w->AllocateValue();
                w->Set<M>(std::move(value));
            }
        } catch (...) {
            // The wire keeps storage of its size, as if nothing had been lent.
            if (lent) w->AllocateValue();
            throw;
        }
        if (m_run.Sweep) m_run.Sweep->BecameKnown(w);
    }
    return true;
}

bool Simulator::SolveRealLong(int p) {
    return SolveTyped<RealMatrix<std::int32_t>>(p);
}
bool Simulator::SolveRealDouble(int p) {
    return SolveTyped<RealMatrix<double>>(p);
}
bool Simulator::SolveComplexLong(int p) {
    return SolveTyped<ComplexMatrix<std::int32_t>>(p);
}
bool Simulator::SolveComplexDouble(int p) {
    return SolveTyped<ComplexMatrix<double>>(p);
}

Wire* Simulator::GetFanout(int p, int j) const {
    if (p < 1 || p > 10 || j < 0 || j >= 10) return nullptr;
    return m_run.Fanout[p - 1][j];
}

void Simulator::RefillPending() {
    Pending.Reset();
    if (!m_run.Nets) {
        m_run.PendingCount = 0;
        return;
    }
    for (Component* c : m_run.Nets->Components) {
        if (c->IsSource || c->IsInput) continue;
        Pending.Append(c);
        c->InputReady.fill(false);
    }
    m_run.PendingCount = Pending.Count();
    for (Wire* w : m_run.Nets->Wires)
        if (w->Source && !w->Source->IsSource && !w->Source->IsInput) w->Known = false;
}

// ---- Wire values by name

template <typename M> M Simulator::GetWire(const std::string& name) {
    Wire* w = m_run.Nets ? m_run.Nets->FindWire(name) : nullptr;
    if (!w) {
        ReportError("Cannot get wire value.No such wire");
        return M(1, 1);
    }
    return w->Get<M>();
}
template ComplexLong Simulator::GetWire<ComplexLong>(const std::string&);
template ComplexDouble Simulator::GetWire<ComplexDouble>(const std::string&);
template RealLong Simulator::GetWire<RealLong>(const std::string&);
template RealDouble Simulator::GetWire<RealDouble>(const std::string&);

ComplexMatrix<std::int32_t> Simulator::GetWireComplexLong(const std::string& name) {
    return GetWire<ComplexLong>(name);
}
ComplexMatrix<double> Simulator::GetWireComplexDouble(const std::string& name) {
    return GetWire<ComplexDouble>(name);
}
RealMatrix<std::int32_t> Simulator::GetWireRealLong(const std::string& name) {
    return GetWire<RealLong>(name);
}
RealMatrix<double> Simulator::GetWireRealDouble(const std::string& name) {
    return GetWire<RealDouble>(name);
}

} // namespace tnw
