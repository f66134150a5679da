#pragma once
// What a run tells the windows and asks of them. The main window implements it; until one is
// installed a run talks to a host that shows nothing (every View item unchecked, no sheets).

#include "model/Drawing.h"

#include <memory>
#include <string>

namespace tnw {

class NetList;
class Simulator;

// An open sheet as a run sees it: the body of a sub-design or loop.
class HostSheet {
public:
    virtual ~HostSheet() = default;
    virtual std::shared_ptr<NetList> GetNetList() = 0;
    virtual int WireCount() const = 0;
    virtual int InstanceCount() const = 0;
    virtual void RedrawWires() {}
};

class SimulatorHost {
public:
    virtual ~SimulatorHost() = default;

    // The View menu's check marks.
    virtual bool MessageChecked() const { return false; }
    virtual bool NetListChecked() const { return false; }
    virtual bool ResultsChecked() const { return false; }
    virtual bool PlotChecked() const { return false; }
    virtual bool SubdesignResultsChecked() const { return false; }

    // The hourglass while a run works, the arrow otherwise.
    virtual void SetBusyCursor(bool /*busy*/) {}

    // The result table and the plot window keep what they are given.
    virtual void ResultsSetNetList(const std::shared_ptr<NetList>&) {}
    virtual void ResultsSetType(bool /*isReal*/, bool /*isDouble*/, bool /*isLong*/) {}
    virtual void ResultsSetSimulator(std::shared_ptr<Simulator>) {}
    virtual void PlotSetNetList(const std::shared_ptr<NetList>&) {}
    virtual void PlotSetPlotType(bool /*isReal*/, bool /*isDouble*/, bool /*isLong*/,
                                 bool /*byColumns*/, bool /*byRows*/) {}
    virtual void PlotSetSimulator(std::shared_ptr<Simulator>) {}

    // The simulator of the current or last run.
    virtual void SetCurrentSimulator(std::shared_ptr<Simulator>) {}
    virtual std::shared_ptr<Simulator> GetSimulator() const { return nullptr; }

    // The windows a run shows or hides: the netlist view listing the netlist, the run log
    // placed at its run position with its text in the colour, the result table and the plot
    // window with their captions.
    virtual void ShowNetListView(bool /*visible*/, const std::shared_ptr<NetList>&) {}
    virtual void ShowRunLog(bool /*visible*/, Rgb /*textColour*/) {}
    virtual void ShowResultsView(bool /*visible*/, const std::string& /*caption*/) {}
    virtual void ShowPlotView(bool /*visible*/, const std::string& /*caption*/) {}
};

// Installs the host used from now on; nullptr restores the one that shows nothing. Returns the
// previous one.
SimulatorHost* SetSimulatorHost(SimulatorHost* host);
SimulatorHost& CurrentSimulatorHost();

} // namespace tnw
