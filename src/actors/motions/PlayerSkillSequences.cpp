/*
 * Loads what a player's attacks need to play as sequences and registers it in the character's
 * sequence player. A derived asset lists its attacks as slots; the base's Execute creates one
 * loader per slot for the sequence set, the mount's clips and, when mounted, the rider's clips. As
 * each set arrives, its events declare further assets to a shared event loader, which is run once
 * the sets are in. The setups later walk the loaders by slot index and add the complete attacks,
 * so the loader vectors must stay parallel.
 */
#include "actors/motions/PlayerSkillSequences.h"

#include "actors/assembly/CharacterAssets.h"
#include "actors/character/Character.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/format/Format.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

namespace {

constexpr const char* MAIN_MOTION_SUFFIX = "_motion_list";
constexpr const char* SUB_MOTION_SUFFIX = "_submotion_list";

std::string BodyShapeSuffix(CharacterBodyShape bodyShape) {
    return Format("_{0:D2}", static_cast<int>(bodyShape));
}

// Appends one slot per status of the skill; a null skill or status adds none. A given element
// overrides that of each status, and without one each status brings its ElementalType1.
void AddStatuses(std::vector<PlayerSkillSequenceAsset::AttackSlot>& slots, const Ptr<PlayerSkillModel>& skill,
                 std::optional<ElementalType> element) {
    if (!skill)
        return;
    for (const Ptr<PlayerSkillStatusModel>& status : skill->Statuses)
        if (status)
            slots.emplace_back(element.value_or(status->ElementalType1), status);
}

} // namespace

PlayerAttackSequenceAssetBase::PlayerAttackSequenceAssetBase(MountType mountType, CharacterBodyShape bodyShape)
    : m_MountType(mountType), m_BodyShape(bodyShape), m_SequenceEventAssetLoader(Make<SequenceEventAssetLoader>()),
      m_MainMotionSuffix(MAIN_MOTION_SUFFIX + (mountType == MountType::None ? BodyShapeSuffix(bodyShape) : "")),
      m_SubMotionSuffix(SUB_MOTION_SUFFIX + BodyShapeSuffix(bodyShape)) {
    // The presence of this list is what marks the unit as mounted from here on: loading, waiting,
    // disposing and registering test it rather than the mount type. The rider's suffix is built in
    // either case but goes unused by the loads on foot.
    if (mountType != MountType::None)
        m_SubMotionLists.emplace();
}

PlayerAttackSequenceAssetBase::~PlayerAttackSequenceAssetBase() = default;

PlayerSkillSequenceAsset::PlayerSkillSequenceAsset(MountType mountType, ElementalType unitMainElement,
                                                   std::vector<Ptr<PlayerSkillSlotModel>> skillSlots,
                                                   Ptr<PlayerSkillModel> longTapSkill, Ptr<PlayerSkillModel> exSkill,
                                                   CharacterBodyShape bodyShape, Ptr<CharacterModel> characterModel,
                                                   MonsterVoiceCategory voiceCategory)
    : PlayerAttackSequenceAssetBase(mountType, bodyShape), m_UnitMainElementType(unitMainElement),
      m_SkillSlots(std::move(skillSlots)), m_LongTapSkill(std::move(longTapSkill)), m_ExSkill(std::move(exSkill)) {
    // Both are handed to the event loader here, before Execute can let a sequence set declare its
    // events.
    m_SequenceEventAssetLoader->CharacterModel = std::move(characterModel);
    m_SequenceEventAssetLoader->MonsterVoiceCategory = voiceCategory;
}

PlayerAdditionalAttackSequenceAsset::PlayerAdditionalAttackSequenceAsset(
    MountType mountType, std::vector<Ptr<PlayerSkillStatusModel>> skillStatuses, CharacterBodyShape bodyShape)
    : PlayerAttackSequenceAssetBase(mountType, bodyShape), m_SkillStatuses(std::move(skillStatuses)) {}

std::vector<PlayerAttackSequenceAssetBase::AttackSlot> PlayerAdditionalAttackSequenceAsset::Slots() const {
    std::vector<AttackSlot> slots;
    for (const Ptr<PlayerSkillStatusModel>& status : m_SkillStatuses)
        if (status)
            slots.emplace_back(status->ElementalType1, status);
    return slots;
}

