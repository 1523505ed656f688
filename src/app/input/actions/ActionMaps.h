/*
 * Gives typed access to three maps of one input asset: player control, in-game UI and out-of-game
 * UI. For each map an enum names the actions, an interface receives their events, and a class
 * derived from ActionMapAccessor joins the two. The base class looks the actions up once, on
 * construction, and keeps them in enum order, so each named getter is an index into that list.
 * Enabling a map and setting its receiver are separate steps.
 */
#pragma once

#include "engine/input/actions/InputActionAsset.h"

namespace Velk {

// Both the names and the values matter. The names are looked up in the asset, so renaming one here
// without the asset makes construction throw. The values index the stored actions, so they must
// run from 0 without gaps.
VELK_ENUM(VelkInputAction_Player, Move = 0, Look = 1, Attack = 2, Step = 3, LockOn = 4, Opmon1 = 5, Opmon2 = 6,
          CharacterChange1 = 7, CharacterChange2 = 8, LongTapSkill = 9, OmegaDrive = 10, InteractGimmick = 11,
          InteractGimmickSub = 12, FlickSkillUp = 13, FlickSkillDown = 14, FlickSkillLeft = 15, FlickSkillRight = 16);
// A new last entry must also be named in the InGameUIActions constructor, which builds its list up
// to that id.
VELK_ENUM(VelkInputAction_InGameUI, Menu = 0, QuestGoal = 1);
// Menu is 8 here and 0 in the InGameUI enum. An id has meaning only within its own map.
VELK_ENUM(VelkInputAction_OutGameUI, Submit = 0, Cancel = 1, X = 2, Y = 3, LB = 4, RB = 5, LT = 6, RT = 7, Menu = 8,
          View = 9, DPadUp = 10, DPadLeft = 11, DPadRight = 12, DPadDown = 13, LeftStick = 14, RightStick = 15);

// A receiver hears all three phases of every action of its map.

class IPlayerActions {
public:
    virtual ~IPlayerActions() = default;
    // Called when the action starts, is performed and is canceled, so an implementation that wants
    // a single phase has to tell them apart itself. The same holds for the other methods of these
    // interfaces.
    virtual void OnMove(const InputContext& context) = 0;
    virtual void OnLook(const InputContext& context) = 0;
    virtual void OnAttack(const InputContext& context) = 0;
    virtual void OnStep(const InputContext& context) = 0;
    virtual void OnLockOn(const InputContext& context) = 0;
    virtual void OnOpmon1(const InputContext& context) = 0;
    virtual void OnOpmon2(const InputContext& context) = 0;
    virtual void OnCharacterChange1(const InputContext& context) = 0;
    virtual void OnCharacterChange2(const InputContext& context) = 0;
    virtual void OnLongTapSkill(const InputContext& context) = 0;
    virtual void OnOmegaDrive(const InputContext& context) = 0;
    virtual void OnInteractGimmick(const InputContext& context) = 0;
    virtual void OnInteractGimmickSub(const InputContext& context) = 0;
    virtual void OnFlickSkillUp(const InputContext& context) = 0;
    virtual void OnFlickSkillDown(const InputContext& context) = 0;
    virtual void OnFlickSkillLeft(const InputContext& context) = 0;
    // A method added to this interface is not called until it is also listed in
    // PlayerActions::SetCallbacks, at the position of its enum value.
    virtual void OnFlickSkillRight(const InputContext& context) = 0;
};

class IInGameUIActions {
public:
    virtual ~IInGameUIActions() = default;
    // Has the same signature as IOutGameUIActions::OnMenu, so a class that implements both
    // interfaces with one override gets the Menu action of both maps there.
    virtual void OnMenu(const InputContext& context) = 0;
    virtual void OnQuestGoal(const InputContext& context) = 0;
};

class IOutGameUIActions {
public:
    virtual ~IOutGameUIActions() = default;
    virtual void OnSubmit(const InputContext& context) = 0;
    virtual void OnCancel(const InputContext& context) = 0;
    virtual void OnX(const InputContext& context) = 0;
    virtual void OnY(const InputContext& context) = 0;
    virtual void OnLB(const InputContext& context) = 0;
    virtual void OnRB(const InputContext& context) = 0;
    virtual void OnLT(const InputContext& context) = 0;
    virtual void OnRT(const InputContext& context) = 0;
    virtual void OnMenu(const InputContext& context) = 0;
    virtual void OnView(const InputContext& context) = 0;
    // These four arrive as separate actions, unlike the sticks below, which have one method each.
    virtual void OnDPadUp(const InputContext& context) = 0;
    virtual void OnDPadLeft(const InputContext& context) = 0;
    virtual void OnDPadRight(const InputContext& context) = 0;
    virtual void OnDPadDown(const InputContext& context) = 0;
    virtual void OnLeftStick(const InputContext& context) = 0;
    virtual void OnRightStick(const InputContext& context) = 0;
};

/// One map of the game's actions, and its receiver. The derived classes name its actions.
class ActionMapAccessor {
public:
    const Ptr<InputActionMap>& Get() const { return m_Map; }
    // Lets an accessor be passed directly where a map pointer is expected.
    operator const Ptr<InputActionMap>&() const { return m_Map; }
    // Const because it changes the map that is pointed to, not the accessor. Other holders of the
    // same map see the change.
    void Enable() const { m_Map->Enable(); }
    void Disable() const { m_Map->Disable(); }
    bool enabled() const { return m_Map->IsEnabled(); }

protected:
    /// Throws when the map or one of the actions is missing.
    ActionMapAccessor(const InputActionAsset& asset, std::string_view map, std::span<const std::string> actions);

