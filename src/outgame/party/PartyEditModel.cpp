/*
 * Keeps a party edit between the registry's records and the edit screens. PartyEditInfoModel looks
 * up the shown party and holds clones of the one the edit began with, while PartyEditModel wraps
 * each unit record in a slot that pairs it with a working copy. Setters, swaps and recommendations
 * change the copies, the change tests compare them with the records or the clones, and the request
 * builders turn the changed ones into designs. Switching parties refills the same slots from other
 * records. The last functions send slots to the screens and list the skills a unit can use.
 */
#include "outgame/party/PartyEditModel.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/skills/PlayerSkillRecords.h"
#include "ingame/map/MapManager.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/party/PartyEditScene.h"
#include "outgame/party/recommend/PartyRecommendor.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "text/TextHolder.h"

namespace Velk {
// Builds the tutorial's form of the save. Without a tutorial controller both the type and the step
// keep their defaults; without its UI only the step does. The designs are made now, so a later
// edit is not part of this request.
Ptr<TutorialPartyEditApi> PartyEditModel::CreateTutorialPartyEditApi() {
    const auto api = Make<TutorialPartyEditApi>();
    const auto request = Make<TutorialRequestPartyEditModel>();
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    if (tutorial) {
        request->TutorialType = tutorial->CurrentTutorialType();
        if (const Ptr<UITutorial>& running = tutorial->GetUITutorial())
            request->TutorialStep = running->GetTutorialStep();
    }
    for (const Ptr<UserPartyUnitDesignModel>& design : CreatePartyUnitDesigns())
        request->UserPartyUnitDesigns.push_back(design);
    api->Param->TutorialRequestPartyEdit = request;
    // The tutorial's request carries no name, so an edited one stays to be saved.
    api->OnSuccess.Add(Action<Ptr<TutorialPartyEditResponse>>(this, [this](const Ptr<TutorialPartyEditResponse>&) {
        for (const Ptr<PartyEditUnitModel>& unit : m_Units)
            unit->UpdateInnerModel();
    }));
    return api;
}

namespace {

constexpr size_t PARTY_UNIT_COUNT = 3;

/// Everything of the user that a recommendation may use.
struct OwnedCandidates {
    std::vector<Ptr<UserCharacterModel>> characters;
    std::vector<Ptr<UserMountMonsterModel>> mountMonsters;
    std::vector<Ptr<UserOptionMonsterModel>> optionMonsters;
    std::vector<Ptr<UserWeaponModel>> weapons;
    std::vector<Ptr<UserAccessoryModel>> accessories;

