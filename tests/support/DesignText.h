/*
 * Turns plain descriptions of instances and wires into the lines of a design file, mostly a
 * heading line starting with asterisks followed by a line with its value. DesignLines builds the
 * whole file by placing the output of InstanceLines and WireLines between its own headings, and
 * Lines joins such a list into one text. Working on lists of lines lets a test change or drop a
 * single line before joining. Nothing here checks the records, so a test can also describe a
 * design that does not hold together.
 */
#pragma once
// Design-file text for tests, record by record, in the layout the design file uses.

#include <string>
#include <utility>
#include <vector>

namespace tnw::test {

// The helpers at the end of this header fill this by position, so moving or inserting a field
// changes what they set.
struct InstanceText {
    std::string type;
    int x = 0;
    int y = 0;
    int number = 1;
    std::string componentName;
    std::string instanceName;
    std::string library = "default";
    std::vector<std::pair<std::string, std::string>> inPins;  // name, capacitance text
    std::vector<std::pair<std::string, std::string>> outPins; // name, "rows cols" as two lines
    std::string bodyFile;                                     // written for the body types
};

// The numbers have no defaults: initialise with braces, where omitted ones become 0, since a plain
// declaration leaves them undefined.
struct WireText {
    int x1, y1, x2, y2;
    std::string name;
    int number, startInstance, endInstance, startPin, endPin;
};

// The ending follows every line, the last one too: "a" and "b" become "a\r\nb\r\n", and an empty
// list gives an empty text.
inline std::string Lines(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string text;
    for (const auto& l : lines)
        text += l + end;
    return text;
}

// The length depends on the record: 15 fixed lines, 2 more for a body file, 4 for each in pin and
// 6 for each out pin. A constant with one out pin takes 21 lines.
inline std::vector<std::string> InstanceLines(const InstanceText& i) {
    std::vector<std::string> l = {"**--NEW INSTANCE--model name",
                                  i.type,
                                  "**screen location, x",
                                  std::to_string(i.x),
                                  "**screen location, y",
                                  std::to_string(i.y),
                                  "**instance number",
                                  std::to_string(i.number)};
    // For other types the body file is left out even when it is set.
    if (i.type == "User" || i.type == "ForLoop" || i.type == "ForEach" || i.type == "WhileLoop") {
        l.push_back("**Subdesign or Loop file name");
        l.push_back(i.bodyFile);
    }
    // The values are passed as C strings so that the list has one element type with the literals.
    // They point into the record, which outlives the loop.
    for (const auto& s :
         {"**component name", i.componentName.c_str(), "**instance name", i.instanceName.c_str(),
          "**library name", i.library.c_str(), "****Pin Data****"})
        l.push_back(s);
    for (const auto& [name, cap] : i.inPins) {
        l.push_back("**In pin name");
        l.push_back(name);
        l.push_back("**pin capacitance");
        l.push_back(cap);
    }
    for (const auto& [name, size] : i.outPins) {
        // "2 3" splits into 2 rows and 3 columns. Without a space the position is npos, and npos +
        // 1 wraps to 0, so "4" is written as both rows and columns.
        const auto space = size.find(' ');
        l.push_back("**Out pin name");
        l.push_back(name);
        l.push_back("**Rows in output matrix");
        l.push_back(size.substr(0, space));
        l.push_back("**Columns in output matrix");
        l.push_back(size.substr(space + 1));
    }
    return l;
}

// Always 20 lines, ten headings each with a value. The record marker shares a line with the first
// heading.
inline std::vector<std::string> WireLines(const WireText& w) {
    return {"**--NEW WIRE--start point, x",
            std::to_string(w.x1),
            "**start point, y",
            std::to_string(w.y1),
            "**end point, x",
            std::to_string(w.x2),
            "**end point, y",
            std::to_string(w.y2),
            "**net name",
            w.name,
            "**wire number",
            std::to_string(w.number),
            "**start instance number",
            std::to_string(w.startInstance),
            "**end instance number",
            std::to_string(w.endInstance),
            "**Start pin number",
            std::to_string(w.startPin),
            "**End pin number",
            std::to_string(w.endPin)};
}

// The whole file; the counts default to the numbers of records given.
inline std::vector<std::string> DesignLines(const std::vector<InstanceText>& instances,
                                            const std::vector<WireText>& wires, int n = -1,
                                            int m = -1) {
    // A negative count means the real number of records. Any other value, 0 included, is written
    // as given, so a test can announce 5 instances and supply 2.
    std::vector<std::string> l = {"Start of NetList",
                                  "**number instances",
                                  std::to_string(n < 0 ? static_cast<int>(instances.size()) : n),
                                  "**number wires",
                                  std::to_string(m < 0 ? static_cast<int>(wires.size()) : m),
                                  "****INSTANCE LIST****"};
    for (const auto& i : instances)
        for (auto& s : InstanceLines(i))
            l.push_back(s);
    // Written even when there are no wires, like the instance heading above.
    l.push_back("****WIRE LIST****");
    for (const auto& w : wires)
        for (auto& s : WireLines(w))
            l.push_back(s);
    l.push_back("End of NetList");
    return l;
}

// Records of the basic kinds as a design file stores them.
inline InstanceText ConstantText(int n, int x, int y, const std::string& rows = "2",
                                 const std::string& cols = "2") {
    // Number 3 gets the instance name "X3". It has no in pins and one out pin, whose size is
    // joined with the single space that InstanceLines splits at.
    return {"Constant", x,          y,
            n,          "Constant", "X" + std::to_string(n),
            "default",  {},         {{"Out", rows + " " + cols}},
            {}};
}
// The mirror image of a constant: one in pin with capacitance "0" and no out pins.
inline InstanceText OutputText(int n, int x, int y) {
    return {"Output", x, y, n, "Output", "X" + std::to_string(n), "default", {{"In", "0"}}, {}, {}};
}

} // namespace tnw::test
