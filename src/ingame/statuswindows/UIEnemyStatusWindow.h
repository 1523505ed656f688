#pragma once

#include "ingame/statuswindows/UIStatusWindow.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Velk {

class Character;
class UIGauge;

/// The window over an ordinary enemy: its HP gauge every frame, and for one enemy of each name (or only the player's
/// target while there is one) its name; marks for strong enemies and for the enemies the quest asks to defeat.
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
    void SetActiveQuestTargetIcon(bool active);
    void UpdateStrongIcon(const Handle<Character>& player);
    static bool IsStrongEnemy(const Character& player, const Character& enemy);
    /// "???" for an enemy of unknown name.
    /// A view of the enemy record's name, or of "???" for an enemy whose name is not known; valid while the record is.
    static std::string_view NameOf(const Character& enemy);

    const Handle<UIGauge>& HpMeter() const { return m_HPMeter; }
    bool IsQuestTargetShown() const;
    bool IsStrongShown() const;

protected:
    void WhenCreated() override;
    void AfterFrameStep() override;

private:
    VELK_REFLECT(UIEnemyStatusWindow);

    void PositionUpdate();
    void Setup();
    void SetHpAtOnce(const Character& character);
    Vector2 StatusPointInParent(const Character& character) const;

    Handle<UIGauge> m_HPMeter;
    Handle<Text> m_CharaName;
    Handle<Image> m_ElementalIcon;
    Handle<Image> m_QuestTargetFlagIcon;
    Handle<SceneObject> m_DetailRoot;
    Handle<SceneObject> m_StrongIcon;
    Handle<Character> m_Owner;
    Handle<Character> m_PrevOwner;
    bool m_PrevActiveCharaInfo = false;
    Handle<RectTransform> m_Parent;
    bool m_IsOwnStepOn = true;
};

} // namespace Velk
