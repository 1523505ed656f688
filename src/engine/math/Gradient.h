#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Color.h"

#include <vector>

namespace Engine {

VELK_ENUM(GradientMode, Blend = 0, Fixed = 1);

struct GradientKey {
    float time = 0;
    Color color = Color::White();

    bool operator==(const GradientKey&) const = default;
};

/// Colour and alpha as a function of time, constant beyond the outer keys. An empty gradient is white.
struct Gradient {
    /// In order of time.
    std::vector<GradientKey> keys;
    /// Fixed gives the colour of the next key at or after the time, with no blending.
    GradientMode mode = GradientMode::Blend;

    /// From one colour at time 0 to the other at time 1.
    static Gradient Between(Color from, Color to) { return {.keys = {{0, from}, {1, to}}}; }

    bool operator==(const Gradient&) const = default;

    Color Evaluate(float time) const;
};

} // namespace Engine
