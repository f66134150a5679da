/*
 * Each public writer builds a vector of instance records and a list of links in memory, then hands
 * both to one function that puts out the design text and the side files next to it. Instances are
 * numbered from 1 in the order they are added, and links refer to them by that number, so the
 * order of the building calls decides the wiring. Designs with a body write the body as a design
 * of its own first, because the containing record has to name its file. Failed writes surface as
 * exceptions from the shared writer. The scratch directory at the end gives callers a place for
 * these files and removes it when destroyed.
 */
#include "DesignGen.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace tnw::bench {

namespace {

struct Instance {
    std::string Type;
    std::string ComponentName;
    int X;
    int Y;
    // One-based and equal to the position in the vector plus one. The wire list looks instances up
    // by it, and side files carry it in their names.
    int Number;
    int Inputs;
    int Outputs;
    // Written once per output pin, so an instance without outputs can leave the size at 1 x 1.
    int Rows = 1;
    int Cols = 1;
    // A sub-design's or loop's body file, named relative to the design.
    std::string BodyFile;
    // The setup file's label and value lines, and the data file's text; none when empty.
    std::vector<std::pair<std::string, std::string>> Setup;
    std::string Data;
};

// Source and Dest are instance numbers, not vector indexes, and DestPin counts from 1. There is no
// source pin because each instance used as a source here has a single output.
struct Link {
    int Source;
    int Dest;
    int DestPin;
};

// Pin places of the kinds used here, relative to the instance.
constexpr int kOutX = 34, kOutY = 36;
// A single input sits in the middle at 34; of two, pin 1 is at 4 and pin 2 at 66. An adder at x =
// 100 therefore takes its wires at 104 and 166.
int InPinX(const Instance& i, int pin) {
    return i.Inputs == 1 ? 34 : (pin == 1 ? 4 : 66);
}

// A file not written whole ends the writing: no caller may take the design for written.
void Written(std::ofstream& out, const std::string& fileName) {
    // Closing flushes what is still buffered, so a late failure shows in the stream state tested
    // next. A stream that never opened fails here too, which is why side files need no check of
    // their own on opening.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + fileName);
}

void Line(std::ofstream& out, const std::string& text) {
    // Line ends are written out as CR LF, so the streams are opened in binary mode; text mode on
    // Windows would add a second CR.
    out << text << "\r\n";
}
void Line(std::ofstream& out, int value) {
    out << value << "\r\n";
}

// Writes the header counts, then the instance records with their side files, then the wire
// records, and returns the design file's path. Both lists must be complete before the call, since
// their sizes come first in the file. wireNames names the wires in link order and may be shorter
// than the links.
std::string WriteDesign(const std::string& directory, const std::string& name,
                        const std::vector<Instance>& instances, const std::vector<Link>& links,
                        const std::vector<std::string>& wireNames = {}) {
    // A folder that cannot be made shows as the design file that cannot be written.
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    const std::string base = (std::filesystem::path(directory) / name).string();
    std::ofstream out(base + ".tnw", std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + base + ".tnw");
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
        if (!i.BodyFile.empty()) {
            Line(out, "**Subdesign or Loop file name");
            Line(out, i.BodyFile);
        }
        Line(out, "**component name");
        Line(out, i.ComponentName);
        Line(out, "**instance name");
        Line(out, "X" + std::to_string(i.Number));
        Line(out, "**library name");
        Line(out, "default");
        Line(out, "****Pin Data****");
        for (int p = 1; p <= i.Inputs; ++p) {
            Line(out, "**In pin name");
            // A lone input is called In, while two are called In1 and In2.
            Line(out, i.Inputs == 1 ? "In" : "In" + std::to_string(p));
            Line(out, "**pin capacitance");
            Line(out, 0);
        }
        for (int p = 1; p <= i.Outputs; ++p) {
            Line(out, "**Out pin name");
            Line(out, "Out");
            Line(out, "**Rows in output matrix");
            Line(out, i.Rows);
            Line(out, "**Columns in output matrix");
            Line(out, i.Cols);
        }
        // Side files share the design's base name plus the instance name: instance 1 of chain5000
        // gets chain5000.X1.sup and chain5000.X1.dat. Designs in one directory therefore need
        // different base names.
        const std::string side = base + ".X" + std::to_string(i.Number);
        if (!i.Setup.empty()) {
            std::ofstream setup(side + ".sup", std::ios::binary);
            for (const auto& [label, value] : i.Setup) {
                Line(setup, label);
                Line(setup, value);
            }
            Written(setup, side + ".sup");
        }
        if (!i.Data.empty()) {
            std::ofstream data(side + ".dat", std::ios::binary);
            data << i.Data;
            Written(data, side + ".dat");
        }
    }
    Line(out, "****WIRE LIST****");
    int number = 0;
    for (const Link& l : links) {
        // Numbers start at 1 and the vector at 0. This holds only while instances stay in the
        // order Make added them.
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
        ++number;
        // Wires past the given names fall back to their number, so without names the first is
        // Wire1.
        Line(out, number <= static_cast<int>(wireNames.size()) ? wireNames[number - 1]
                                                               : "Wire" + std::to_string(number));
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
    Written(out, base + ".tnw");
    return base + ".tnw";
}

// Appends an instance and gives it the next number. The returned reference is into the vector and
// the next Make may invalidate it, so callers finish filling the instance and copy its Number
// before adding another.
Instance& Make(std::vector<Instance>& all, const char* type, const char* name, int x, int y,
               int inputs, int outputs, int rows = 1, int cols = 1) {
    const int n = static_cast<int>(all.size()) + 1;
    all.push_back({type, name, x, y, n, inputs, outputs, rows, cols, {}, {}, {}});
    return all.back();
}

// rows x cols of ones, as a matrix text file.
std::string Ones(int rows, int cols) {
    std::string row;
    for (int c = 0; c < cols; ++c)
        row += "1\t";
    row += "\r\n";
    std::string text;
    // The product is taken in size_t, so a large matrix does not overflow int. For 2 x 3 a row is
    // 3 * 2 + 2 = 8 characters, as a tab follows each value, and 16 are reserved.
    text.reserve(row.size() * static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        text += row;
    return text;
}

std::vector<std::pair<std::string, std::string>> RealDoubleSize(int rows, int cols) {
    return {{"Rows", std::to_string(rows)},
            {"Columns", std::to_string(cols)},
            {"DoubleType", "1"},
            {"IntegerType", "0"},
            {"RealType", "1"}};
}

// A real double Constant of ones.
int MakeConstant(std::vector<Instance>& all, int x, int y, int rows, int cols) {
    Instance& c = Make(all, "Constant", "Constant", x, y, 0, 1, rows, cols);
    c.Setup = RealDoubleSize(rows, cols);
    c.Data = Ones(rows, cols);
    return c.Number;
}

// A body's Input or Output for the container's pin.
int MakePort(std::vector<Instance>& all, const char* type, int x, int y, int pin, int rows,
             int cols) {
    // Compared as a std::string because == on two char pointers would compare addresses. Seen from
    // inside the body, an Input has only an output pin and an Output only an input pin.
    const bool input = std::string(type) == "Input";
    Instance& p = Make(all, type, type, x, y, input ? 0 : 1, input ? 1 : 0, rows, cols);
    // pin is the pin number on the containing instance, which ties this port to the wire arriving
    // or leaving there.
    p.Setup = {{"Pin Number Connected", std::to_string(pin)}};
    return p.Number;
}

} // namespace

std::string WriteAdderChain(const std::string& directory, int adders, bool withWires) {
    std::vector<Instance> all;
    std::vector<Link> links;
    // Columns of 100 adders, each constant above its adder.
    const auto x = [](int k) { return 100 * (k % 100); };
    // k = 250 gives x = 5000 and y = 400. The adder goes 100 below its constant, which leaves room
    // before the next band at 600.
    const auto y = [](int k) { return 200 * (k / 100); };
    // The constant is number 1, so constant k becomes number 2k and adder k number 2k + 1.
    int previous = MakeConstant(all, x(0), y(0), 1, 1);
    for (int k = 1; k <= adders; ++k) {
        const int constant = MakeConstant(all, x(k) + 20, y(k), 1, 1);
        const int adder = Make(all, "+", "Adder", x(k), y(k) + 100, 2, 1).Number;
        links.push_back({previous, adder, 1});
        links.push_back({constant, adder, 2});
        previous = adder;
    }
    // For 5000 adders this is number 10002, the instance count BM_GuiFileOpen checks for.
    const int output = Make(all, "Output", "Output", x(adders + 1), y(adders + 1), 1, 0).Number;
    links.push_back({previous, output, 1});
    // Dropped only after the instances are built, so both variants hold identical records; the
    // name suffix below keeps their files apart.
    if (!withWires) links.clear();
    const std::string name = "chain" + std::to_string(adders) + (withWires ? "" : "_nowires");
    return WriteDesign(directory, name, all, links);
}

std::string WriteLargeAdder(const std::string& directory, int rows, int cols) {
    std::vector<Instance> all;
    const int a = MakeConstant(all, 0, 0, rows, cols);
    const int b = MakeConstant(all, 200, 0, rows, cols);
    const int add = Make(all, "+", "Adder", 100, 100, 2, 1, rows, cols).Number;
    const int out = Make(all, "Output", "Output", 100, 200, 1, 0).Number;
    const std::vector<Link> links{{a, add, 1}, {b, add, 2}, {add, out, 1}};
    return WriteDesign(directory, "adder" + std::to_string(rows) + "x" + std::to_string(cols), all,
                       links);
}

std::string WriteSubDesignAdder(const std::string& directory, int rows, int cols) {
    const std::string size = std::to_string(rows) + "x" + std::to_string(cols);
    std::vector<Instance> body;
    const int first = MakePort(body, "Input", 0, 0, 1, rows, cols);
    const int second = MakePort(body, "Input", 200, 0, 2, rows, cols);
    const int add = Make(body, "+", "Adder", 100, 100, 2, 1, rows, cols).Number;
    const int result = MakePort(body, "Output", 100, 200, 1, rows, cols);
    const std::string bodyFile = WriteDesign(directory, "user_body" + size, body,
                                             {{first, add, 1}, {second, add, 2}, {add, result, 1}});

    std::vector<Instance> all;
    const int a = MakeConstant(all, 0, 0, rows, cols);
    const int b = MakeConstant(all, 200, 0, rows, cols);
    Instance& user = Make(all, "User", "User", 100, 100, 2, 1, rows, cols);
    // Only the file name is stored, without the directory, so the body must lie beside the design
    // that uses it.
    user.BodyFile = std::filesystem::path(bodyFile).filename().string();
    const int sub = user.Number;
    const int out = Make(all, "Output", "Output", 100, 200, 1, 0).Number;
    return WriteDesign(directory, "user" + size, all, {{a, sub, 1}, {b, sub, 2}, {sub, out, 1}});
}

namespace {

// A 1 x 1 Constant (of `start` when given) feeding a ForLoop of `iterations` turns whose body
// adds its second operand (a 1 x 1 Constant, or the loop value) to its input.
std::string WriteForLoop(const std::string& directory, const std::string& name, int iterations,
                         bool addLoopValue, const std::string& start) {
    std::vector<Instance> body;
    const int in = MakePort(body, "Input", 0, 0, 1, 1, 1);
    const int operand = addLoopValue ? Make(body, "LoopVar", "LoopVar", 200, 0, 0, 1).Number
                                     : MakeConstant(body, 200, 0, 1, 1);
    const int add = Make(body, "+", "Adder", 100, 100, 2, 1).Number;
    const int result = MakePort(body, "Output", 100, 200, 1, 1, 1);
    // The body's name leaves out the iteration count. Loops of different lengths in one directory
    // share the file, which works because the body does not depend on the count.
    const std::string bodyFile = WriteDesign(directory, name + "_body", body,
                                             {{in, add, 1}, {operand, add, 2}, {add, result, 1}});

    std::vector<Instance> all;
    const int first = MakeConstant(all, 0, 0, 1, 1);
    // Replaces the text of ones MakeConstant just set; this has to come before the loop is added,
    // while the constant is still the last instance.
    if (!start.empty()) all.back().Data = start + "\t\r\n";
    Instance& loop = Make(all, "ForLoop", "For", 200, 0, 1, 1);
    loop.BodyFile = std::filesystem::path(bodyFile).filename().string();
    loop.Setup = {
        {"Start Count", "1"}, {"Max Count", std::to_string(iterations)}, {"Count Delta", "1"}};
    const int forLoop = loop.Number;
    // The Output is number 3 of three. GuiBench finds the loop's sheet by that count and its
    // result by the wire ending at instance 3, so adding or reordering instances here would break
    // it.
    const int out = Make(all, "Output", "Output", 400, 0, 1, 0).Number;
    return WriteDesign(directory, name + std::to_string(iterations), all,
                       {{first, forLoop, 1}, {forLoop, out, 1}});
}

} // namespace

std::string WriteForLoopAdder(const std::string& directory, int iterations) {
    return WriteForLoop(directory, "for", iterations, false, "");
}

// With 3000 iterations GuiBench expects 3100: the input 100 plus the last loop value, not a sum
// over the turns.
std::string WriteForLoopCounter(const std::string& directory, int iterations) {
    return WriteForLoop(directory, "counter", iterations, true, "100");
}

std::string WriteFeedbackAdder(const std::string& directory, int rows, int cols) {
    std::vector<Instance> all;
    const int k = MakeConstant(all, 0, 0, rows, cols);
    // The instance has no input pin and no link leads to it. It refers to the sum by net name in
    // its setup instead, which closes the loop.
    Instance& feedback = Make(all, "Feedback", "Feedback", 100, 0, 0, 1, rows, cols);
    feedback.Setup = {{"Rows", std::to_string(rows)},
                      {"Columns", std::to_string(cols)},
                      {"Selected list box index", "0"},
                      {"Selcted net name", "sum"},
                      {"Feedback factor", "0.5"},
                      {"Lag value", "0.01"},
                      {"DoubleType", "1"},
                      {"IntegerType", "0"},
                      {"RealType", "1"}};
    feedback.Data = Ones(rows, cols);
    const int fb = feedback.Number;
    const int add = Make(all, "+", "Adder", 50, 100, 2, 1, rows, cols).Number;
    const int out = Make(all, "Output", "Output", 50, 200, 1, 0).Number;
    std::vector<Link> links{{fb, add, 1}, {k, add, 2}, {add, out, 1}};
    // The names follow the order of the links, so the third one, from adder to Output, becomes
    // sum. It must match the net name in the setup above.
    return WriteDesign(directory, "feedback" + std::to_string(rows) + "x" + std::to_string(cols),
                       all, links, {"fb", "k", "sum"});
}

ScratchDirectory::ScratchDirectory() {
    std::random_device rd;
    const auto path = std::filesystem::temp_directory_path() /
                      ("tnw-bench-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    // This overload throws when the directory cannot be made, so no object exists without one. An
    // existing directory is not an error, which leaves the two random numbers to keep runs apart.
    std::filesystem::create_directories(path);
    m_path = path.string();
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ec;
    // Errors go into ec rather than being thrown, since an exception leaving a destructor would
    // end the program. Files that cannot be removed stay behind without a message.
    std::filesystem::remove_all(m_path, ec);
}

} // namespace tnw::bench