    // The view of the user id is read only while the constructor runs. The lists share the
    // registry's records and do not copy them.
    explicit OwnedCandidates(std::string_view userId) {
        const auto mine = [userId](const auto& record) { return std::string_view(record->UserId) == userId; };
        for (const Ptr<UserCharacterModel>& each : Database::I().UserCharacters())
            if (mine(each) && each->Status == UserCharaStatus::Playable)
                characters.push_back(each);
        for (const Ptr<UserMountMonsterModel>& each : Database::I().UserMountMonsters())
            if (mine(each) && each->Status == MonsterStatus::Normal)
                mountMonsters.push_back(each);
        // A wider test than the mount monsters': every status but Deleted passes here, while a
        // mount monster must be Normal.
        for (const Ptr<UserOptionMonsterModel>& each : Database::I().UserOptionMonsters())
            if (mine(each) && each->Status != MonsterStatus::Deleted)
                optionMonsters.push_back(each);
        for (const Ptr<UserWeaponModel>& each : Database::I().UserWeapons())
            if (mine(each) && each->Status == EquipmentStatus::Active)
                weapons.push_back(each);
        for (const Ptr<UserAccessoryModel>& each : Database::I().UserAccessories())
            if (mine(each) && each->Status == EquipmentStatus::Active)
                accessories.push_back(each);
    }
};

} // namespace

// Gathers the owner's usable records, lets the recommendation choose units from them and copies
// each unit's elements into the slot of the same number. No slot is touched and the flag is not
// set until both checks have passed.
bool PartyEditModel::SetRecommendedParty(const PartyRecommendor::Condition& condition) {
    const OwnedCandidates owned(m_InnerModel->UserId());
    std::vector<Ptr<UserPartyUnitModel>> result;
    if (!PartyRecommendor().CreateRecommendUnits(condition, owned.characters, owned.mountMonsters, owned.optionMonsters,
                                                 &owned.weapons, &owned.accessories, result)) {
        CommonDialogParam::Ok(TextHolder::SystemTxt(TextIdSystem::FailedRecommendNotEnoughTargets))->Small()->Show();
        return false;
    }
    // A result of any other size is refused before the first slot is written, so the party is
    // never filled in part. This way out shows no dialog.
    if (result.size() != PARTY_UNIT_COUNT)
        return false;
    for (const Ptr<UserPartyUnitModel>& recommended : result) {
        // Slots are matched by unit number, not by position. A null result, or a number that no
        // slot has, is passed over.
        const auto slot = std::ranges::find_if(m_Units, [&](const Ptr<PartyEditUnitModel>& unit) {
            return recommended && unit->Unit() && unit->Unit()->No == recommended->No;
        });
        if (slot != m_Units.end())
            (*slot)->SetUnit(recommended);
    }
    m_IsEditByRecommend = true;
    return true;
}

bool PartyEditUnitModel::IsRemainSettableSkillSlots() const {
    const Ptr<UserPartyUnitModel>& unit = Unit();
    if (!unit)
        return false;
    const PartyRecommendor recommendor;
    // A skill id below 1 marks an empty slot. False can therefore mean two things: no slot is
    // empty, or the recommendation has nothing for the command types of the empty ones.
    return std::ranges::any_of(unit->PlayerSkillSlots, [&](const Ptr<PlayerSkillSlotModel>& slot) {
        return slot && slot->SkillId < 1 && !recommendor.GetRecommendableFlickSkill(unit, slot->CommandType).empty();
    });
}

void PartyEditModel::SetRecommendedUnitSkillSets(const Ptr<PartyEditUnitModel>& unit) {
    if (!unit || !unit->Unit())
        return;
    // The copy is changed in place and not through SetUnit, so this method neither rebuilds the
    // slot's status nor raises onValueChanged itself.
    PartyRecommendor().UpdateToRecommendedUnitSkills(unit->Unit(), false);
    m_IsEditByRecommend = true;
}

void PartyEditModel::SetRecommendedUnitSkillSets(const std::vector<Ptr<PartyEditUnitModel>>& units) {
    // Slots without a character are skipped; if that leaves none, the recommended flag stays as it
    // was.
    for (const Ptr<PartyEditUnitModel>& unit : units)
        if (unit && unit->Unit() && unit->Unit()->IsExistUserChara())
            SetRecommendedUnitSkillSets(unit);
}

namespace {

Ptr<MyUser> Me() {
    return UserManager::IsValid() ? UserManager::I()->My() : nullptr;
}

// The user id is part of the match, so that another user's party with the same number is not
// taken.
Ptr<UserPartyModel> FindParty(const std::string& userId, int32_t partyNo) {
    return Database::I().UserParties().Find(
        [&](const Ptr<UserPartyModel>& party) { return std::string(party->UserId) == userId && party->No == partyNo; });
}

// An empty list for a missing party lets callers loop over it without a check.
std::vector<Ptr<UserPartyUnitModel>> UnitsOf(const Ptr<UserPartyModel>& party) {
    return party ? party->PartyUnitModelList() : std::vector<Ptr<UserPartyUnitModel>>{};
}

} // namespace

PartyEditInfoModel::PartyEditInfoModel(std::string userId, int32_t partyNo) : m_UserId(std::move(userId)) {
    const Ptr<MyUser> me = Me();
    m_IsSelf = me && std::string(me->UserId()) == m_UserId;
    if (partyNo < 1)
        partyNo = me ? me->GetCurrentPartyNo() : 0;
    ChangeParty(partyNo);
    // The snapshot needs clones because saves update the registry's records in place: shared
    // records would change along with them, and GetModifiedUnitsFrom would lose its point of
    // comparison. ChangeParty has to run first, as it fills m_Party and m_Units.
    if (m_Party)
        m_CurrentPlayingParty = m_Party->Clone<UserPartyModel>();
    for (const Ptr<UserPartyUnitModel>& unit : m_Units)
        m_CurrentPlayingPartyUnits.push_back(unit->Clone<UserPartyUnitModel>());
}

void PartyEditInfoModel::ChangeParty(int32_t partyNo) {
    // A number that the user has no party for gives a null party and an empty unit list.
    m_Party = FindParty(m_UserId, partyNo);
    m_Units = UnitsOf(m_Party);
}

int32_t PartyEditInfoModel::GetPartyMaxNo() const {
    int32_t max = 0;
    for (const Ptr<UserPartyModel>& party : GetUserParties()) {
        // Numbers 0 to 29 count. Parties 1, 2, 5 and 31 give 5, and with none in the range the
        // result is 0.
        if (party->No >= 0 && party->No < PARTY_NO_LIMIT)
            max = std::max(max, party->No);
    }
    return max;
}

std::vector<Ptr<UserPartyModel>> PartyEditInfoModel::GetUserParties() const {
    std::vector<Ptr<UserPartyModel>> parties;
    for (const Ptr<UserPartyModel>& party : Database::I().UserParties()) {
        if (std::string(party->UserId) == m_UserId)
            parties.push_back(party);
    }
    std::ranges::stable_sort(parties, {}, &UserPartyModel::No);
    return parties;
}

void PartyEditUnitModel::Reset(const Ptr<UserPartyUnitModel>& unit) {
    // The slot shares the saved record and edits a clone of it. If both were the same object,
    // IsModified would compare it with itself and never see a change. A null unit empties the
    // slot, and the views are told in that case too.
    m_CurrentUnit = unit;
    m_Status = StatusOf(unit);
    m_EditUnit = unit ? unit->Clone<UserPartyUnitModel>() : nullptr;
    onValueChanged(*this);
}

void PartyEditUnitModel::SetUnit(const Ptr<UserPartyUnitModel>& unit) {
    if (!unit || !m_EditUnit)
        return;
    m_EditUnit->UpdateUnitElement(unit);
    // Built after the elements are in and before the event goes out, so that listeners find the
    // status of the new unit.
    m_Status = StatusOf(m_EditUnit);
    onValueChanged(*this);
}

Ptr<UIGenericStatus> PartyEditUnitModel::StatusOf(const Ptr<UserPartyUnitModel>& unit) {
    // The whole unit's status: a character's own record carries no battle power.
    return unit && unit->IsExistUserChara() && unit->UserCharacter() ? Make<UIGenericStatus>(*unit) : nullptr;
}

bool PartyEditUnitModel::IsModified() const {
    // The elements are compared, so an edit that is changed back by hand no longer counts. A slot
    // without a unit counts as unmodified.
    return m_EditUnit && m_CurrentUnit && !m_EditUnit->EqualsElements(m_CurrentUnit);
}

// The skills a unit can use depend on its character and its mount monster, as GetSkillsBelongTo
// shows, so a change of either resets the skill slots. The working copy must exist, and m_Status
// stays as last built until SetUnit or Reset.
void PartyEditUnitModel::SetCharacter(const std::string& id) {
    m_EditUnit->UserCharacterId = id;
    m_EditUnit->ResetSkillSlot();
}

void PartyEditUnitModel::SetMoumon(const std::string& id) {
    m_EditUnit->UserMountMonsterId = id;
    m_EditUnit->ResetSkillSlot();
}

void PartyEditUnitModel::SetOpmon(const std::string& id, OptionMonsterStandType standType) {
    // Any stand type other than left or right changes nothing.
    if (standType == OptionMonsterStandType::Left)
        m_EditUnit->LeftUserOptionMonsterId = id;
    else if (standType == OptionMonsterStandType::Right)
        m_EditUnit->RightUserOptionMonsterId = id;
}

void PartyEditUnitModel::SetWeapon(const std::string& id) {
    m_EditUnit->UserWeaponId = id;
}

void PartyEditUnitModel::SetAccessory(const std::string& id, int32_t index) {
    // The index counts from 0: 0 is the first accessory, 1 the second, and any other value changes
    // nothing.
    if (index == 0)
        m_EditUnit->UserAccessory1Id = id;
    else if (index == 1)
        m_EditUnit->UserAccessory2Id = id;
}

void PartyEditUnitModel::DissoluteUnit() {
    // Starting again from the saved record drops the unsaved edits but keeps the unit's number, by
    // which GetUnit finds the slot. The saved record must exist.
    m_EditUnit = m_CurrentUnit->Clone<UserPartyUnitModel>();
    // Pointers to members let one loop blank all seven ids.
    for (WireString UserPartyUnitModel::* id :
         {&UserPartyUnitModel::UserCharacterId, &UserPartyUnitModel::UserWeaponId,
          &UserPartyUnitModel::UserAccessory1Id, &UserPartyUnitModel::UserAccessory2Id,
          &UserPartyUnitModel::UserMountMonsterId, &UserPartyUnitModel::LeftUserOptionMonsterId,
          &UserPartyUnitModel::RightUserOptionMonsterId})
        (*m_EditUnit).*id = std::string();
    for (const Ptr<PlayerSkillSlotModel>& slot : m_EditUnit->PlayerSkillSlots)
        slot->SkillId = 0;
    // In line with StatusOf, a unit without a character has no status.
    m_Status = nullptr;
}

PartyEditModel::PartyEditModel(Ptr<PartyEditInfoModel> inner) : m_InnerModel(std::move(inner)) {
    // Slots are created only here, one for each unit of the party shown at the start. Switching
    // parties refills them, so pointers to a slot remain usable and the number of slots stays the
    // same.
    for (const Ptr<UserPartyUnitModel>& unit : m_InnerModel->Units())
        m_Units.push_back(Make<PartyEditUnitModel>(unit));
}

std::string PartyEditModel::PartyName() const {
    // An empty m_NewPartyName means that no name edit is pending, so an empty name cannot be held
    // as an edit.
    if (!m_NewPartyName.empty())
        return m_NewPartyName;
    return m_InnerModel->Party() ? std::string(m_InnerModel->Party()->Name) : std::string();
}

void PartyEditModel::SetPartyName(const std::string& name) {
    // With "Alpha" saved, "Beta" is kept as an edit and "Alpha" clears it again. The event carries
    // PartyName(), so after an empty input listeners get the saved name.
    m_NewPartyName = name;
    if (m_InnerModel->Party() && name == std::string(m_InnerModel->Party()->Name))
        m_NewPartyName.clear();
    onValueChangedPartyName(PartyName());
}

bool PartyEditModel::IsModified() const {
    return IsModifiedSimply() || IsUnitModified();
}

bool PartyEditModel::IsUnitModified() const {
    return std::ranges::any_of(m_Units, [](const Ptr<PartyEditUnitModel>& unit) { return unit->IsModified(); });
}

std::vector<Ptr<UserPartyUnitModel>> PartyEditModel::GetModifiedUnitsFrom(int32_t /*partyNo*/) const {
    std::vector<Ptr<UserPartyUnitModel>> modified;
    if (!m_InnerModel->CurrentPlayingParty())
        return modified;
    // The comparison is with the clones from the start of the edit, while IsUnitModified compares
    // with the records of the party now shown. After a switch from party 1 to party 2 without
    // edits, IsUnitModified is false, yet the units that differ between the two parties are listed
    // here.
    for (const Ptr<UserPartyUnitModel>& playing : m_InnerModel->CurrentPlayingPartyUnits()) {
        const Ptr<PartyEditUnitModel> unit = GetUnit(playing->No);
        if (unit && !unit->Unit()->EqualsElements(playing))
            modified.push_back(unit->Unit());
    }
    return modified;
}

Ptr<PartyEditUnitModel> PartyEditModel::GetUnit(int32_t unitNo) const {
    const auto found = std::ranges::find_if(
        m_Units, [unitNo](const Ptr<PartyEditUnitModel>& unit) { return unit->Unit() && unit->Unit()->No == unitNo; });
    return found != m_Units.end() ? *found : nullptr;
}

int32_t PartyEditModel::GetAssignedUnitCount() const {
    return static_cast<int32_t>(std::ranges::count_if(
        m_Units, [](const Ptr<PartyEditUnitModel>& unit) { return unit->Unit() && unit->Unit()->IsExistUserChara(); }));
}

std::vector<Ptr<UserPartyUnitModel>> PartyEditModel::GetIncludedUserPartyUnits() const {
    std::vector<Ptr<UserPartyUnitModel>> units;
    for (const Ptr<PartyEditUnitModel>& unit : m_Units) {
        if (unit->Unit() && unit->Unit()->IsExistUserChara())
            units.push_back(unit->Unit());
    }
    std::ranges::stable_sort(units, {}, &UserPartyUnitModel::No);
    return units;
}

void PartyEditModel::ExchangeUnits(int32_t unitNoA, int32_t unitNoB) {
    const Ptr<PartyEditUnitModel> a = GetUnit(unitNoA);
    const Ptr<PartyEditUnitModel> b = GetUnit(unitNoB);
    // The overload does not check its slots, so a number without one has to be stopped here.
    if (a && b)
        ExchangeUnits(a, b);
}

void PartyEditModel::ExchangeUnits(const Ptr<PartyEditUnitModel>& a, const Ptr<PartyEditUnitModel>& b) {
    // Both clones are finished before either slot changes; otherwise the second slot would get
    // back the elements it had just given. Each clone keeps its own number and takes the other's
    // elements: if unit 1 holds character A and unit 2 holds B, copyA is unit 1 with B.
    const auto copyA = a->Unit()->Clone<UserPartyUnitModel>();
    const auto copyB = b->Unit()->Clone<UserPartyUnitModel>();
    copyA->UpdateUnitElement(b->Unit());
    copyB->UpdateUnitElement(a->Unit());
    a->SetUnit(copyA);
    b->SetUnit(copyB);
    onChangeParty(*this);
}

void PartyEditModel::ChangePartyPrev() {
    // With no party shown the count starts from 0: this asks for -1, which wraps to the highest
    // number, and ChangePartyNext asks for 1.
    ChangeCurrentParty((m_InnerModel->Party() ? m_InnerModel->Party()->No : 0) - 1);
}

void PartyEditModel::ChangePartyNext() {
    ChangeCurrentParty((m_InnerModel->Party() ? m_InnerModel->Party()->No : 0) + 1);
}

void PartyEditModel::ChangeCurrentParty(int32_t partyNo) {
    if (GameManager::IsValid() && GameManager::I()->IsTutorialExecute())
        return;
    const int32_t max = m_InnerModel->GetPartyMaxNo();
    const int32_t shown = m_InnerModel->Party() ? m_InnerModel->Party()->No : 0;
    // The direction is taken before the number is wrapped. From party 1 the previous one is 0, so
    // the step is -1 even though the number then becomes the highest.
    const int32_t step = partyNo < shown ? -1 : 1;
    const std::vector<Ptr<UserPartyModel>> parties = m_InnerModel->GetUserParties();
    // The pager wraps round; a number without a party goes on the same way to the next one that has one.
    for (int32_t tried = 0; tried <= max; ++tried) {
        // With parties 1, 2 and 4, going on from 2 tries 3, finds none and stops at 4; going on
        // from 4 gives 5, which wraps to 1. The count of tries ends the search when no number
        // matches.
        if (partyNo < 1)
            partyNo = max;
        else if (partyNo > max)
            partyNo = 1;
        if (std::ranges::any_of(parties, [partyNo](const Ptr<UserPartyModel>& party) { return party->No == partyNo; }))
            break;
        partyNo += step;
    }
    m_InnerModel->ChangeParty(partyNo);
    // The slots are refilled before the party events go out, so that their listeners read the new
    // units and the new name.
    ResetEditDataByInnerModel();
    onChangeParty(*this);
    onValueChangedPartyName(PartyName());
}

void PartyEditModel::ResetEditDataByInnerModel() {
    // A pending name belongs to the party being left. If it were kept, the next save would give it
    // to the new party.
    m_NewPartyName.clear();
    for (const Ptr<PartyEditUnitModel>& unit : m_Units) {
        const int32_t no = unit->Unit() ? unit->Unit()->No : 0;
        const auto& records = m_InnerModel->Units();
        const auto found =
            std::ranges::find_if(records, [no](const Ptr<UserPartyUnitModel>& record) { return record->No == no; });
        // Ids naming a party without that unit leave the slot as it was.
        if (found != records.end())
            unit->Reset(*found);
    }
}

void PartyEditModel::UpdateInnerModel() {
    onChangeParty(*this);
    onValueChangedPartyName(PartyName());
}

std::vector<Ptr<UserPartyUnitDesignModel>> PartyEditModel::CreatePartyUnitDesigns() const {
    std::vector<Ptr<UserPartyUnitDesignModel>> designs;
    for (const Ptr<PartyEditUnitModel>& unit : m_Units) {
        // Untouched slots are left out: an edit of unit 2 alone gives a list of one design.
        if (unit->IsModified())
            designs.push_back(UserPartyUnitDesignModel::Create(unit->Unit()));
    }
    return designs;
}

Ptr<PartySelectApi> PartyEditModel::CreatePartySelectApi() const {
    const auto api = Make<PartySelectApi>();
    api->Param->PartyNo = m_InnerModel->Party() ? m_InnerModel->Party()->No : 0;
    // The handler captures nothing of this model, so it does not depend on the model when the
    // answer arrives.
    api->OnSuccess.Add(Action<Ptr<PartySelectResponse>>([](const Ptr<PartySelectResponse>& response) {
        if (!response)
            return;
        Database::I().UpdatePlayerActionDataSet(response->CurrentPartyActionDataSet);
        // The action data above is stored in any case, but the home data is passed on only where a
        // home controller exists to take it.
        if (MapManager::IsValid() && MapManager::I()->GetHomeController() && response->HomeDataSet)
            MapManager::I()->GetHomeController()->UpdateHomeDataSet(response->HomeDataSet);
    }));
    return api;
}

Ptr<PartyEditSimplyApi> PartyEditModel::CreatePartyEditSimplyApi() {
    const auto api = Make<PartyEditSimplyApi>();
    api->Param->PartyNo = m_InnerModel->Party() ? m_InnerModel->Party()->No : 0;
    // Number and name are read as the request is built, so a later edit needs a new request. Once
    // it succeeds, the pending name is cleared and PartyName gives the record's name again.
    api->Param->Name = PartyName();
    api->OnSuccess.Add(Action<Ptr<PartyEditSimplyResponse>>(
        this, [this](const Ptr<PartyEditSimplyResponse>&) { m_NewPartyName.clear(); }));
    return api;
}

Ptr<PartyEditApi> PartyEditModel::CreatePartyEditApi() {
    const auto api = Make<PartyEditApi>();
    api->Param->PartyNo = m_InnerModel->Party() ? m_InnerModel->Party()->No : 0;
    // The name is sent even when only units changed; it is then the saved one.
    api->Param->Name = PartyName();
    for (const Ptr<UserPartyUnitDesignModel>& design : CreatePartyUnitDesigns())
        api->Param->UserPartyUnitDesigns.push_back(design);
    api->OnSuccess.Add(Action<Ptr<PartyEditResponse>>(this, [this](const Ptr<PartyEditResponse>&) {
        // The working copies stay as they are, and count as unmodified once the saved records have
        // the same elements. Each slot tells its views, changed or not.
        m_NewPartyName.clear();
        for (const Ptr<PartyEditUnitModel>& unit : m_Units)
            unit->UpdateInnerModel();
    }));
    return api;
}

namespace {

void DispatchToScenes(PartyEditScene::Event event, Value value) {
    // Without a scene manager the event is dropped.
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, std::move(value));
}

} // namespace

