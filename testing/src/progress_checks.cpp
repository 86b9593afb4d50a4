/*
 * Walks a run's progress reports once, front to back, with one index shared by all labels, so that
 * a missing, repeated or extra piece of work stops the check at the report where it shows.
 */
#include "testing/progress_checks.hpp"

#include <sstream>

namespace fractal_testing {

namespace {

std::string listed(const std::vector<platform::ProgressRecord>& reports) {
    std::ostringstream out;
    for (const platform::ProgressRecord& r : reports)
        out << "\n  " << r.label << " " << r.fraction << (r.active ? "" : " (end)");
    return out.str();
}

}  // namespace

::testing::AssertionResult progressInOrder(const std::vector<platform::ProgressRecord>& reports,
                                           const std::vector<std::string>& labels) {
    std::size_t at = 0;
    for (const std::string& label : labels) {
        if (at == reports.size() || reports[at].label != label)
            return ::testing::AssertionFailure() << "no work \"" << label << "\" at report " << at << listed(reports);
        double last = 0;
        // Equal fractions pass: 0, 0.5, 0.5 is in order, 0.5, 0.4 is not. The first report that is
        // no longer active leaves the loop and has to be the piece's end.
        while (at < reports.size() && reports[at].label == label && reports[at].active) {
            if (reports[at].fraction < last)
                return ::testing::AssertionFailure()
                       << "\"" << label << "\" goes back at report " << at << listed(reports);
            last = reports[at].fraction;
            ++at;
        }
        // The size is compared first, as reports[at] does not exist once the reports have run out.
        if (at == reports.size() || reports[at].label != label || reports[at].fraction != 1)
            return ::testing::AssertionFailure() << "\"" << label << "\" does not end at 1" << listed(reports);
        ++at;
    }
    if (at != reports.size()) return ::testing::AssertionFailure() << "more reports than work" << listed(reports);
    return ::testing::AssertionSuccess();
}

}  // namespace fractal_testing