// A status with id 0 still gets a loader, which stays empty to keep the slot indices aligned. Its
// clips load, but RegisterAttacks passes the slot over for want of a set.
bool PlayerAdditionalAttackSequenceAsset::LoadsSequenceSet(const PlayerSkillStatusModel& status) const {
    return status.PlayerSkillStatusId > 0;
}

// The order matters where two slots share an attack, because the earlier one is registered. Tap,
// long-tap and step attacks take the unit's main element, while skill slots and the extreme skill
// keep the element of each status.
std::vector<PlayerSkillSequenceAsset::AttackSlot> PlayerSkillSequenceAsset::EnumerateAllSkills() const {
    std::vector<AttackSlot> slots;
    for (const Ptr<PlayerTapSkillModel>& tap : Database::I().PlayerTapSkills())
        if (tap && tap->MountType == m_MountType)
            if (const Ptr<PlayerSkillStatusModel> status = tap->PlayerSkillStatus())
                slots.emplace_back(m_UnitMainElementType, status);
    for (const Ptr<PlayerSkillSlotModel>& slot : m_SkillSlots)
        if (slot && slot->SkillId >= 1)
            AddStatuses(slots, slot->PlayerSkillModelCache(), std::nullopt);
    AddStatuses(slots, m_ExSkill, std::nullopt);
    AddStatuses(slots, m_LongTapSkill, m_UnitMainElementType);
    for (const Ptr<PlayerStepSkillModel>& step : Database::I().PlayerStepSkills())
        if (step && step->MountType == m_MountType)
            if (const Ptr<PlayerSkillStatusModel> status = step->PlayerSkillStatus())
                slots.emplace_back(m_UnitMainElementType, status);
    return slots;
}

AssetPath::AssetPathData PlayerAttackSequenceAssetBase::SequenceSetName(int32_t attackId) const {
    return AssetPath::Player_Attack::NameData(static_cast<int32_t>(m_MountType), attackId, "");
}

AssetPath::AssetPathData PlayerAttackSequenceAssetBase::MainMotionListName(int32_t attackId) const {
    return AssetPath::Player_Attack::NameData(static_cast<int32_t>(m_MountType), attackId, m_MainMotionSuffix);
}

AssetPath::AssetPathData PlayerAttackSequenceAssetBase::SubMotionListName(int32_t attackId) const {
    return AssetPath::Player_Attack::NameData(static_cast<int32_t>(m_MountType), attackId, m_SubMotionSuffix);
}

// Done means no longer loading, not that a list arrived, so a failed load cannot stall Execute and
// readers must check for null.
bool PlayerAttackSequenceAssetBase::IsDone(const ResourceHolderLoader<AnimationSetList>& loader) {
    return !loader.IsLoading();
}

Routine PlayerAttackSequenceAssetBase::Execute() {
    // The slots are listed once and reused below, so that the sets and the clip lists follow the
    // same order.
    const std::vector<AttackSlot> slots = Slots();
    for (const AttackSlot& slot : slots) {
        // The loader is added before either check can skip the slot. With three slots of which the
        // second has no set, the third still finds its loader at index 2.
        auto& loader = *m_SequenceSets.emplace_back(std::make_unique<ResourceHolderLoader<SequenceSet>>());
        if (!LoadsSequenceSet(*slot.second))
            continue;
        const AssetPath::AssetPathData name = SequenceSetName(slot.second->AttackId);
        if (!IsInManifest(name))
            continue;
        // The ids and the element are set and the events declare their assets in one call, so that each set's
        // events see their own attack's ids, whatever order the loads finish in.
        loader.Load(name)->Observe(this, [this, slot](const Ptr<SequenceSet>& set, const Error& error) {
            if (!error)
                OnSequenceSetLoaded(slot, set);
        });
    }
    const auto startMotionLoad = [](Loaders& loaders, const AssetPath::AssetPathData& name) {
        auto& loader = *loaders.emplace_back(std::make_unique<ResourceHolderLoader<AnimationSetList>>());
        if (IsInManifest(name))
            loader.Load(name);
    };
    for (const AttackSlot& slot : slots) {
        startMotionLoad(m_MainMotionLists, MainMotionListName(slot.second->AttackId));
        if (m_SubMotionLists)
            startMotionLoad(*m_SubMotionLists, SubMotionListName(slot.second->AttackId));
    }
    // The events of a set are known only once the set is loaded, so the event loader must not
    // start before the last set has finished.
    for (const auto& loader : m_SequenceSets)
        while (loader->IsLoading())
            co_await NextFrame();
    co_await m_SequenceEventAssetLoader->Load(nullptr);
    // One index serves both clip lists, as each received exactly one loader per slot. These loads
    // began before the first wait and have been running beside the sets.
    for (std::size_t index = 0; index < slots.size(); ++index)
        while (!IsDone(*m_MainMotionLists[index]) || (m_SubMotionLists && !IsDone(*(*m_SubMotionLists)[index])))
            co_await NextFrame();
    m_Completed = true;
}