VELK_REGISTER(PartyChangeUnitElementParameter) {}

void PartyEditUnitModel::InvokeChangeUnitElementDispatch(int32_t event, int32_t value) const {
    using Event = PartyEditScene::Event;
    // The check relies on the change events standing together in the enum, from
    // ShowChangeCharacter to ShowChangeAccessory. An event added between these two would be let
    // through.
    if (event < static_cast<int32_t>(Event::ShowChangeCharacter) ||
        event > static_cast<int32_t>(Event::ShowChangeAccessory))
        return;
    const auto param = Make<PartyChangeUnitElementParameter>();
    // The payload refers to this slot itself, not to a copy, so whatever a receiver sets on it
    // changes this edit. The cast is needed because the method is const and the payload's pointer
    // is not.
    param->unit = Ptr<PartyEditUnitModel>(const_cast<PartyEditUnitModel*>(this));
    if (event == static_cast<int32_t>(Event::ShowChangeMinion))
        param->standType = static_cast<OptionMonsterStandType>(value);
    if (event == static_cast<int32_t>(Event::ShowChangeAccessory))
        param->accessoryNo = value;
    DispatchToScenes(static_cast<Event>(event), Value(param));
}

void PartyEditUnitModel::InvokeShowFlickSkillChangeView() const {
    DispatchToScenes(PartyEditScene::Event::ShowUnitSkill,
                     Value(Ptr<PartyEditUnitModel>(const_cast<PartyEditUnitModel*>(this))));
}

