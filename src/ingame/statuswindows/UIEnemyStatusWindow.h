#pragma once

#include "ingame/statuswindows/UIStatusWindow.h"

namespace Engine {
class Canvas;
class Image;
class Text;
} // namespace Engine

namespace Velk {

class AdditionalEffectSpriteSet;
class Character;
class ElementalSpriteSet;
class UIEnchantIconController;
class UIEnchantIconList;
class UIGauge;
enum class MapIconType;

/// The window over an ordinary enemy: its HP gauge every frame, and for one enemy of each name (or only the player's
/// target while there is one) its name, element and status effects; marks for strong enemies and for the enemies the
/// quest asks to defeat.
class UIEnemyStatusWindow : public UIStatusWindow {
public:
    const Handle<Character>& Owner() const { return m_Owner; }
    /// Places the window; a new enemy also sets it up.
    void SetOwner(const Handle<Character>& owner);

    /// Switches the window's own step off, sets the gauge at once and places the window without fitting.
    void UpdateStatus(const Handle<Character>& character);
    virtual void SetActiveCharaInfoLabel(bool active);
    bool IsActiveCharaInfo() const { return m_PrevActiveCharaInfo; }
    void UpdateCharaInfoLabel();
    /// The element of the enemy's record; the icon hides for an element without a sprite.
    void SetElementalIcon(const Ptr<ElementalSpriteSet>& sprites);
    void SetActiveQuestTargetIcon(bool active);
    /// Puts the mini-map's icon of that type on the quest flag, at its sprite's size, and shows it.
    void LoadTargetIcon(MapIconType type);
    void UpdateStrongIcon(const Handle<Character>& player);
    static bool IsStrongEnemy(const Character& player, const Character& enemy);
    /// "???" for an enemy of unknown name.
    /// A view of the enemy record's name, or of "???" for an enemy whose name is not known; valid while the record is.
    static std::string_view NameOf(const Character& enemy);

    const Handle<UIGauge>& HpMeter() const { return m_HPMeter; }
    const Handle<UIEnchantIconList>& EnchantIconList() const { return m_EnchantIconList; }
    bool IsQuestTargetShown() const;
    bool IsStrongShown() const;

protected:
    void WhenCreated() override;
    void AfterFrameStep() override;

private:
    VELK_REFLECT(UIEnemyStatusWindow);
    void WhenDestroyed() override;

    void PositionUpdate();
    /// For a new enemy: its status-effect icons and its strong mark.
    void Setup();
    void ReleaseEnchantIcons();
    void SetHpAtOnce(const Character& character);
    Vector2 StatusPointInParent(const Character& character) const;

    Handle<UIGauge> m_HPMeter;
    Handle<Text> m_CharaName;
    Handle<Image> m_ElementalIcon;
    Handle<Image> m_QuestTargetFlagIcon;
    Ptr<AdditionalEffectSpriteSet> m_AdditionalEffectSpriteSet;
    Handle<UIEnchantIconList> m_EnchantIconList;
    Handle<Canvas> m_EnchantIconListCanvas;
    Handle<SceneObject> m_DetailRoot;
    Handle<SceneObject> m_StrongIcon;
    Handle<Character> m_Owner;
    Handle<Character> m_PrevOwner;
    bool m_PrevActiveCharaInfo = false;
    Handle<RectTransform> m_Parent;
    Ptr<UIEnchantIconController> m_EnchantIconController;
    bool m_IsOwnStepOn = true;
};

} // namespace Velk
