#pragma once
// The design database file (".tnw"): a sheet's netlist as label and value lines. Reading
// builds every instance and wire through the sheet's own creation operations, so a read design
// is exactly a drawn one. Records are written oldest first, so that reading (which adds at the
// head) gives back the lists in their order, however often a design is saved and opened.
//
// A number line that does not convert throws ConversionError out of Read: the reading is
// abandoned there and what was created before stays on the sheet; the command catches it.

#include "core/Report.h"
#include "model/LineReaders.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace tnw {

class NetList;
class SheetModel;

// A file that does not begin as a design and whose reading stopped at a line that does not
// convert: nothing of it is a design.
class NotADesignFile : public ConversionError {
public:
    using ConversionError::ConversionError;
};

class DataBase : public LineReaders {
public:
    DataBase() = default;

    // Writes the whole file; false (after a message) when it could not be opened or written.
    bool Write(const NetList& nets, const std::string& fileName);
    // Reads a design file into the sheet (callers pass a new, empty one).
    bool Read(const std::string& fileName, SheetModel& sheet);

    bool WriteInstances(std::ostream& out, const NetList& nets);
    bool WriteWires(std::ostream& out, const NetList& nets);
    // n instance records; a "****WIRE LIST****" line met where a record should start ends the
    // section early.
    bool ReadInstances(std::istream& in, SheetModel& sheet, std::int32_t n);
    bool ReadWires(std::istream& in, SheetModel& sheet, std::int32_t m);

    static constexpr const char* kNewInstanceLabel = "**--NEW INSTANCE--model name";
    static constexpr const char* kWireListLabel = "****WIRE LIST****";

private:
    // The lines up to the next record label or the wire list label (which is taken), or to
    // the end of the file.
    std::vector<std::string> TakeRecord(std::istream& in);
    // Drops them.
    void SkipRecord(std::istream& in);

    // The label of the next record was taken already (by a skip).
    bool m_labelTaken = false;
    // The wire list label was taken already.
    bool m_wireListTaken = false;
};

} // namespace tnw
