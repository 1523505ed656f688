/*
 * Builds sprite names from level and digit and looks them up in a map keyed by name. Both
 * components fill that map when created, one from a sprite list and the other from an atlas, and
 * refill it whenever a new source is set. A name that is not in the map gives null.
 */
#include "ingame/combo/HitCounterImageLists.h"

#include "engine/render/Sprite.h"

namespace Velk {

VELK_REGISTER(HitCounterImageListLegacy) {
    VELK_FIELDS(m_ComboSprites);
}

VELK_REGISTER(HitCounterImageList) {
    VELK_FIELDS(m_Atlas);
}

namespace {

constexpr std::string_view CLONE_SUFFIX = "(Clone)";

/// Two digits at least, as sprite names write their numbers.
std::string TwoDigits(int value) {
    // 3 becomes "03", while 12 and -1 stay as they are.
    std::string text = std::to_string(value);
    return value >= 0 && value < 10 ? "0" + text : text;
}

Ptr<Sprite> FindIn(const std::map<std::string, Ptr<Sprite>, std::less<>>& sprites, const std::string& name) {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

} // namespace

std::string HitCounterSpriteNames::Number(int level, int digit) {
    return "num_hits_" + TwoDigits(level) + "_" + TwoDigits(digit);
}

std::string HitCounterSpriteNames::Unit(int level) {
    return "num_hits_" + TwoDigits(level) + "_hits";
}

std::string HitCounterSpriteNames::UnitFirst() {
    return "num_hits_01_hit";
}

void HitCounterImageListLegacy::WhenCreated() {
    SetSprites(m_ComboSprites);
}

void HitCounterImageListLegacy::SetSprites(std::vector<Ptr<Sprite>> sprites) {
    // The parameter is a separate copy, so WhenCreated can pass this very member and have it moved
    // back.
    m_ComboSprites = std::move(sprites);
    dictSprites.clear();
    for (const Ptr<Sprite>& sprite : m_ComboSprites)
        if (sprite)
            dictSprites[sprite->Name()] = sprite;
}

Ptr<Sprite> HitCounterImageListLegacy::Find(const std::string& name) const {
    return FindIn(dictSprites, name);
}

void HitCounterImageList::WhenCreated() {
    SetAtlas(m_Atlas);
}

void HitCounterImageList::SetAtlas(const Ptr<SpriteAtlas>& atlas) {
    m_Atlas = atlas;
    dictSprites.clear();
    if (!m_Atlas)
        return;
    for (const Ptr<Sprite>& sprite : m_Atlas->sprites) {
        if (!sprite)
            continue;
        std::string name = sprite->Name();
        // "num_hits_01_hit(Clone)" is stored as "num_hits_01_hit", the form that the look-ups
        // build.
        if (name.ends_with(CLONE_SUFFIX))
            name.resize(name.size() - CLONE_SUFFIX.size());
        // The sprite itself is renamed too, so setting the same atlas again finds no suffix to
        // cut.
        sprite->SetName(name);
        dictSprites[name] = sprite;
    }
}

Ptr<Sprite> HitCounterImageList::Find(const std::string& name) const {
    return FindIn(dictSprites, name);
}

} // namespace Velk
