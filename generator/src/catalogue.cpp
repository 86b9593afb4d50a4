/*
 * Supplies the menu texts and the shapes of the built-in generators. loadCatalogueGenerator picks
 * a shape by number and stores it through setNodes or setSegments, which fill different arrays but
 * both set segmentCount. Coordinates are relative to a base segment from (0, 0) to (1, 0). Entries
 * beyond the new count keep their old values, so readers must stop at segmentCount.
 */
#include "generator/catalogue.hpp"

#include <cmath>
#include <initializer_list>

namespace generator {

// clang-format off
const std::array<std::string_view, kCatalogueSize> kCatalogueLines = {
    " Koch-Kurve .................. 1",
    " Koch-Quadrat  ............... 2",
    " Koch-Platte ................. 3",
    " Koch-Herd ................... 4",
    " Koch-Geschirr ............... 5",
    " Koch-Temperatur ............. 6",
    " Koch-Löffel ................. 7",
    " Blumendraht ................. 8",
    " Fresie ...................... 9",
    " Diamant .................... 10",
    " Halb-Quadrat ............... 11",
    " Krabbe ..................... 12",
    " Heighway-Harter-Drache ..... 13",
    " Peano-Kurve ................ 14",
    " Koch-Insel ..................15",
    " kurze fraktale Kurve ....... 16",
};
// clang-format on

bool isSegmentGenerator(int k) { return k == kKochIsland || k == kShortFractalCurve; }

namespace {

// Gives the heights of equilateral triangles: kRoot3 / 6 for side 1/3, kRoot3 / 8 for side 1/4 and
// kRoot3 / 4 for side 1/2.
const double kRoot3 = std::sqrt(3.0);

// A chain of n + 1 nodes makes n segments. The list must not be empty and may hold at most ten
// nodes, as the copy has no bounds check.
void setNodes(GeneratorState& state, std::initializer_list<NodeRecord> nodes) {
    state.segmentCount = static_cast<std::int16_t>(nodes.size() - 1);
    std::size_t i = 0;
    for (const NodeRecord& node : nodes) state.generatorNodes[i++] = node;
}

// Segments are stored from entry 1, so at most nine fit.
void setSegments(GeneratorState& state, std::initializer_list<SegmentRecord> segments) {
    state.segmentCount = static_cast<std::int16_t>(segments.size());
    std::size_t i = 1;
    for (const SegmentRecord& segment : segments) state.generatorSegments[i++] = segment;
}

}  // namespace

void loadCatalogueGenerator(GeneratorState& state, int k) {
    const double third = 1.0 / 3.0;
    const double twoThirds = 2.0 / 3.0;
    // clang-format off
    switch (k) {
        // Four segments of length 1/3; the apex lies 0.2887 above the base.
        case 1: setNodes(state, {{0, 0}, {third, 0}, {0.5, kRoot3 / 6}, {twoThirds, 0}, {1, 0}}); break;
        case 2: setNodes(state, {{0, 0}, {third, 0}, {third, third}, {twoThirds, third}, {twoThirds, 0}, {1, 0}}); break;
        case 3: setNodes(state, {{0, 0}, {third, 0}, {third, 0.2}, {twoThirds, 0.2}, {twoThirds, 0}, {1, 0}}); break;
        case 4: setNodes(state, {{0, 0}, {third, 0}, {third, 0.5}, {twoThirds, 0.5}, {twoThirds, 0}, {1, 0}}); break;
        case 5:
            // The node (0.5, 0) splits the long vertical stroke, so all eight segments have length
            // 1/4.
            setNodes(state, {{0, 0}, {0.25, 0}, {0.25, 0.25}, {0.5, 0.25}, {0.5, 0}, {0.5, -0.25}, {0.75, -0.25},
                             {0.75, 0}, {1, 0}});
            break;
        case 6:
            setNodes(state, {{0, 0}, {0.25, 0}, {0.375, kRoot3 / 8}, {0.5, 0}, {0.625, -kRoot3 / 8}, {0.75, 0}, {1, 0}});
            break;
        case 7:
            // Each spike is drawn out and back over itself, giving seven segments of length 1/3.
            setNodes(state, {{0, 0}, {third, 0}, {third, third}, {third, 0}, {twoThirds, 0}, {twoThirds, -third},
                             {twoThirds, 0}, {1, 0}});
            break;
        case 8: setNodes(state, {{0, 0}, {0.5, kRoot3 / 6}, {1, 0}}); break;
        // The last two segments run back to 0.8 and return, so the chain still ends at (1, 0).
        case 9: setNodes(state, {{0, 0}, {0.5, kRoot3 / 6}, {1, 0}, {0.8, 0}, {1, 0}}); break;
        case 10: setNodes(state, {{0, 0}, {0.25, kRoot3 / 4}, {0.75, kRoot3 / 4}, {1, 0}}); break;
        case 11: setNodes(state, {{0, 0}, {0.5, 0}, {0.5, 0.5}, {0.5, 0}, {1, 0}}); break;
        case 12: setNodes(state, {{0, 0}, {0.25, kRoot3 / 4}, {0.5, 0}, {0.75, -kRoot3 / 4}, {1, 0}}); break;
        // Only the shape is here; the alternating sides come from dragonMode.
        case 13: setNodes(state, {{0, 0}, {0.5, 0.5}, {1, 0}}); break;
        case 14:
            // Nine segments of length 1/3 whose ten nodes fill generatorNodes completely.
            setNodes(state, {{0, 0}, {third, 0}, {third, third}, {twoThirds, third}, {twoThirds, 0}, {third, 0},
                             {third, -third}, {twoThirds, -third}, {twoThirds, 0}, {1, 0}});
            break;
        case 15:
            // The same four lines as generator 1, but each with both of its ends.
            setSegments(state, {{0, 0, third, 0}, {third, 0, 0.5, kRoot3 / 6}, {0.5, kRoot3 / 6, twoThirds, 0},
                                {twoThirds, 0, 1, 0}});
            break;
        // The two pieces do not touch, so a chain of nodes could not express them.
        case 16: setSegments(state, {{0, 0, 0.5, 0}, {1, 0.5, 1, 1}}); break;
        default: break;
    }
    // clang-format on
}

}  // namespace generator
