// Names of the cases of the parameterised suites. Every suite names its
// cases (ctest lists the tests by these names): a case of a table gives its
// own `name`, e.g.
//   INSTANTIATE_TEST_SUITE_P(Edges, JuliaCount, testing::Values(...), fractal_testing::caseName);
// A name holds letters, digits and '_' only.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace fractal_testing {

struct CaseNameOfParameter {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};
inline constexpr CaseNameOfParameter caseName{};

}  // namespace fractal_testing
