#pragma once

#include <span>
#include <string_view>

/// The engine's own GLSL.
namespace Engine::ShaderLibrary {

struct Source {
    std::string_view name;
    std::string_view text;
};

std::span<const Source> SurfaceShaders();
std::span<const Source> ScreenShaders();

/// Put in front of every vertex and every fragment stage.
std::string_view VertexPrelude();
std::string_view FragmentPrelude();
/// Put in front of both.
std::string_view CommonPrelude();
/// The vertex stage of a pass that has none: covers the target and gives `vUv`.
std::string_view FullScreenVertex();

} // namespace Engine::ShaderLibrary
