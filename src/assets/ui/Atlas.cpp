/*
 * Looks up sprites by name within an atlas, and the atlas names that a prefab refers to by index,
 * both by linear search over registered fields.
 */
#include "assets/ui/Atlas.h"

namespace Velk {

VELK_REGISTER(Atlas) {
    VELK_FIELDS(sprites);
}

VELK_REGISTER(AtlasReferenceList::Ref) {
    VELK_FIELDS(prefabName, atlasIndex);
}

VELK_REGISTER(AtlasReferenceList) {
    VELK_FIELDS(atlases, refs);
}

Ptr<Sprite> Atlas::GetSprite(std::string_view name) const {
    // Null entries are skipped, and the first of two equal names wins.
    const auto found =
        std::ranges::find_if(sprites, [&](const Ptr<Sprite>& sprite) { return sprite && sprite->Name() == name; });
    return found == sprites.end() ? nullptr : *found;
}

std::vector<std::string> AtlasReferenceList::GetAtlasName(std::string_view prefabName) const {
    std::vector<std::string> names;
    for (const Ref& ref : refs) {
        if (ref.prefabName != prefabName)
            continue;
        // Refs that share a prefab name add up in order, repeats included: indices 1, 0 give the
        // second atlas and then the first.
        for (const int32_t index : ref.atlasIndex)
            names.push_back(atlases.at(index));
    }
    return names;
}

} // namespace Velk
