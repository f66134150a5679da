#include "DesignGen.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace tnw::bench {

namespace {

struct Instance {
    std::string Type;
    std::string ComponentName;
    int X;
    int Y;
    int Number;
    int Inputs;
    int Outputs;
};

struct Link {
    int Source;
    int Dest;
    int DestPin;
};

// Pin places of the kinds used here, relative to the instance.
constexpr int kOutX = 34, kOutY = 36;
int InPinX(const Instance& i, int pin) {
    return i.Inputs == 1 ? 34 : (pin == 1 ? 4 : 66);
}

void Line(std::ofstream& out, const std::string& text) {
    out << text << "\r\n";
}
void Line(std::ofstream& out, int value) {
    out << value << "\r\n";
}

std::string WriteDesign(const std::string& directory, const std::string& name,
                        const std::vector<Instance>& instances, const std::vector<Link>& links,
                        int rows, int cols) {
    const std::string base = (std::filesystem::path(directory) / name).string();
    std::ofstream out(base + ".tnw", std::ios::binary);
    Line(out, "Start of NetList");
    Line(out, "**number instances");
    Line(out, static_cast<int>(instances.size()));
    Line(out, "**number wires");
    Line(out, static_cast<int>(links.size()));
    Line(out, "****INSTANCE LIST****");
    for (const Instance& i : instances) {
        Line(out, "**--NEW INSTANCE--model name");
        Line(out, i.Type);
        Line(out, "**screen location, x");
        Line(out, i.X);
        Line(out, "**screen location, y");
        Line(out, i.Y);
        Line(out, "**instance number");
        Line(out, i.Number);
        Line(out, "**component name");
        Line(out, i.ComponentName);
        Line(out, "**instance name");
        Line(out, "X" + std::to_string(i.Number));
        Line(out, "**library name");
        Line(out, "default");
        Line(out, "****Pin Data****");
        for (int p = 1; p <= i.Inputs; ++p) {
            Line(out, "**In pin name");
            Line(out, i.Inputs == 1 ? "In" : "In" + std::to_string(p));
            Line(out, "**pin capacitance");
            Line(out, 0);
        }
        for (int p = 1; p <= i.Outputs; ++p) {
            Line(out, "**Out pin name");
            Line(out, "Out");
            Line(out, "**Rows in output matrix");
            Line(out, rows);
            Line(out, "**Columns in output matrix");
            Line(out, cols);
        }
        if (i.Type != "Constant") continue;
        std::ofstream setup(base + ".X" + std::to_string(i.Number) + ".sup", std::ios::binary);
        for (const auto& [label, value] : {std::pair{"Rows", rows},
                                           {"Columns", cols},
                                           {"DoubleType", 1},
                                           {"IntegerType", 0},
                                           {"RealType", 1}}) {
            Line(setup, label);
            Line(setup, value);
        }
        std::ofstream data(base + ".X" + std::to_string(i.Number) + ".dat", std::ios::binary);
        std::string row;
        for (int c = 0; c < cols; ++c)
            row += "1\t";
        row += "\r\n";
        for (int r = 0; r < rows; ++r)
            data << row;
    }
    Line(out, "****WIRE LIST****");
    int number = 0;
    for (const Link& l : links) {
        const Instance& s = instances[l.Source - 1];
        const Instance& d = instances[l.Dest - 1];
        Line(out, "**--NEW WIRE--start point, x");
        Line(out, s.X + kOutX);
        Line(out, "**start point, y");
        Line(out, s.Y + kOutY);
        Line(out, "**end point, x");
        Line(out, d.X + InPinX(d, l.DestPin));
        Line(out, "**end point, y");
        Line(out, d.Y + 2);
        Line(out, "**net name");
        Line(out, "Wire" + std::to_string(++number));
        Line(out, "**wire number");
        Line(out, number);
        Line(out, "**start instance number");
        Line(out, l.Source);
        Line(out, "**end instance number");
        Line(out, l.Dest);
        Line(out, "**Start pin number");
        Line(out, 1);
        Line(out, "**End pin number");
        Line(out, l.DestPin);
    }
    Line(out, "End of NetList");
    return base + ".tnw";
}

Instance Make(std::vector<Instance>& all, const char* type, const char* name, int x, int y,
              int inputs, int outputs) {
    const int n = static_cast<int>(all.size()) + 1;
    all.push_back({type, name, x, y, n, inputs, outputs});
    return all.back();
}

} // namespace

std::string WriteAdderChain(const std::string& directory, int adders, bool withWires) {
    std::vector<Instance> all;
    std::vector<Link> links;
    // Columns of 100 adders, each constant above its adder.
    const auto x = [](int k) { return 100 * (k % 100); };
    const auto y = [](int k) { return 200 * (k / 100); };
    int previous = Make(all, "Constant", "Constant", x(0), y(0), 0, 1).Number;
    for (int k = 1; k <= adders; ++k) {
        const int constant = Make(all, "Constant", "Constant", x(k) + 20, y(k), 0, 1).Number;
        const int adder = Make(all, "+", "Adder", x(k), y(k) + 100, 2, 1).Number;
        links.push_back({previous, adder, 1});
        links.push_back({constant, adder, 2});
        previous = adder;
    }
    const int output = Make(all, "Output", "Output", x(adders + 1), y(adders + 1), 1, 0).Number;
    links.push_back({previous, output, 1});
    if (!withWires) links.clear();
    const std::string name = "chain" + std::to_string(adders) + (withWires ? "" : "_nowires");
    return WriteDesign(directory, name, all, links, 1, 1);
}

std::string WriteLargeAdder(const std::string& directory, int rows, int cols) {
    std::vector<Instance> all;
    const int a = Make(all, "Constant", "Constant", 0, 0, 0, 1).Number;
    const int b = Make(all, "Constant", "Constant", 200, 0, 0, 1).Number;
    const int add = Make(all, "+", "Adder", 100, 100, 2, 1).Number;
    const int out = Make(all, "Output", "Output", 100, 200, 1, 0).Number;
    const std::vector<Link> links{{a, add, 1}, {b, add, 2}, {add, out, 1}};
    return WriteDesign(directory, "adder" + std::to_string(rows) + "x" + std::to_string(cols), all,
                       links, rows, cols);
}

ScratchDirectory::ScratchDirectory() {
    std::random_device rd;
    const auto path = std::filesystem::temp_directory_path() /
                      ("tnw-bench-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
    m_path = path.string();
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

} // namespace tnw::bench
