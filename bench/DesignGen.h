#pragma once
// Writes benchmark designs as design files with their side files, in the form File Save
// writes, so that they are read through the same path as any saved design.

#include <string>

namespace tnw::bench {

// Constant C0 feeds adder A1, adder Ak adds A(k-1) and its own constant Ck, and the last adder
// feeds an Output: 2n + 2 instances and 2n + 1 wires, every value 1 x 1 real double. Without
// wires the file holds the same instance records and no wire record. Returns the design file.
std::string WriteAdderChain(const std::string& directory, int adders, bool withWires);

// Two rows x cols real double Constants of ones feeding one adder, whose result goes to an
// Output.
std::string WriteLargeAdder(const std::string& directory, int rows, int cols);

// A fresh directory under the system's temporary directory, removed with its files.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace tnw::bench
