#pragma once

namespace Engine {
class RawImage;
}

namespace Velk {

/// Loads icons into images by what they show.
namespace IconLoader {

/// The character's face of the given cut-in face type.
inline void LoadCharacterFace(const Handle<RawImage>& /*image*/, int32_t /*characterId*/, int32_t /*faceIconType*/) {
    VELK_PENDING("IconLoader::LoadCharacterFace");
}

} // namespace IconLoader

} // namespace Velk
