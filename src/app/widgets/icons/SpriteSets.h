#pragma once

#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

namespace ImageExtensions {

/// Without a sprite, hides the image and leaves it its old one.
void SetSpriteAndEnabled(Image& image, const Ptr<Sprite>& sprite);

} // namespace ImageExtensions

/// Sprites picked by number. A number without one gives none.
class SpriteSetAsset : public Asset {
public:
    Ptr<Sprite> ElementAt(int index) const;
    Ptr<Sprite> Item(int index) const { return ElementAt(index); }
    virtual Ptr<Sprite> GetSprite(int value) const { return ElementAt(value); }

private:
    VELK_REFLECT(SpriteSetAsset);

    std::vector<Ptr<Sprite>> m_Sprites;
};

template <class Enumeration>
class EnumSpriteSet : public SpriteSetAsset {
public:
    Ptr<Sprite> Get(Enumeration value) const { return GetSprite(static_cast<int>(value)); }
};

VELK_ENUM(StatusObjectNoIconType, No1_Normal = 0, No1_Pinch = 1, No2_Normal = 2, No2_Pinch = 3, No3_Normal = 4,
          No3_Pinch = 5);

namespace StatusObjectNoIconTypeUtility {

/// Any number but 2 and 3 counts as 1.
StatusObjectNoIconType GetIconType(int no, bool isPinch);

} // namespace StatusObjectNoIconTypeUtility

class GenderSpriteSet final : public EnumSpriteSet<Gender> {};
class ElementalSpriteSet final : public EnumSpriteSet<ElementalType> {};
class WeaponSpriteSet final : public EnumSpriteSet<WeaponType> {};
class StatusBonusRatioEvaluationSpriteSet final : public EnumSpriteSet<StatusBonusRatioEvaluation> {};
class StatusObjectNoIconSpriteSet final : public EnumSpriteSet<StatusObjectNoIconType> {};
/// Holds the roles from the attacker to the debuffer, the first at index 0.
class OptionMonsterRoleSpriteSet final : public EnumSpriteSet<OptionMonsterRole> {
public:
    /// A role's picture; none for a value that is not a role.
    Ptr<Sprite> GetSprite(int value) const override;
};

/// Holds the eight reserves, then the locked one.
class DeformedHeroineIconSpriteSet final : public EnumSpriteSet<DeformedHeroineIconType> {
public:
    Ptr<Sprite> GetSprite(int value) const override;
};

struct SpriteAndColor {
    void SetTo(Image& image) const;

    Ptr<Sprite> m_Sprite;
    Color m_Color = Color::White();
};

class SpriteAndColorSetAsset : public Asset {
public:
    std::optional<SpriteAndColor> ElementAt(int index) const;
    std::optional<SpriteAndColor> Item(int index) const { return ElementAt(index); }

private:
    VELK_REFLECT(SpriteAndColorSetAsset);

    std::vector<SpriteAndColor> m_Entries;
};

} // namespace Velk
