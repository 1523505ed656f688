#pragma once

#include "actors/control/PlayerControlTypes.h"
#include "engine/scene/Component.h"

namespace Velk {

class Character;
class ISkillModel;
class PlayerController;
class UIComboCutInItem;

VELK_ENUM(UIComboCutInAlertBehaviourType, OneShot = 0, HoldStart = 1, HoldEnd = 2);

/// Names each flick skill that the controlled character starts, and tells why a skill could not be used, on two
/// banners that take turns: a new one shows in front while the last plays its hide behind it. Nothing shows while a
/// notice effect is on screen.
class UIComboCutIn : public Component {
public:
    using AlertBehaviourType = UIComboCutInAlertBehaviourType;

    /// Makes the second banner and keeps out of the way of notice effects.
    void Initialize();
    /// Follows the character's actions and its controller's events.
    void Register(const Handle<Character>& character);
    void Unregister();
    bool IsValidate() const;
    void Validate() { m_IsValidate = true; }
    void Invalidate();
    /// Hides the banner shown, rotates the two and gives the one to show.
    Handle<UIComboCutInItem> Next();
    bool CanShowItem() const { return IsValidate() && !m_ComboCutInItemQueue.empty(); }
    void HideImmediately();
    void OnPlayAction(const Ptr<ISkillModel>& skill);
    void OnControllEvent(PlayerControllerEvent event, ComboCommandType commandType);
    void OnReset() { HideImmediately(); }
    /// None for an event without a message, empty for a tap.
    static std::optional<std::string> GetAlertMessage(PlayerControllerEvent event, ComboCommandType commandType);
    static AlertBehaviourType GetAlertBehaviour(PlayerControllerEvent event);
    /// Follows every party unit's character's actions.
    void RegisterPlayerEvents();
    void OnFailedSkillToShortSp(ComboCommandType) {}
    void OnFailedSkillToNoneExists(ComboCommandType commandType);

    const std::deque<Handle<UIComboCutInItem>>& Items() const { return m_ComboCutInItemQueue; }

protected:
    void WhenCreated() override { m_IsValidate = true; }
    void WhenDestroyed() override;

private:
    VELK_REFLECT(UIComboCutIn);

    float CurrentSpRate() const;

    Handle<UIComboCutInItem> m_ComboCutInItem;
    std::deque<Handle<UIComboCutInItem>> m_ComboCutInItemQueue;
    bool m_IsValidate = true;
    Handle<Character> m_Target;
    Handle<PlayerController> m_PlayerCtl;
    float m_PrevSpRate = 0;
    bool m_IsInitialized = false;
};

} // namespace Velk
