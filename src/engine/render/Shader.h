#pragma once

#include "engine/core/Enum.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Asset.h"

#include <string>
#include <vector>

namespace Engine {

VELK_ENUM(BlendMode, Opaque = 0, Alpha = 1, Premultiplied = 2, Additive = 3, Multiply = 4);
VELK_ENUM(CullMode, Off = 0, Front = 1, Back = 2);

/// Materials draw in ascending queue. Those above `LAST_OPAQUE` draw back to front, after the sky.
namespace RenderQueue {
constexpr int OPAQUE = 2000;
constexpr int LAST_OPAQUE = 2500;
constexpr int TRANSPARENT = 3000;
constexpr int OVERLAY = 4000;
} // namespace RenderQueue

struct ShaderPass {
    /// A pass named "ShadowCaster" draws into the shadow map; the others draw in order.
    std::string name;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
    /// When set, the pass draws only while this keyword is on.
    PropertyId requiredKeyword;

    bool IsShadowCaster() const { return name == "ShadowCaster"; }

    std::string vertexSource;
    std::string fragmentSource;
    mutable GpuSlot gpu;
};

/// GLSL passes with their state and default values, in the text form that docs/rendering.md describes.
class Shader : public Asset {
public:
    /// Throws an error that names `fileName` and the line.
    static Ptr<Shader> Parse(std::string_view text, std::string_view fileName);
    /// A built-in shader, else the resource "Shaders/<name>", else none.
    static Ptr<Shader> Find(std::string_view name);

    static PropertyBlock& Globals();
    static KeywordSet& GlobalKeywords();

    int queue = RenderQueue::OPAQUE;
    PropertyBlock defaults;
    /// The keywords that the source tests; others never make a variant.
    std::vector<PropertyId> keywords;
    std::vector<ShaderPass> passes;
};

} // namespace Engine