    // The id is the position in m_Actions, so At(Id::LockOn) returns the fifth action, index 4. An
    // id past the end throws rather than reading outside the list. The reference stays valid as
    // long as the accessor does, since the list is filled only on construction.
    template <class Id>
    const Ptr<InputAction>& At(Id id) const {
        return m_Actions.at(static_cast<std::size_t>(id));
    }
    /// One handler for each action, in place of the earlier ones.
    void SetHandlers(std::vector<Action<InputContext>> handlers);

private:
    // Set before the actions, which are looked up through it.
    Ptr<InputActionMap> m_Map;
    // In enum order. Reordering it would make the getters return the wrong actions and SetHandlers
    // pair the wrong methods.
    std::vector<Ptr<InputAction>> m_Actions;
    // Holds three subscriptions for each handler that was set. They last until the next
    // SetHandlers or the end of the accessor, so the accessor has to live as long as the receiver
    // is to be called.
    std::vector<Subscription> m_Handlers;
};

// InputManager gives this map the player action handler as its receiver in Init, and passes Move,
// Look and LockOn to that handler directly as well.
class PlayerActions : public ActionMapAccessor {
public:
    using Id = VelkInputAction_Player;

    explicit PlayerActions(const InputActionAsset& asset);
    /// Replaces the receiver, which is not kept alive. None removes it.
    void SetCallbacks(const Ptr<IPlayerActions>& receiver);

    const Ptr<InputAction>& Move() const { return At(Id::Move); }
    const Ptr<InputAction>& Look() const { return At(Id::Look); }
    const Ptr<InputAction>& Attack() const { return At(Id::Attack); }
    const Ptr<InputAction>& Step() const { return At(Id::Step); }
    const Ptr<InputAction>& LockOn() const { return At(Id::LockOn); }
    const Ptr<InputAction>& Opmon1() const { return At(Id::Opmon1); }
    const Ptr<InputAction>& Opmon2() const { return At(Id::Opmon2); }
    const Ptr<InputAction>& CharacterChange1() const { return At(Id::CharacterChange1); }
    const Ptr<InputAction>& CharacterChange2() const { return At(Id::CharacterChange2); }
    const Ptr<InputAction>& LongTapSkill() const { return At(Id::LongTapSkill); }
    const Ptr<InputAction>& OmegaDrive() const { return At(Id::OmegaDrive); }
    const Ptr<InputAction>& InteractGimmick() const { return At(Id::InteractGimmick); }
    const Ptr<InputAction>& InteractGimmickSub() const { return At(Id::InteractGimmickSub); }
    const Ptr<InputAction>& FlickSkillUp() const { return At(Id::FlickSkillUp); }
    const Ptr<InputAction>& FlickSkillDown() const { return At(Id::FlickSkillDown); }
    const Ptr<InputAction>& FlickSkillLeft() const { return At(Id::FlickSkillLeft); }
    const Ptr<InputAction>& FlickSkillRight() const { return At(Id::FlickSkillRight); }
};

// Enabled and disabled by InputManager together with the Player map, though the player-control
// lock leaves it running.
class InGameUIActions : public ActionMapAccessor {
public:
    using Id = VelkInputAction_InGameUI;

    explicit InGameUIActions(const InputActionAsset& asset);
    /// Replaces the receiver, which is not kept alive. None removes it.
    void SetCallbacks(const Ptr<IInGameUIActions>& receiver);

    const Ptr<InputAction>& Menu() const { return At(Id::Menu); }
    const Ptr<InputAction>& QuestGoal() const { return At(Id::QuestGoal); }
};

// The counterpart of the other two maps: InputManager enables it when they are disabled, and
// disables it when they come back.
class OutGameUIActions : public ActionMapAccessor {
public:
    using Id = VelkInputAction_OutGameUI;

    explicit OutGameUIActions(const InputActionAsset& asset);
    /// Replaces the receiver, which is not kept alive. None removes it.
    void SetCallbacks(const Ptr<IOutGameUIActions>& receiver);

    const Ptr<InputAction>& Submit() const { return At(Id::Submit); }
    const Ptr<InputAction>& Cancel() const { return At(Id::Cancel); }
    const Ptr<InputAction>& X() const { return At(Id::X); }
    const Ptr<InputAction>& Y() const { return At(Id::Y); }
    const Ptr<InputAction>& LB() const { return At(Id::LB); }
    const Ptr<InputAction>& RB() const { return At(Id::RB); }
    const Ptr<InputAction>& LT() const { return At(Id::LT); }
    const Ptr<InputAction>& RT() const { return At(Id::RT); }
    // The Menu of this map, a different action from InGameUIActions::Menu, with its own receiver.
    const Ptr<InputAction>& Menu() const { return At(Id::Menu); }
    const Ptr<InputAction>& View() const { return At(Id::View); }
    const Ptr<InputAction>& DPadUp() const { return At(Id::DPadUp); }
    const Ptr<InputAction>& DPadLeft() const { return At(Id::DPadLeft); }
    const Ptr<InputAction>& DPadRight() const { return At(Id::DPadRight); }
    const Ptr<InputAction>& DPadDown() const { return At(Id::DPadDown); }
    const Ptr<InputAction>& LeftStick() const { return At(Id::LeftStick); }
    const Ptr<InputAction>& RightStick() const { return At(Id::RightStick); }
};

} // namespace Velk
