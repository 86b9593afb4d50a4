// The vector loop behind the escape kernel: the counts of a few neighbouring
// picture columns, in as many lanes as the processor offers (chosen at run
// time).
#pragma once

#include <cstdint>

namespace quadratic::detail {

struct ColumnCounts {
    bool juliaPlane = false;           // start z = the pixel, c fixed; else start 0, c = the pixel
    bool stepFirst = false;            // inverse form: step, then test with >=; else test with >, then step
    double r2 = 4;                     // r * r
    int limit = 0;                     // the count of a point that never leaves the disc
    const double* columnRe = nullptr;  // world re of each column
    int columns = 0;
    const double* rowIm = nullptr;  // world im of each row
    int rows = 0;
    double cRe = 0, cIm = 0;         // the constant of the Julia plane
    std::int32_t* counts = nullptr;  // out: column after column, one count per row
};

void countColumnsLanes(const ColumnCounts& task);

}  // namespace quadratic::detail
