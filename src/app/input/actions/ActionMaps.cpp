/*
 * Ties the three typed map classes to the input asset. Each constructor derives action names from
 * its enum and looks them up in that order, so an enum value is also the index of its action.
 * SetCallbacks then passes the receiver's methods in the same order, and SetHandlers pairs them
 * with the actions by position.
 */
#include "app/input/actions/ActionMaps.h"

namespace Velk {
namespace {

// Needs an enum that counts up from 0 without gaps. For QuestGoal = 1 it returns Menu and
// QuestGoal.
template <class Id>
std::vector<std::string> NamesUpTo(Id last) {
    std::vector<std::string> names;
    for (int id = 0; id <= static_cast<int>(last); ++id)
        names.push_back(EnumName(static_cast<Id>(id)));
    return names;
}

// Keeps the order of the arguments, which SetHandlers relies on.
template <class Receiver, class... Methods>
std::vector<Action<InputContext>> HandlersOf(const Ptr<Receiver>& receiver, Methods... methods) {
    return {Action<InputContext>(receiver, methods)...};
}

} // namespace

ActionMapAccessor::ActionMapAccessor(const InputActionAsset& asset, std::string_view map,
                                     std::span<const std::string> actions)
    : m_Map(asset.FindActionMap(map)) {
    for (const std::string& name : actions)
        m_Actions.push_back(m_Map->FindAction(name, true));
}

// Dropping the old subscriptions first keeps an earlier receiver from hearing events beside the
// new one. Each handler is subscribed three times, so the 17 Player actions make 51 subscriptions.
// More handlers than actions makes at() throw.
void ActionMapAccessor::SetHandlers(std::vector<Action<InputContext>> handlers) {
    m_Handlers.clear();
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        InputAction& action = *m_Actions.at(i);
        for (Action<InputContext>* event : {&action.onStarted, &action.onPerformed, &action.onCanceled})
            m_Handlers.push_back(event->Subscribe(handlers[i]));
    }
}

// The id named here must be the enum's last; an action added after it would not be looked up.
PlayerActions::PlayerActions(const InputActionAsset& asset)
    : ActionMapAccessor(asset, "Player", NamesUpTo(Id::FlickSkillRight)) {}

void PlayerActions::SetCallbacks(const Ptr<IPlayerActions>& receiver) {
    using On = IPlayerActions;
    // The order must follow VelkInputAction_Player. The methods share one signature, so a swapped
    // pair still compiles but sends each action to the other's method.
    SetHandlers(HandlersOf(receiver, &On::OnMove, &On::OnLook, &On::OnAttack, &On::OnStep, &On::OnLockOn, &On::OnOpmon1,
                           &On::OnOpmon2, &On::OnCharacterChange1, &On::OnCharacterChange2, &On::OnLongTapSkill,
                           &On::OnOmegaDrive, &On::OnInteractGimmick, &On::OnInteractGimmickSub, &On::OnFlickSkillUp,
                           &On::OnFlickSkillDown, &On::OnFlickSkillLeft, &On::OnFlickSkillRight));
}

InGameUIActions::InGameUIActions(const InputActionAsset& asset)
    : ActionMapAccessor(asset, "InGameUI", NamesUpTo(Id::QuestGoal)) {}

void InGameUIActions::SetCallbacks(const Ptr<IInGameUIActions>& receiver) {
    using On = IInGameUIActions;
    SetHandlers(HandlersOf(receiver, &On::OnMenu, &On::OnQuestGoal));
}

OutGameUIActions::OutGameUIActions(const InputActionAsset& asset)
    : ActionMapAccessor(asset, "OutGameUI", NamesUpTo(Id::RightStick)) {}

void OutGameUIActions::SetCallbacks(const Ptr<IOutGameUIActions>& receiver) {
    using On = IOutGameUIActions;
    // Follows the enum here too, where the pad directions run up, left, right, down.
    SetHandlers(HandlersOf(receiver, &On::OnSubmit, &On::OnCancel, &On::OnX, &On::OnY, &On::OnLB, &On::OnRB, &On::OnLT,
                           &On::OnRT, &On::OnMenu, &On::OnView, &On::OnDPadUp, &On::OnDPadLeft, &On::OnDPadRight,
                           &On::OnDPadDown, &On::OnLeftStick, &On::OnRightStick));
}

} // namespace Velk
