#pragma once

#include "engine/render/Texture.h"

namespace Velk {

/// Screens of up to 1440 x 900, 1680 x 1050, 1920 x 1200, 2560 x 1440, 3840 x 2160 and 7680 x 4320.
VELK_ENUM(CursorResolution, RESO_1 = 0, RESO_1_3 = 1, RESO_1_5 = 2, RESO_2 = 3, RESO_4 = 4, RESO_8 = 5);

/// One mouse cursor in each size.
class CursorTextureSet : public Asset {
public:
    /// None past the end of the set.
    Ptr<Texture> Get(CursorResolution resolution) const;
    /// For the exact pixel count of a CursorResolution; any other count gives RESO_1.
    Ptr<Texture> Get(int pixelCount) const { return Get(static_cast<CursorResolution>(IntResoConvert(pixelCount))); }
    static int IntResoConvert(int pixelCount);

private:
    VELK_REFLECT(CursorTextureSet);

    std::vector<Ptr<Texture>> m_Cursors;
};

/// Chooses the mouse cursor's images for the size of the screen.
class MouseCursorSet {
public:
    struct Cursor {
        Ptr<Texture> normal;
        Ptr<Texture> clickable;
        Vector2 hotspot;
    };

    Cursor GetCursor();

private:
    Ptr<CursorTextureSet> m_TextureSet;
    Ptr<CursorTextureSet> m_OnTextureSet;
};

} // namespace Velk
