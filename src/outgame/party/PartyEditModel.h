#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "net/endpoints/tutorial/TutorialUnitApis.h"
#include "net/endpoints/units/PartyApis.h"
#include "outgame/party/recommend/PartyRecommendor.h"
#include "outgame/units/unitdetail/IPartyUnitDetails.h"

namespace Velk {

class UIGenericStatus;

/// The registry side of one party edit: the party shown now and a snapshot of the party that was in play when the edit
/// began, which switching parties leaves as it was.
class PartyEditInfoModel final : public Object {
public:
    /// Parties numbered from 0 to this count among the user's; higher ones never show in the editor.
    static constexpr int32_t PARTY_NO_LIMIT = 30;

    /// A party number below 1 stands for the signed-in user's current party.
    PartyEditInfoModel(std::string userId, int32_t partyNo);

    const std::string& UserId() const { return m_UserId; }
    bool IsSelf() const { return m_IsSelf; }
    const Ptr<UserPartyModel>& Party() const { return m_Party; }
    /// The registry's records of the party's units, ordered by number.
    const std::vector<Ptr<UserPartyUnitModel>>& Units() const { return m_Units; }
    const Ptr<UserPartyModel>& CurrentPlayingParty() const { return m_CurrentPlayingParty; }
    const std::vector<Ptr<UserPartyUnitModel>>& CurrentPlayingPartyUnits() const { return m_CurrentPlayingPartyUnits; }

    /// Shows the user's party of that number; the snapshot stays.
    void ChangeParty(int32_t partyNo);
    /// The highest number among the user's parties below the limit.
    int32_t GetPartyMaxNo() const;
    /// Ordered by number.
    std::vector<Ptr<UserPartyModel>> GetUserParties() const;

private:
    std::string m_UserId;
    bool m_IsSelf = false;
    Ptr<UserPartyModel> m_Party;
    std::vector<Ptr<UserPartyUnitModel>> m_Units;
    Ptr<UserPartyModel> m_CurrentPlayingParty;
    std::vector<Ptr<UserPartyUnitModel>> m_CurrentPlayingPartyUnits;
};

/// One unit slot being edited: the saved record, which save answers update in place, and a copy that the screens
/// change.
class PartyEditUnitModel final : public Object {
public:
    explicit PartyEditUnitModel(const Ptr<UserPartyUnitModel>& unit) { Reset(unit); }

    /// Takes the record as the saved one and starts the copy from it anew.
    void Reset(const Ptr<UserPartyUnitModel>& unit);
    void Reset() { Reset(m_CurrentUnit); }
    /// The copy being edited.
    const Ptr<UserPartyUnitModel>& Unit() const { return m_EditUnit ? m_EditUnit : m_CurrentUnit; }
    /// Copies the elements of the unit into the copy; none is ignored.
    void SetUnit(const Ptr<UserPartyUnitModel>& unit);
    const Ptr<UserPartyUnitModel>& CurrentUnit() const { return m_CurrentUnit; }
    /// The copy's elements differ from the saved record's.
    bool IsModified() const;
    /// Some slot of the copy is empty and the recommendation has a skill for it.
    bool IsRemainSettableSkillSlots() const;
    /// The unit's display status; none while it holds no character.
    const Ptr<UIGenericStatus>& Status() const { return m_Status; }
    /// Tells the views that the unit changed, as after its save.
    void UpdateInnerModel() { onValueChanged(*this); }

    // Element setters of the copy; none tells the views.
    void SetCharacter(const std::string& id);
    void SetMoumon(const std::string& id);
    void SetOpmon(const std::string& id, OptionMonsterStandType standType);
    void SetWeapon(const std::string& id);
    void SetAccessory(const std::string& id, int32_t index);
    /// Empties every place and every skill slot of the copy.
    void DissoluteUnit();

    // What the unit's slot on the edit screen asks for, dispatched to the screens.
    /// Opens the change screen of that event (character, mount monster, option monster, weapon or accessory); the value
    /// is the option monster's stand type or the accessory's number. Any other event is ignored.
    void InvokeChangeUnitElementDispatch(int32_t event, int32_t value) const;
    void InvokeShowFlickSkillChangeView() const;
    void InvokeShowUnitDetailView() const;

    Action<const PartyEditUnitModel&> onValueChanged;

private:
    static Ptr<UIGenericStatus> StatusOf(const Ptr<UserPartyUnitModel>& unit);

