#pragma once

#include "app/text/TextId.h"

#include <gtest/gtest.h>

#include <string>

namespace Testing {

/// A language and a window size that a screen is shown in, for tests that look at it in each.
struct Look {
    Multilingual::Language language;
    int width, height;
    const char* name;
};

/// Both languages, each at the smallest and at the full-HD window.
inline constexpr Look EVERY_LOOK[] = {
    {Multilingual::Language::English, 1280, 720, "en-1280x720"},
    {Multilingual::Language::Japanese, 1280, 720, "ja-1280x720"},
    {Multilingual::Language::English, 1920, 1080, "en-1920x1080"},
    {Multilingual::Language::Japanese, 1920, 1080, "ja-1920x1080"},
};

/// The look's name as a test name takes it: without its dashes.
std::string LookTestName(const testing::TestParamInfo<Look>& info);

} // namespace Testing
