#pragma once

#include "app/widgets/icons/SpriteSets.h"
#include "data/battle/BattleEnums.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
class Tween;
} // namespace Engine

namespace Velk {

class Character;
class EnchantStatus;

/// The icons of the status effects, by effect type.
class AdditionalEffectSpriteSet final : public EnumSpriteSet<AdditionalEffectType> {};

VELK_ENUM(UIEnchantIconType, Buff = 0, Debuff = 1, Abnormal = 2, Other = 3);

/// One slot of a status-effect row: the effect's icon in the frame of its kind, with an up arrow for a buff and a
/// down arrow for a debuff.
class UIEnchantIcon : public Component {
public:
    using Type = UIEnchantIconType;

    struct EnchantSetting {
        Ptr<Sprite> ArrowIcon;
        bool operator==(const EnchantSetting&) const = default;
    };

    /// Without a sprite, the slot is empty.
    void SetIcon(const Ptr<Sprite>& sprite, AdditionalEffectType type);
    void SetDefault();
    void SetEnabled(bool enabled);
    void SetEnchantIcon(const UIEnchantIcon& other) { SetIcon(other.IconSprite(), other.m_AdditionEffectType); }
    Ptr<Sprite> IconSprite() const;
    AdditionalEffectType GetAdditionalEffectType() const { return m_AdditionEffectType; }
    Type IconType() const { return m_Type; }
    static Type GetEffectType(AdditionalEffectType type);
    bool IsShown() const;

private:
    VELK_REFLECT(UIEnchantIcon);

    void UpdateFrameImage();

    EnchantSetting m_BuffSetting;
    EnchantSetting m_DebuffSetting;
    Handle<Image> m_Arrow;
    Handle<SceneObject> m_BuffFrame;
    Handle<SceneObject> m_DebuffFrame;
    Handle<Image> m_Icon;
    Type m_Type = Type::Other;
    AdditionalEffectType m_AdditionEffectType{};
};

/// A row of status-effect slots. With more effects than slots it pages through them, one page every 4 s, fading.
class UIEnchantIconList : public Component {
public:
    struct IconInfo {
        Ptr<Sprite> IconSprite;
        AdditionalEffectType Type{};
    };

    static constexpr float PAGE_CYCLE = 4;
    static constexpr float PAGE_FADE = 0.1f;

    /// Makes the slots on first use, else empties them.
    void Initalized();
    void AddIcon(const Ptr<Sprite>& sprite, AdditionalEffectType type);
    void RemoveIcon(AdditionalEffectType type);
    void Dispose();
    static bool CheckIgnoreIcon(AdditionalEffectType type);

    int CurrentPageIndex() const { return m_CurrentPageIndex; }
    const std::vector<Handle<UIEnchantIcon>>& Slots() const { return m_EnchantIconList; }
    const std::vector<IconInfo>& Entries() const { return m_IconInfoList; }
    Action<> OnIconUpdate;

private:
    VELK_REFLECT(UIEnchantIconList);

    bool RefreshIconsView(int page);
    void ForwardPage(bool fade);
    void BackPage();
    Routine AutoPageUpdateLoop(float cycle);
    Routine FadeToPage(int page);
    void StopPaging();
    int IconLength() const { return m_IconLength; }

    Handle<UIEnchantIcon> m_EnchantIconPrefab;
    int m_IconLength = 4;
    Handle<CanvasGroup> m_CanvasGroup;
    int m_CurrentPageIndex = 0;
    std::vector<Handle<UIEnchantIcon>> m_EnchantIconList;
    std::vector<IconInfo> m_IconInfoList;
    RoutineHandle m_PageAutoUpdate;
    RoutineHandle m_Fade;
};

/// Ties a status-effect row to one character's effects.
class UIEnchantIconController final : public Object {
public:
    UIEnchantIconController(const Handle<Character>& character, const Handle<UIEnchantIconList>& list,
                            const Ptr<AdditionalEffectSpriteSet>& spriteSet);
    void AddPlayerEffectIcon(AdditionalEffectType type);
    void RemovePlayerEffectIcon(AdditionalEffectType type);
    /// The row shows another character's effects from now on, as a pooled window takes another owner.
    void SetTarget(const Handle<Character>& character);
    void Dispose();

private:
    /// Fills the row with the target's effects and follows their changes.
    void Bind();

    Handle<UIEnchantIconList> m_IconList;
    Ptr<EnchantStatus> m_TargetStatus;
    Ptr<AdditionalEffectSpriteSet> m_SpriteSet;
};

} // namespace Velk
