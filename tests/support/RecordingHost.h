/*
 * Takes the place of the simulator's windows in tests. A RecordingHost installs itself as the
 * current simulator host when constructed and puts the earlier host back when destroyed. In
 * between, code that asks the host for its view flags gets what the test set, and the cursor,
 * results, plot and view calls each append one line of text to a shared list. The netlists and
 * simulators handed over are kept beside that list, so a test can check which object arrived as
 * well as when.
 */
#pragma once
// A simulator host for tests: View items set by the test, every call recorded in order.

#include "model/NetList.h"
#include "model/SimulatorHost.h"

#include <memory>
#include <string>
#include <vector>

namespace tnw::test {

class FakeSheet : public HostSheet {
public:
    // The netlist must not be null, because both counts dereference it. They are read at each
    // call, so components or wires added later are included.
    explicit FakeSheet(std::shared_ptr<NetList> nets) : nets_(std::move(nets)) {}
    std::shared_ptr<NetList> GetNetList() override { return nets_; }
    int WireCount() const override { return nets_->Wires.Count(); }
    int InstanceCount() const override { return nets_->Components.Count(); }
    void RedrawWires() override { ++redraws; }
    int redraws = 0;

private:
    std::shared_ptr<NetList> nets_;
};

class RecordingHost : public SimulatorHost {
public:
    // SetSimulatorHost hands back the host it replaces. Nested hosts must therefore end in reverse
    // order of creation, or a destroyed one could be reinstated.
    RecordingHost() { previous_ = SetSimulatorHost(this); }
    ~RecordingHost() override { SetSimulatorHost(previous_); }

    bool message = false, netList = false, results = false, plot = false, subdesignResults = false;
    // "cursor busy", "cursor arrow", "results netlist", "results type 1 1 0", ...
    std::vector<std::string> calls;
    // Shared ownership keeps these objects alive after the run, until they are replaced or the
    // host ends.
    std::shared_ptr<NetList> resultsNetList, plotNetList;
    std::shared_ptr<Simulator> resultsSimulator, plotSimulator, current;
    // The netlist the netlist view was last told to list.
    const NetList* listedNetList = nullptr;

    bool MessageChecked() const override { return message; }
    bool NetListChecked() const override { return netList; }
    bool ResultsChecked() const override { return results; }
    bool PlotChecked() const override { return plot; }
    bool SubdesignResultsChecked() const override { return subdesignResults; }
    void SetBusyCursor(bool busy) override {
        calls.push_back(busy ? "cursor busy" : "cursor arrow");
    }
    void ResultsSetNetList(const std::shared_ptr<NetList>& n) override {
        resultsNetList = n;
        calls.push_back("results netlist");
    }
    void ResultsSetType(bool r, bool d, bool l) override {
        calls.push_back("results type " + Flags({r, d, l}));
    }
    void ResultsSetSimulator(std::shared_ptr<Simulator> s) override {
        resultsSimulator = std::move(s);
        calls.push_back("results simulator");
    }
    void PlotSetNetList(const std::shared_ptr<NetList>& n) override {
        plotNetList = n;
        calls.push_back("plot netlist");
    }
    void PlotSetPlotType(bool r, bool d, bool l, bool c, bool rows) override {
        // Flags follow parameter order: true, true, false, false, true gives "plot type 1 1 0 0
        // 1".
        calls.push_back("plot type " + Flags({r, d, l, c, rows}));
    }
    void PlotSetSimulator(std::shared_ptr<Simulator> s) override {
        plotSimulator = std::move(s);
        calls.push_back("plot simulator");
    }
    // Leaves no entry in calls; GetSimulator returns null until this has been given a simulator.
    void SetCurrentSimulator(std::shared_ptr<Simulator> s) override { current = std::move(s); }
    std::shared_ptr<Simulator> GetSimulator() const override { return current; }
    // "netlist view 1", "run log 1 255 0 0", "results view 1 CAPTION", "plot view 0 CAPTION".
    void ShowNetListView(bool visible, const std::shared_ptr<NetList>& nets) override {
        // Stored even when visible is false, and without ownership, so it may outlive the netlist:
        // compare it, don't dereference it.
        listedNetList = nets.get();
        calls.push_back("netlist view " + Flags({visible}));
    }
    void ShowRunLog(bool visible, Rgb c) override {
        calls.push_back("run log " + Flags({visible}) + " " + std::to_string(c.Red) + " " +
                        std::to_string(c.Green) + " " + std::to_string(c.Blue));
    }
    void ShowResultsView(bool visible, const std::string& caption) override {
        calls.push_back("results view " + Flags({visible}) + " " + caption);
    }
    void ShowPlotView(bool visible, const std::string& caption) override {
        calls.push_back("plot view " + Flags({visible}) + " " + caption);
    }

private:
    // The text is empty only before the first flag, so later flags get a leading space: {true,
    // false} gives "1 0".
    static std::string Flags(std::initializer_list<bool> flags) {
        std::string s;
        for (bool f : flags)
            s += s.empty() ? (f ? "1" : "0") : (f ? " 1" : " 0");
        return s;
    }
    SimulatorHost* previous_ = nullptr;
};

} // namespace tnw::test
