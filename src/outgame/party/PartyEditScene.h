#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "data/RecordsFwd.h"

namespace Velk {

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

protected:
    void Back() override;

private:
    VELK_REFLECT(PartyEditScene);
};

} // namespace Velk
