#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "data/RecordsFwd.h"
#include "framework/futures/Future.h"

namespace Velk {

class PartyEditModel;

/// What the party edit screen is opened with.
class PartyEditSceneParam final : public Object {
public:
    /// The user whose party is edited.
    std::string UserId;
    /// 0 or less: the user's current party.
    int32_t PartyNo = 0;
    bool IsActiveHomeButton = true;
    /// The entry regulations of the quest that the party is edited for; empty for none.
    std::vector<Ptr<QuestEntranceRegulationModel>> RegulationModels;
    /// Told when the screen is left and the party in play changed.
    Action<> OnChangePartyUnit;

    void OnClose(const Action<>& action) { m_OnClose = action; }
    void InvokeOnClose() const { m_OnClose(); }

private:
    Action<> m_OnClose;
};

/// The party edit screen: the three units of a party on the party stage, paged, renamed and changed, saved as the
/// player leaves.
class PartyEditScene : public PlaceholderSceneOf<PartyEditSceneParam> {
public:
    using SceneParam = PartyEditSceneParam;
    /// `ChangePartyMember`: the party was loaded again.
    VELK_MEMBER_ENUM(Event, ChangePartyMember = 1);
    /// Moves the field party to these units: in town the leader walks as a human, built anew when the leader changed;
    /// the player keeps its place and facing, and the screens are told that the party changed.
    static Routine LoadParty(std::vector<Ptr<UserPartyUnitModel>> units);

    /// None until the screen is created.
    const Ptr<PartyEditModel>& Model() const { return m_Model; }

    /// Saves the shown party when it changed, then calls back.
    Routine SavePartyIfModified(Action<> onComplete);
    /// Sends the whole party when a unit changed or a recommendation filled it, and the name alone when only the name
    /// changed; then calls back, also when nothing was sent or the request failed.
    Routine SaveParty(Action<> onComplete);
    /// The name alone, the units in their order.
    Routine SavePartySimple();
    /// Makes the shown party the one in play.
    Routine SaveSelectedParty();
    /// Makes the shown party the one in play when it is another or its units changed since the screen opened, and
    /// moves the field party to the changed units; calls back with whether the party in play changed.
    Routine SelectPartyRoutine(Action<bool> onComplete);
    /// Completes with the saved unit records; none when the request failed.
    Ptr<IFuture<std::vector<Ptr<UserPartyUnitModel>>>> SavePartyUnits();

protected:
    Routine OnCreateSceneImpl() override;
    void Back() override;

private:
    VELK_REFLECT(PartyEditScene);

    void Leave(bool changed);

    Ptr<PartyEditModel> m_Model;
    bool m_IsClickedBackButton = false;
};

} // namespace Velk
