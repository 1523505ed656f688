/*
 * Looks up sprites, alone or paired with a colour, by number in lists. A number outside the list
 * gives null or an empty optional, which callers can use to hide their image. Typed lookups go
 * through Get, which casts the enum value and calls the virtual GetSprite. Two sets override that
 * because their values are not list positions.
 */
#include "app/widgets/icons/SpriteSets.h"

namespace Velk {

VELK_REGISTER(SpriteSetAsset) {
    VELK_FIELDS(m_Sprites);
}
VELK_REGISTER(GenderSpriteSet) {}
VELK_REGISTER(ElementalSpriteSet) {}
VELK_REGISTER(WeaponSpriteSet) {}
VELK_REGISTER(StatusBonusRatioEvaluationSpriteSet) {}
VELK_REGISTER(StatusObjectNoIconSpriteSet) {}
VELK_REGISTER(OptionMonsterRoleSpriteSet) {}
VELK_REGISTER(DeformedHeroineIconSpriteSet) {}
VELK_REGISTER(SpriteAndColor) {
    VELK_FIELDS(m_Sprite, m_Color);
}
VELK_REGISTER(SpriteAndColorSetAsset) {
    VELK_FIELDS(m_Entries);
}

void ImageExtensions::SetSpriteAndEnabled(Image& image, const Ptr<Sprite>& sprite) {
    if (sprite)
        image.SetSprite(sprite);
    image.SetEnabled(sprite != nullptr);
}

Ptr<Sprite> SpriteSetAsset::ElementAt(int index) const {
    // std::ssize is signed, so a negative index compares correctly.
    return index >= 0 && index < std::ssize(m_Sprites) ? m_Sprites[index] : nullptr;
}

Ptr<Sprite> OptionMonsterRoleSpriteSet::GetSprite(int value) const {
    // Relies on the roles having consecutive values from Attacker to Debuffer.
    const bool isRole = value >= static_cast<int>(OptionMonsterRole::Attacker) &&
                        value <= static_cast<int>(OptionMonsterRole::Debuffer);
    return isRole ? ElementAt(value - static_cast<int>(OptionMonsterRole::Attacker)) : nullptr;
}

StatusObjectNoIconType StatusObjectNoIconTypeUtility::GetIconType(int no, bool isPinch) {
    using enum StatusObjectNoIconType;
    if (no == 3)
        return isPinch ? No3_Pinch : No3_Normal;
    if (no == 2)
        return isPinch ? No2_Pinch : No2_Normal;
    return isPinch ? No1_Pinch : No1_Normal;
}

Ptr<Sprite> DeformedHeroineIconSpriteSet::GetSprite(int value) const {
    constexpr int RESERVE_COUNT = 8;
    // Tested first, because the locked picture has a fixed place at index 8, whatever the enum
    // value is.
    if (value == ToNumber(DeformedHeroineIconType::ReserveTempLocked))
        return ElementAt(RESERVE_COUNT);
    // Values 1 to 8 become indexes 0 to 7, so 3 takes index 2.
    return value >= 1 && value <= RESERVE_COUNT ? ElementAt(value - 1) : nullptr;
}

void SpriteAndColor::SetTo(Image& image) const {
    image.SetSprite(m_Sprite);
    image.SetColor(m_Color);
}

std::optional<SpriteAndColor> SpriteAndColorSetAsset::ElementAt(int index) const {
    return index >= 0 && index < std::ssize(m_Entries) ? std::optional(m_Entries[index]) : std::nullopt;
}

} // namespace Velk
