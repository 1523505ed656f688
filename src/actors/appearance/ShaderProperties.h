#pragma once

#include "engine/render/PropertyBlock.h"

namespace Velk {

/// The ids of every shader input that the client sets, looked up once at start. Whoever writes a material value, a
/// property block or a global takes its id from here, so that no frame passes a name to the renderer. Every id names
/// nothing until `OnLoaded` has run.
class ShaderProperties {
public:
    static constexpr int COUNT = 96;

#define VELK_SHADER_PROPERTY(accessor, name)                                                                           \
    static PropertyId accessor() { return Ids().accessor; }
#include "actors/appearance/ShaderProperties.inc"
#undef VELK_SHADER_PROPERTY

    /// Fills the catalogue in its order, then sets the global `_AdjustRate` to 0 and `_ScreenBrightness` to
    /// (0, 1, 0, 0). Run once, when the first scene has loaded.
    static void OnLoaded();
    /// The shader's names, in catalogue order.
    static std::span<const std::string_view> Names();

private:
    struct Catalogue {
#define VELK_SHADER_PROPERTY(accessor, name) PropertyId accessor;
#include "actors/appearance/ShaderProperties.inc"
#undef VELK_SHADER_PROPERTY
    };

    static Catalogue& Ids();
};

} // namespace Velk
