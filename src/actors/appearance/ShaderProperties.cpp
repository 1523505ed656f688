/*
 * Expands one list of shader inputs into the name table and the id assignments, which keeps both
 * in the same order. OnLoaded fills the single static catalogue that the accessors read, and a
 * process reset empties it again.
 */
#include "actors/appearance/ShaderProperties.h"

#include "engine/core/ProcessReset.h"
#include "engine/render/Shader.h"

namespace Velk {

namespace {

constexpr std::string_view NAMES[] = {
#define VELK_SHADER_PROPERTY(accessor, name) name,
#include "actors/appearance/ShaderProperties.inc"
#undef VELK_SHADER_PROPERTY
};
// An entry added to or removed from the list needs COUNT changed with it, or the build stops here.
static_assert(std::size(NAMES) == ShaderProperties::COUNT);

constexpr float START_ADJUST_RATE = 0;
const Vector4 START_SCREEN_BRIGHTNESS{0, 1, 0, 0};

} // namespace

ShaderProperties::Catalogue& ShaderProperties::Ids() {
    static Catalogue catalogue;
    static const ProcessReset reset([] { catalogue = {}; });
    return catalogue;
}

std::span<const std::string_view> ShaderProperties::Names() {
    return NAMES;
}

void ShaderProperties::OnLoaded() {
    Catalogue& ids = Ids();
#define VELK_SHADER_PROPERTY(accessor, name) ids.accessor = PropertyId(std::string_view(name));
#include "actors/appearance/ShaderProperties.inc"
#undef VELK_SHADER_PROPERTY
    Shader::Globals().SetFloat(ids.AdjustRate, START_ADJUST_RATE);
    Shader::Globals().SetVector(ids.ScreenBrightness, START_SCREEN_BRIGHTNESS);
}

} // namespace Velk
