// The one state record of the escapetime program. It is owned by the
// program shell and lives for the whole run; the menu, the pictures, the
// picture store and the gallery read and write it, so a value entered once
// is the default of the next dialogue.
#pragma once

#include <cstdint>

#include "common/screen.hpp"
#include "quadratic/complex.hpp"
#include "quadratic/fixed_points.hpp"
#include "quadratic/picture_view.hpp"

namespace escapetime {

struct EscapeTimeState {
    double escapeRadius = 2.0;         // r: a point escapes when |z|^2 > r^2
    std::int16_t maxIterations = 100;  // numits
    // c of the Julia pictures; the escape-time map (letter f) also leaves
    // each scanned pixel's c here.
    quadratic::Complex juliaConstant;
    quadratic::Complex orbitStart;                    // start of the orbits in the Julia pictures (j, m)
    static constexpr quadratic::Complex zeroStart{};  // start of the parameter-plane iteration
    quadratic::FixedPointSet fixedPointSet;           // z1..z4 of the current c
    // The current window and its unit frame (preset b at start-up), and
    // the glyph table of the picture texts.
    quadratic::QuadraticView view;
    common::ScreenMetrics metrics;
    char menuLetter = 0;            // letter chosen in the main menu
    char pictureKey = 0;            // last key of the in-picture menus
    char lastKey = 0;               // last key answered to a graphics question (j, n, o, w)
    bool colourMode = false;        // "Fluchtzeitfarben": escape-time colours on black
    bool retrievePicture = false;   // letter g: show the stored overview instead of computing it
    bool storePicture = false;      // letter g: store the computed overview
    std::int16_t statusColour = 7;  // colour of the Apfelmännchen's status line
    // The gallery constants are the core's table (quadratic::galleryConstants);
    // the picture, window and gallery files are opened where they are used.
};

}  // namespace escapetime
