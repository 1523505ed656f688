/*
 * Builds the character list for the upgrade screens from the registry and adapts each record to
 * the queries that lists and thumbnails make. A rebuild filters the user's party units first, then
 * the characters, because the character infos are created from both. The same container owns the
 * updater that collects changed characters, and starts the rebuild of their field units on
 * request. The infos are snapshots, so a change in the registry shows up only after
 * UpdateContainer.
 */
#include "outgame/upgrade/UpgradeDataContainer.h"

#include "actors/character/CharacterManager.h"
#include "assets/AssetPath.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/lists/infos/ModelInfoGenerator.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "outgame/upgrade/UpgradeItemUpdater.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

// The updater is made here, so the leader's place and facing are those at the moment the container
// is created. Without a character manager or a current player character it is told so and records
// neither.
UpgradeDataContainerBase::UpgradeDataContainerBase(Ptr<MenuUpgradeInfoResponse> upgradeInfo)
    : m_My(UserManager::IsValid() ? UserManager::I()->My() : nullptr),
      m_UpgradeItemUpdater(
          Make<UpgradeItemUpdater>(CharacterManager::HasCurrent() && CharacterManager::I()->CurrentPlayerCharacter())),
      m_UpgradeInfo(std::move(upgradeInfo)) {
    // Only the party units are read here. A virtual OnUpdate called from this constructor would
    // not reach the derived class, so each derived constructor calls it itself.
    OnUpdateUserInfo();
}

void UpgradeDataContainerBase::RefreshUpgradedUnits() const {
    // Runs on the global host, so this call returns before the units are rebuilt.
    RoutineHost::Global().Start(m_UpgradeItemUpdater->UpdateUpgradeUnit({}));
}

void UpgradeDataContainerBase::UpdateContainer() {
    // Must come before OnUpdate, which hands m_UserPartyUnits to the info generator.
    OnUpdateUserInfo();
    OnUpdate();
}

void UpgradeDataContainerBase::OnUpdateUserInfo() {
    m_UserPartyUnits.clear();
    const std::string me = UserManager::GetMyUserId();
    for (const Ptr<UserPartyUnitModel>& unit : Database::I().UserPartyUnits())
        if (std::string_view(unit->UserId) == me)
            m_UserPartyUnits.push_back(unit);
}

// The info must not be null. IsAssigned is copied once here and does not follow later party
// changes.
UpgradeCharacterInfo::UpgradeCharacterInfo(Ptr<UserCharacterInfo> info) : m_Info(std::move(info)) {
    IsAssigned = m_Info->IsAssigned();
}

UpgradeCharacterInfo::UpgradeCharacterInfo(const Ptr<UserCharacterModel>& model)
    : UpgradeCharacterInfo(Make<UserCharacterInfo>(model)) {}

Ptr<UserCharacterModel> UpgradeCharacterInfo::Model() const {
    return m_Info->UserCharacter;
}

Ptr<Object> UpgradeCharacterInfo::GetModel() const {
    return Model();
}

AssetPath::AssetPathData UpgradeCharacterInfo::GetPath() const {
    const Ptr<PlayableCharacterModel> playable = Model() ? Model()->PlayableCharacter() : nullptr;
    return AssetPath::CharacterIcon::NameData(playable ? playable->CharacterId : 0);
}

// Like the weapon and rarity queries below, this returns true even when no playable record is
// found; the fallback value, here None, is what tells the caller.
bool UpgradeCharacterInfo::TryGetElemental(ElementalType& element) const {
    const Ptr<PlayableCharacterModel> playable = Model() ? Model()->PlayableCharacter() : nullptr;
    element = playable ? playable->ElementalType : ElementalType::None;
    return true;
}

bool UpgradeCharacterInfo::TryGetWeapon(WeaponType& weapon) const {
    const Ptr<PlayableCharacterModel> playable = Model() ? Model()->PlayableCharacter() : nullptr;
    weapon = playable ? MountTypeExtension::ToWeaponType(playable->MountType) : WeaponType::None;
    return true;
}

bool UpgradeCharacterInfo::TryGetRarity(Rarity& rarity) const {
    const Ptr<PlayableCharacterModel> playable = Model() ? Model()->PlayableCharacter() : nullptr;
    rarity = playable ? playable->Rarity : Rarity::Star0;
    return true;
}

bool UpgradeCharacterInfo::TryGetCurrentLimitBreakStep(int32_t& step) const {
    step = 0;
    return false;
}

bool UpgradeCharacterInfo::TryGetMaxLimitBreakStep(int32_t& step) const {
    step = 0;
    return true;
}

bool UpgradeCharacterInfo::TryGetGenericStatus(Ptr<UIGenericStatus>& status) const {
    // Without a model the status is null although the result is true, so callers must check the
    // pointer too.
    status = Model() ? Make<UIGenericStatus>(*Model()) : nullptr;
    return true;
}

bool UpgradeCharacterInfo::GetRenderData(Ptr<UIModelRenderData>& renderData) const {
    renderData = Make<UIModelRenderData>();
    const Ptr<PlayableCharacterModel> playable = Model() ? Model()->PlayableCharacter() : nullptr;
    renderData->SetRenderData(playable ? playable->Character() : nullptr);
    return true;
}

UpgradeCharacterDataContainer::UpgradeCharacterDataContainer(Ptr<MenuUpgradeInfoResponse> upgradeInfo)
    : UpgradeDataContainerBase(std::move(upgradeInfo)) {
    // By now the base has filled the party units, which this first build needs.
    OnUpdate();
}

void UpgradeCharacterDataContainer::OnUpdate() {
    const std::string me = UserManager::GetMyUserId();
    std::vector<Ptr<UserCharacterModel>> characters;
    // Records of other users and characters whose status is not Playable are left out.
    for (const Ptr<UserCharacterModel>& character : Database::I().UserCharacters())
        if (std::string_view(character->UserId) == me && character->Status == UserCharaStatus::Playable)
            characters.push_back(character);
    // A character without a playable record sorts as id 0. The sort is stable, so equal ids keep
    // their registry order: ids 30, 10, 30 become 10, 30, 30 with the two 30s in their former
    // order.
    std::ranges::stable_sort(characters, {}, [](const Ptr<UserCharacterModel>& character) {
        const Ptr<PlayableCharacterModel> playable = character->PlayableCharacter();
        return playable ? playable->CharacterId : 0;
    });
    // Each rebuild makes new info objects, so one kept from an earlier build is no longer an
    // element of this list.
    m_UserCharacter.clear();
    for (const Ptr<UserCharacterInfo>& info :
         ModelInfoGenerator().CreateCharacterInfoArray(characters, m_UserPartyUnits, nullptr))
        m_UserCharacter.push_back(Make<UpgradeCharacterInfo>(info));
    // Links follow vector order, so this has to run after the sorted list is complete.
    LinkInOrder(m_UserCharacter);
}

void UpgradeCharacterDataContainer::OnUpdateCharacterData(const Ptr<UserCharacterModel>& userCharacter) {
    if (userCharacter)
        m_UpgradeItemUpdater->AddIfAssignUnitCharacter(*userCharacter);
}

UpgradeCharacterDataContainer::UpgradeTargetCanSelectCondition::UpgradeTargetCanSelectCondition(
    const UpgradeTargetInfoBase& target) {
    // Decided once from the target's snapshot; a target that is not assigned keeps the defaults,
    // selectable with no text.
    if (target.IsAssigned) {
        m_CanSelect = false;
        m_DisplayOverlayText = TextHolder::StatusTxt(TextIdStatus::UnderAssigned);
    }
}

} // namespace Velk
