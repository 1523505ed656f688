#pragma once

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"

#include <gtest/gtest.h>

namespace Testing {

/// The main camera, which sees nothing but its background colour: a blurred still of it has that colour throughout.
Engine::Handle<Engine::Camera> AddPlainMainCamera(Engine::Color background);

/// Whether the raw image shows a blurred still whose middle has that colour.
::testing::AssertionResult ShowsStillOf(const Engine::RawImage& image, Engine::Color expected);

} // namespace Testing
