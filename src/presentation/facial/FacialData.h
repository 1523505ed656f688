#pragma once

#include "engine/render/Texture.h"

namespace Velk {

/// One face picture of a character, with how long its face and mouth show.
struct FacialData {
    static constexpr float DEFAULT_DISPLAY_DURATION = 0.04f;

    Ptr<Texture> faceTexture;
    Ptr<Texture> aOTexture;
    Ptr<Texture> maskTexture;
    float faceDispDuration = DEFAULT_DISPLAY_DURATION;
    float mouthDispDuration = DEFAULT_DISPLAY_DURATION;
};

struct FacialPatternData {
    std::string customName;
    std::vector<FacialData> facialDatas{FacialData{}};
};

/// The face patterns of a character.
class CharacterFacialData : public Asset {
public:
    std::vector<FacialPatternData> pattern;

private:
    VELK_REFLECT(CharacterFacialData);
};

/// The extra pages of an avatar's face atlas, nine faces a page.
class CharacterFaceAtlas : public Asset {
public:
    std::vector<Ptr<Texture>> Albedos;
    std::vector<Ptr<Texture>> Masks;
    std::vector<Ptr<Texture>> AOs;

private:
    VELK_REFLECT(CharacterFaceAtlas);
};

} // namespace Velk
