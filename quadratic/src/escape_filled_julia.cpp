// The filled Julia set picture.
#include "quadratic/escape_filled_julia.hpp"

#include "platform/cp437.hpp"
#include "platform/title.hpp"
#include "quadratic/escape_picture.hpp"
#include "quadratic/window_presets.hpp"

namespace quadratic {

using platform::literals::operator""_cp;

void drawFilledJulia(QuadraticView& view, double r, std::int16_t numits, const Complex& c, FixedPointSet& points,
                     EscapeWorkers& workers) {
    // The preset has to be set before the job and the rectangle are built, since both read
    // view.window. Without the report, points reaches markFixedPoints as the caller passed it.
    if (view.profile().filledJuliaAfterReport) {
        applyWindowPreset(view, 'j');
        reportFixedPoints(view, c, r, numits, points);
    }
    platform::setTitle("Gefüllte Julia-Menge"_cp);
    const common::WorldWindow& w = view.window;
    EscapeJob job;
    job.plane = EscapePlane::julia;
    job.form = view.form;
    job.window = w;
    job.r = r;
    job.numits = numits;
    job.c = c;
    // Rows grow downwards, so the top comes from im = 1.5. In preset j, 4.8 wide, the rectangle
    // from -2 to 2 leaves a twelfth of the width free on either side.
    const PixelRect rect{common::worldToScreenX(w.xmin, w.xmax, -2.0), common::worldToScreenY(w.ymin, w.ymax, 1.5),
                         common::worldToScreenX(w.xmin, w.xmax, 2.0), common::worldToScreenY(w.ymin, w.ymax, -1.5)};
    plotEscapePicture(job, rect, EscapeColours{.colourEscaped = false, .insideColour = 1, .mirrorRow = {}},
                      "Gefüllte Julia-Menge"_cp, workers);
    // Marked last, so that the picture does not paint over the points.
    markFixedPoints(view, c, points);
}

}  // namespace quadratic
