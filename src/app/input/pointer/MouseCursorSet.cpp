/*
 * Picks the normal and clickable cursor images and the hotspot for the current screen's pixel
 * count. GetCursor loads both texture sets on first use, finds a row in SIZES and passes that
 * row's exact count on to the sets.
 */
#include "app/input/pointer/MouseCursorSet.h"

#include "engine/content/Resources.h"
#include "engine/window/Screen.h"

namespace Velk {

VELK_REGISTER(CursorTextureSet) {
    VELK_FIELDS(m_Cursors);
}

namespace {

// Rows are indexed by CursorResolution and must rise in pixel count, since GetCursor searches them
// with lower_bound.
struct CursorSize {
    int screenPixels;
    Vector2 hotspot;
};

/// By CursorResolution.
constexpr std::array<CursorSize, 6> SIZES{{{1440 * 900, {24, 24}},
                                           {1680 * 1050, {25, 25}},
                                           {1920 * 1200, {29, 29}},
                                           {2560 * 1440, {40, 40}},
                                           {3840 * 2160, {72, 72}},
                                           {7680 * 4320, {136, 136}}}};

} // namespace

Ptr<Texture> CursorTextureSet::Get(CursorResolution resolution) const {
    const auto index = static_cast<std::size_t>(resolution);
    return index < m_Cursors.size() ? m_Cursors[index] : nullptr;
}

int CursorTextureSet::IntResoConvert(int pixelCount) {
    const auto found = std::ranges::find(SIZES, pixelCount, &CursorSize::screenPixels);
    return found != SIZES.end() ? static_cast<int>(found - SIZES.begin()) : 0;
}

MouseCursorSet::Cursor MouseCursorSet::GetCursor() {
    if (!m_TextureSet)
        m_TextureSet = Resources::Load<CursorTextureSet>("UI/System/CursorTextureSet");
    if (!m_OnTextureSet)
        m_OnTextureSet = Resources::Load<CursorTextureSet>("UI/System/OnCursorTextureSet");

    const int pixels = std::min(Screen::Width() * Screen::Height(), SIZES.back().screenPixels);
    // Takes the smallest size that is not below the screen: 1920 x 1080 is 2,073,600 pixels, which
    // goes to the 1920 x 1200 row and its hotspot of 29. The clamp above keeps larger screens on
    // the last row instead of past the end.
    const CursorSize& size = *std::ranges::lower_bound(SIZES, pixels, {}, &CursorSize::screenPixels);
    return {m_TextureSet->Get(size.screenPixels), m_OnTextureSet->Get(size.screenPixels), size.hotspot};
}

} // namespace Velk
