#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
class SpriteAtlas;
} // namespace Engine

namespace Velk {

/// The names of the hit counter's sprites: "num_hits_LL_DD" for digit DD of level LL, "num_hits_LL_hits" for the
/// unit, and "num_hits_01_hit" for a count of one.
struct HitCounterSpriteNames {
    static std::string Number(int level, int digit);
    static std::string Unit(int level);
    static std::string UnitFirst();
};

/// The hit counter's sprites, by name, from a list of sprites.
class HitCounterImageListLegacy : public Component {
public:
    Ptr<Sprite> GetNumberSprite(int level, int digit) const {
        return Find(HitCounterSpriteNames::Number(level, digit));
    }
    Ptr<Sprite> GetUnitSprite(int level) const { return Find(HitCounterSpriteNames::Unit(level)); }
    Ptr<Sprite> GetUnitFirstSprite() const { return Find(HitCounterSpriteNames::UnitFirst()); }
    void SetSprites(std::vector<Ptr<Sprite>> sprites);

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(HitCounterImageListLegacy);
    Ptr<Sprite> Find(const std::string& name) const;

    std::vector<Ptr<Sprite>> m_ComboSprites;
    std::map<std::string, Ptr<Sprite>, std::less<>> dictSprites;
};

/// The same look-ups, from a sprite atlas whose copies' names end in "(Clone)".
class HitCounterImageList : public Component {
public:
    Ptr<Sprite> GetNumberSprite(int level, int digit) const {
        return Find(HitCounterSpriteNames::Number(level, digit));
    }
    Ptr<Sprite> GetUnitSprite(int level) const { return Find(HitCounterSpriteNames::Unit(level)); }
    Ptr<Sprite> GetUnitFirstSprite() const { return Find(HitCounterSpriteNames::UnitFirst()); }
    void SetAtlas(const Ptr<SpriteAtlas>& atlas);

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(HitCounterImageList);
    Ptr<Sprite> Find(const std::string& name) const;

    Ptr<SpriteAtlas> m_Atlas;
    std::map<std::string, Ptr<Sprite>, std::less<>> dictSprites;
};

} // namespace Velk