void PartyEditUnitModel::InvokeShowUnitDetailView() const {
    DispatchToScenes(PartyEditScene::Event::ShowUnit,
                     Value(Ptr<PartyEditUnitModel>(const_cast<PartyEditUnitModel*>(this))));
}

bool UserPartyUnitModelExtensions::IsLeader(const UserPartyUnitModel& unit) {
    return unit.No == LeaderUnitNo();
}

// Collects the character's skill first and the mount monster's after it, then filters by input. A
// skill that both have is merged into the entry already listed: the character's at level 3 and the
// mount monster's at 2 give one entry registered with 3 and 2. Two different skills would give two
// entries, registered with 3 and 0 and with 0 and 2.
std::vector<Ptr<PlayerSkillInfo>> UserPartyUnitModelExtensions::GetSkillsBelongTo(const UserPartyUnitModel& unit,
                                                                                  ComboCommandType commandType) {
    std::vector<Ptr<PlayerSkillInfo>> skills;
    int32_t charaLevel = 0;
    const auto listed = [&](int32_t skillId) -> Ptr<PlayerSkillInfo> {
        for (const Ptr<PlayerSkillInfo>& info : skills)
            if (info->Skill && info->Skill->PlayerSkillId == skillId)
                return info;
        return nullptr;
    };
    const auto addMoumonSkill = [&](const Ptr<PlayerSkillModel>& skill, int32_t level) {
        if (!skill)
            return;
        Ptr<PlayerSkillInfo> info = listed(skill->PlayerSkillId);
        if (!info) {
            info = Make<PlayerSkillInfo>(skill, skill->PlayerSkillStatus(), level, false);
            info->RegisterBaseSkillLevels(0, level);
            skills.push_back(info);
            return;
        }
        // The character's part is read back and passed in again, so that adding the mount
        // monster's level does not lose it.
        info->RegisterBaseSkillLevels(info->CharaSkillLevel(), level);
    };

    const Ptr<UserCharacterModel> character = unit.UserCharacterId.empty() ? nullptr : unit.UserCharacter();
    const Ptr<PlayableCharacterModel> playable = character ? character->PlayableCharacter() : nullptr;
    if (playable) {
        const int32_t skillId = playable->PlayerSkillId;
        if (const Ptr<PlayerSkillModel> skill = Database::I().PlayerSkills().Find(
                [skillId](const Ptr<PlayerSkillModel>& each) { return each->PlayerSkillId == skillId; })) {
            charaLevel = character->PlayerSkillLevel;
            const auto info = Make<PlayerSkillInfo>(skill, skill->PlayerSkillStatus(), charaLevel, false);
            info->RegisterBaseSkillLevels(charaLevel, 0);
            skills.push_back(info);
        }
    }
    // An id that names no record counts as none.
    const Ptr<UserMountMonsterModel> mountMonster = unit.UserMountMonsterId.empty() ? nullptr : unit.UserMountMonster();
    if (!mountMonster) {
        // The character's mount type selects the default, and only its first skill is taken, at
        // level 1. Without a playable character there is no mount type, so nothing is added.
        const Ptr<MountMonsterModel> fallback =
            playable ? Database::I().GetDefaultMountMonster(playable->MountType) : nullptr;
        addMoumonSkill(fallback ? fallback->PlayerSkill1() : nullptr, 1);
    } else {
        for (const Ptr<MonsterPlayerSkillModel>& entry : mountMonster->PlayerSkills)
            if (entry)
                addMoumonSkill(entry->GetPlayerSkill(), entry->Level);
    }
    // Entries without a skill, with skill id 0 or for another input are removed, so the result may
    // be empty.
    std::erase_if(skills, [commandType](const Ptr<PlayerSkillInfo>& info) {
        return !info->Skill || info->Skill->PlayerSkillId == 0 || info->Skill->CommandType != commandType;
    });
    return skills;
}

} // namespace Velk