void PlayerAttackSequenceAssetBase::OnSequenceSetLoaded(const AttackSlot& slot, const Ptr<SequenceSet>& set) {
    // A load can report no error and still bring no set; then there are no events to declare.
    if (!set)
        return;
    const PlayerSkillStatusModel& status = *slot.second;
    // The event loader holds one group of ids and one element at a time, so each set replaces
    // those of the set before it.
    m_SequenceEventAssetLoader->SetEventParametor(
        {status.AttackActionIds.begin(), status.AttackActionIds.end()},
        {status.BulletIds.begin(), status.BulletIds.end()},
        {status.AdditionalEffectIds.begin(), status.AdditionalEffectIds.end()});
    m_SequenceEventAssetLoader->ElementalType = slot.first;
    m_SequenceEventAssetLoader->Declare(*set);
}

void PlayerAttackSequenceAssetBase::Dispose() {
    // The list is emptied before its holders are released, so a second Dispose does not release
    // them again.
    for (const Ptr<AssetHolderBase>& holder : std::exchange(m_SequenceEventAssetLoader->assetHolders, {}))
        holder->Release();
    for (const auto& loader : m_SequenceSets)
        loader->Release(true, false);
    for (const auto& loader : m_MainMotionLists)
        loader->Release(true, false);
    if (m_SubMotionLists)
        for (const auto& loader : *m_SubMotionLists)
            loader->Release(true, false);
}

namespace {

/// Each slot's set with its clip lists; a slot whose set or clips are missing stays unregistered, its load having
/// said so, and the first of several slots of one attack is the one registered.
void RegisterAttacks(const PlayerAttackSequenceAssetBase& attacks, SequencePlayer& player) {
    const auto& sets = attacks.SequenceSets();
    const auto& mains = attacks.MainMotionLists();
    // Null on foot, where a missing rider list must not disqualify the attack. When mounted, a
    // slot needs all three parts: set and mount clips without the rider's are passed over.
    const PlayerAttackSequenceAssetBase::Loaders* subs = attacks.SubMotionLists();
    for (std::size_t slot = 0; slot < sets.size(); ++slot) {
        const Ptr<SequenceSet> set = sets[slot]->GetLoadAsset();
        const Ptr<AnimationSetList> main = mains[slot]->GetLoadAsset();
        const Ptr<AnimationSetList> sub = subs ? (*subs)[slot]->GetLoadAsset() : nullptr;
        if (!set || !main || (subs && !sub))
            continue;
        player.AddSequence(set, main, sub);
    }
}

} // namespace

// Reads the loaders once and does not wait, so the asset's Execute has to be finished by now.
// Without an asset the character gets no attacks from here.
void PlayerSkillSequenceSetup::Process(const Handle<Character>& character) {
    if (m_SkillSequenceAsset)
        RegisterAttacks(*m_SkillSequenceAsset, *character->GetSequencePlayer());
}

void PlayerAdditionalSkillSequenceSetup::Process(const Handle<Character>& character) {
    if (m_Asset)
        RegisterAttacks(*m_Asset, *character->GetSequencePlayer());
}

} // namespace Velk
