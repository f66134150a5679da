#pragma once
// Plain drawing data that the core keeps for the sheet window: colours, pen styles, points.

#include <cstdint>

namespace tnw {

struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colours {
inline constexpr Rgb Grey{128, 128, 128};
inline constexpr Rgb Silver{192, 192, 192};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Aqua{0, 255, 255};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb Blue{0, 0, 255};
} // namespace colours

enum class LineStyle { Solid, Dash, Dot, DashDot };

struct SheetPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const SheetPoint&, const SheetPoint&) = default;
};

struct SheetRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const SheetRect&, const SheetRect&) = default;
};

// A box on the sheet by its edges, left and top inside, right and bottom just outside; 64 bits,
// so a box around things anywhere on the sheet fits.
struct SheetBox {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Right = 0;
    std::int64_t Bottom = 0;
    friend bool operator==(const SheetBox&, const SheetBox&) = default;
};

} // namespace tnw
