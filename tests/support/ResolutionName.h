// Readable names for cases parameterised by a printer resolution, so that ctest lists "At600x300Dpi".
#pragma once
#include <gtest/gtest.h>
#include <string>

// "At300Dpi" for a square resolution, "At600x300Dpi" for one with different X and Y.
template <typename Case>
std::string resolutionName(const ::testing::TestParamInfo<Case>& info)
{
    const Case& c = info.param;
    const std::string dpi =
        c.dpiX == c.dpiY ? std::to_string(c.dpiX) : std::to_string(c.dpiX) + "x" + std::to_string(c.dpiY);
    return "At" + dpi + "Dpi";
}
