#pragma once
// Where a printed sheet goes on the page: the rectangle of the sheet to print, and its place on
// the page, enlarged by doubling while it still fits in half the page, and centred. Pixels on
// both sides; 64-bit arithmetic throughout, so no stored coordinate can overflow it.

#include <cstdint>
#include <vector>

namespace tnw {

class NetList;

// Left and top inside, right and bottom just outside: the width is right - left.
struct PrintRect {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Right = 0;
    std::int64_t Bottom = 0;
    std::int64_t Width() const { return Right - Left; }
    std::int64_t Height() const { return Bottom - Top; }
    friend bool operator==(const PrintRect&, const PrintRect&) = default;
};

// An instance's (or a wire label's) position and size on the sheet.
struct PrintExtent {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// Every instance counts at least this wide and high; the box reaches this far beyond the
// rightmost and the lowest position.
inline constexpr std::int64_t kPrintMinWidth = 70;
inline constexpr std::int64_t kPrintMinHeight = 20;
inline constexpr std::int64_t kPrintMargin = 10;

// The box of all instances, from the least position to the greatest position plus the greatest
// size and the margin. Without instances: the empty rectangle.
PrintRect InstancesPrintArea(const std::vector<PrintExtent>& instances);
// The same over the components of a netlist, grown to cover every piece of its wires (a wire
// from an instance back to its own input runs around the instance's picture).
PrintRect SheetPrintArea(const NetList& nets);
// The area grown to cover each box as well (wire labels, whose size only the window knows).
// An empty area stays empty: without instances there is nothing to print.
PrintRect CoverPrintArea(PrintRect area, const std::vector<PrintExtent>& boxes);
// The window's client area.
PrintRect WindowPrintArea(std::int64_t clientWidth, std::int64_t clientHeight);

struct PrintPlacement {
    // False when there is nothing to print: an empty or inverted area, an empty page, or sizes
    // beyond 64 bits.
    bool Prints = false;
    PrintRect Source;
    PrintRect Destination;
    friend bool operator==(const PrintPlacement&, const PrintPlacement&) = default;
};

// The source doubled in both directions while half the page (rounded toward zero) is greater
// than its height and its width, then centred (rounding toward zero). A source already larger
// than half the page keeps its size.
PrintPlacement PlacePrint(const PrintRect& source, std::int64_t pageWidth, std::int64_t pageHeight);

} // namespace tnw