    Ptr<UserPartyUnitModel> m_CurrentUnit;
    Ptr<UserPartyUnitModel> m_EditUnit;
    Ptr<UIGenericStatus> m_Status;
};

class PlayerSkillInfo;

namespace UserPartyUnitModelExtensions {
inline constexpr int32_t LeaderUnitNo() {
    return 1;
}
bool IsLeader(const UserPartyUnitModel& unit);
/// The skills that the unit may put on that input: the character's own, and the mount monster's (or, without one, its
/// mount type's default's first), each once with both parts of its level.
std::vector<Ptr<PlayerSkillInfo>> GetSkillsBelongTo(const UserPartyUnitModel& unit, ComboCommandType commandType);
} // namespace UserPartyUnitModelExtensions

/// What opens a unit change screen: the unit, and the option monster's side or the accessory's number.
class PartyChangeUnitElementParameter final : public Object {
public:
    Ptr<PartyEditUnitModel> unit;
    OptionMonsterStandType standType = OptionMonsterStandType::None;
    int32_t accessoryNo = 1;
    Action<> onComplete;
};

/// One party being edited: its name and its three unit slots, the change tests and the requests that save them.
class PartyEditModel final : public Object, public IPartyUnitDetails {
public:
    explicit PartyEditModel(Ptr<PartyEditInfoModel> inner);

    const Ptr<PartyEditInfoModel>& InnerModel() const { return m_InnerModel; }
    const std::vector<Ptr<PartyEditUnitModel>>& Units() const override { return m_Units; }
    /// The edited name, or else the saved one.
    std::string PartyName() const;
    /// An edit back to the saved name counts as none.
    void SetPartyName(const std::string& name);
    bool IsEditByRecommend() const { return m_IsEditByRecommend; }
    void SetIsEditByRecommend(bool edited) { m_IsEditByRecommend = edited; }
    void ResetRecommendedFlag() { m_IsEditByRecommend = false; }
    bool HomeButtonActive() const { return m_HomeButtonActive; }
    void SetHomeButtonActive(bool active) { m_HomeButtonActive = active; }

    /// The name changed.
    bool IsModifiedSimply() const { return !m_NewPartyName.empty(); }
    /// The name or a unit changed.
    bool IsModified() const;
    /// Whether some unit changed.
    bool IsUnitModified() const;
    /// The working units whose elements differ from the party that was in play when the edit began, unit number by
    /// unit number; the argument takes no part.
    std::vector<Ptr<UserPartyUnitModel>> GetModifiedUnitsFrom(int32_t partyNo) const;

    /// None for a number that no slot has.
    Ptr<PartyEditUnitModel> GetUnit(int32_t unitNo) const override;
    int32_t GetAssignedUnitCount() const override;
    /// The units that hold a character, by number.
    std::vector<Ptr<UserPartyUnitModel>> GetIncludedUserPartyUnits() const override;

    /// Swaps everything but the identity of two slots.
    void ExchangeUnits(int32_t unitNoA, int32_t unitNoB);
    void ExchangeUnits(const Ptr<PartyEditUnitModel>& a, const Ptr<PartyEditUnitModel>& b);
    void ChangePartyPrev();
    void ChangePartyNext();
    /// Shows another party, wrapping round past either end; unsaved edits are dropped. Nothing while a tutorial runs.
    void ChangeCurrentParty(int32_t partyNo);
    /// Tells the views that the party changed, as after its save.
    void UpdateInnerModel();
    /// Replaces the working units by the recommendation's from everything the party's owner has; nothing is sent.
    /// False when it could not make a party, after its dialog when too few candidates were left.
    bool SetRecommendedParty(const PartyRecommendor::Condition& condition);
    /// Lets the recommendation fill the empty skill slots of the unit's working copy, and marks the edit as
    /// recommended.
    void SetRecommendedUnitSkillSets(const Ptr<PartyEditUnitModel>& unit);
    void SetRecommendedUnitSkillSets(const std::vector<Ptr<PartyEditUnitModel>>& units);

    /// The designs of the changed units, in slot order.
    std::vector<Ptr<UserPartyUnitDesignModel>> CreatePartyUnitDesigns() const;
    Ptr<PartySelectApi> CreatePartySelectApi() const;
    /// The caller sets the swap numbers.
    Ptr<PartyEditSimplyApi> CreatePartyEditSimplyApi();
    Ptr<PartyEditApi> CreatePartyEditApi();
    /// The full save, as the running tutorial's step.
    Ptr<TutorialPartyEditApi> CreateTutorialPartyEditApi();

    Action<const PartyEditModel&> onChangeParty;
    Action<const std::string&> onValueChangedPartyName;

private:
    void ResetEditDataByInnerModel();

    Ptr<PartyEditInfoModel> m_InnerModel;
    std::vector<Ptr<PartyEditUnitModel>> m_Units;
    std::string m_NewPartyName;
    bool m_IsEditByRecommend = false;
    bool m_HomeButtonActive = true;
};

} // namespace Velk
