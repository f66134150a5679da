/*
 * Works out which part of a sheet is printed and where it lands on the page. Component boxes give
 * the base area, wires and extra boxes can only enlarge it, and the result is then scaled by
 * doubling and centred. An area without positive width and height passes through the growing steps
 * unchanged.
 */
#include "model/PrintLayout.h"

#include "model/Component.h"
#include "model/NetList.h"
#include "model/Wire.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace tnw {

namespace {

// b - a when it is positive and fits; 0 otherwise (empty, inverted or beyond 64 bits).
std::int64_t PositiveSpan(std::int64_t a, std::int64_t b) {
    if (b <= a) return 0;
    // Subtracted unsigned because the signed difference could overflow: from the smallest to the
    // largest 64-bit value the span is 2^64 - 1, which the next check turns into 0.
    const std::uint64_t span = static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
    if (span > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return 0;
    return static_cast<std::int64_t>(span);
}

// The area grown to take the box in.
void Cover(PrintRect& area, std::int64_t left, std::int64_t top, std::int64_t right,
           std::int64_t bottom) {
    area.Left = std::min(area.Left, left);
    area.Top = std::min(area.Top, top);
    area.Right = std::max(area.Right, right);
    area.Bottom = std::max(area.Bottom, bottom);
}

} // namespace

PrintRect InstancesPrintArea(const std::vector<PrintExtent>& instances) {
    if (instances.empty()) return {};
    std::int64_t minX = std::numeric_limits<std::int64_t>::max();
    std::int64_t minY = std::numeric_limits<std::int64_t>::max();
    std::int64_t maxX = std::numeric_limits<std::int64_t>::min();
    std::int64_t maxY = std::numeric_limits<std::int64_t>::min();
    std::int64_t maxW = kPrintMinWidth;
    std::int64_t maxH = kPrintMinHeight;
    for (const PrintExtent& e : instances) {
        minX = std::min<std::int64_t>(minX, e.X);
        maxX = std::max<std::int64_t>(maxX, e.X);
        minY = std::min<std::int64_t>(minY, e.Y);
        maxY = std::max<std::int64_t>(maxY, e.Y);
        maxW = std::max<std::int64_t>(maxW, e.Width);
        maxH = std::max<std::int64_t>(maxH, e.Height);
    }
    // The largest width is added to the largest X, even when they come from different boxes. With
    // a minimum width of at most 300, boxes at X 0 (width 300) and X 100 (width 50) end at 400
    // plus the margin, so each box is covered, sometimes with room to spare.
    return {minX, minY, maxX + maxW + kPrintMargin, maxY + maxH + kPrintMargin};
}

PrintRect SheetPrintArea(const NetList& nets) {
    std::vector<PrintExtent> instances;
    for (const Component* c : nets.Components)
        if (c) instances.push_back({c->X, c->Y, c->Width, c->Height});
    PrintRect area = InstancesPrintArea(instances);
    if (area.Width() <= 0 || area.Height() <= 0) return area;
    for (const Wire* w : nets.Wires)
        if (const std::optional<SheetBox> box = w ? w->Bounds() : std::nullopt)
            Cover(area, box->Left, box->Top, box->Right, box->Bottom);
    return area;
}

PrintRect CoverPrintArea(PrintRect area, const std::vector<PrintExtent>& boxes) {
    if (area.Width() <= 0 || area.Height() <= 0) return area;
    // Widened to 64 bits before adding, so a box near the int limit cannot overflow; a negative
    // size counts as 0 and still covers the box's corner.
    for (const PrintExtent& e : boxes)
        Cover(area, e.X, e.Y, std::int64_t{e.X} + std::max(e.Width, 0),
              std::int64_t{e.Y} + std::max(e.Height, 0));
    return area;
}

PrintRect WindowPrintArea(std::int64_t clientWidth, std::int64_t clientHeight) {
    return {0, 0, clientWidth, clientHeight};
}

PrintPlacement PlacePrint(const PrintRect& source, std::int64_t pageWidth,
                          std::int64_t pageHeight) {
    PrintPlacement placement;
    placement.Source = source;
    std::int64_t w = PositiveSpan(source.Left, source.Right);
    std::int64_t h = PositiveSpan(source.Top, source.Bottom);
    // Nothing to print; doubling a zero or negative size would never end.
    if (w == 0 || h == 0 || pageWidth <= 0 || pageHeight <= 0) return placement;
    // Each doubling stays below the page size, so it cannot overflow and ends within 63 steps.
    while (pageHeight / 2 > h && pageWidth / 2 > w) {
        // Both sides double together, which keeps the proportions. A 100 x 150 source on a 1000 x
        // 800 page becomes 200 x 300, then 400 x 600, and stops because 400 is not above 600.
        h *= 2;
        w *= 2;
    }
    // That example lands at left 300, top 100. A source larger than the page is not shrunk, so its
    // offset goes negative: width 1200 on 1000 gives -100.
    const std::int64_t left = (pageWidth - w) / 2;
    const std::int64_t top = (pageHeight - h) / 2;
    placement.Destination = {left, top, left + w, top + h};
    placement.Prints = true;
    return placement;
}

} // namespace tnw
