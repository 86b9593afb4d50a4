// The collage program: collages of up to five affine contractions, built by
// points, polygons or coefficients, kept in files, and iterated.
#pragma once

namespace collage {

// The whole program, start-up to end; returns the exit code.
int runCollageProgram();

}  // namespace collage
