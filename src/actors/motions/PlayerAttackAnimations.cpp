/*
 * Loads the clip lists of several attacks and flattens them into one list of named clip sets,
 * paired with a rider's clips when the asset was built with a body shape. Execute starts the
 * loads, waits for them frame by frame, builds the sets and then reports completion. The loaders
 * stand in the order of the attack ids, and BuildSets relies on that common index to match mount,
 * rider and id. The builder functions at the end create the asset from given ids or from the tap
 * skill table.
 */
#include "actors/motions/PlayerAttackAnimations.h"

#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/CharacterBuilder.h"
#include "data/characters/CharacterRecords.h"
#include "data/registry/Database.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"

namespace Velk {

namespace {

constexpr const char* MAIN_MOTION_SUFFIX = "_motion_list";
constexpr const char* SUB_MOTION_SUFFIX = "_submotion_list";

// Pads the number to two digits: 3 gives "_03".
std::string BodyShapeSuffix(int32_t bodyShape) {
    return Format("_{0:D2}", bodyShape);
}

} // namespace

// The body shape stays 0, which still enters the main list's name when the mount type is None.
PlayerAttackAnimationAsset::PlayerAttackAnimationAsset(MountType mountType, std::vector<int32_t> attackIds)
    : m_MountType(mountType), m_AttackIds(std::move(attackIds)), m_HasSub(false), m_BodyShape(0) {}

PlayerAttackAnimationAsset::PlayerAttackAnimationAsset(MountType mountType, std::vector<int32_t> attackIds,
                                                       CharacterBodyShape bodyShape)
    : m_MountType(mountType), m_AttackIds(std::move(attackIds)), m_HasSub(true),
      m_BodyShape(static_cast<int32_t>(bodyShape)) {}

PlayerAttackAnimationAsset::~PlayerAttackAnimationAsset() = default;

// Only on foot does the main list depend on the body shape: shape 2 with mount type None ends in
// "_motion_list_02", with a mount in plain "_motion_list".
AssetPath::AssetPathData PlayerAttackAnimationAsset::MainMotionListName(int32_t attackId) const {
    const std::string suffix =
        MAIN_MOTION_SUFFIX + (m_MountType == MountType::None ? BodyShapeSuffix(m_BodyShape) : std::string());
    return AssetPath::Player_Attack::NameData(static_cast<int32_t>(m_MountType), attackId, suffix);
}

AssetPath::AssetPathData PlayerAttackAnimationAsset::SubMotionListName(int32_t attackId) const {
    return AssetPath::Player_Attack::NameData(static_cast<int32_t>(m_MountType), attackId,
                                              SUB_MOTION_SUFFIX + BodyShapeSuffix(m_BodyShape));
}

Routine PlayerAttackAnimationAsset::Execute() {
    const auto startLoad = [](Loaders& loaders, const AssetPath::AssetPathData& name) {
        // The loader is added even if the name is not in the manifest, so that loader n keeps
        // belonging to attack id n. Without a load it yields no list, which BuildSets checks for.
        auto& loader = *loaders.emplace_back(std::make_unique<ResourceHolderLoader<AnimationSetList>>());
        if (IsInManifest(name))
            loader.Load(name);
    };
    for (const int32_t attackId : m_AttackIds)
        startLoad(m_MotionLists, MainMotionListName(attackId));
    if (m_HasSub) {
        m_SubMotionLists.emplace();
        for (const int32_t attackId : m_AttackIds)
            startLoad(*m_SubMotionLists, SubMotionListName(attackId));
        // The main loads are already under way, so waiting for the rider's lists first does not
        // hold them back.
        for (const auto& loader : *m_SubMotionLists)
            while (loader->IsLoading())
                co_await NextFrame();
    }
    for (const auto& loader : m_MotionLists)
        while (loader->IsLoading())
            co_await NextFrame();
    // The sets must be complete before the flag is raised, since whoever polls Completed may read
    // GetAsset right after.
    BuildSets();
    m_Completed = true;
}

void PlayerAttackAnimationAsset::BuildSets() {
    m_Asset.clear();
    for (std::size_t attack = 0; attack < m_MotionLists.size(); ++attack) {
        const Ptr<AnimationSetList> main = m_MotionLists[attack]->GetLoadAsset();
        if (!main)
            continue;
        if (!m_HasSub) {
            AppendSets(m_Asset, *main, nullptr);
            continue;
        }
        const Ptr<AnimationSetList> sub = m_SubMotionLists->at(attack)->GetLoadAsset();
        // A missing rider list counts as 0 entries. Against 4 mount entries that logs the error
        // and adds nothing, while 3 rider entries log it too but still give three pairs.
        const int riders = sub ? sub->Count() : 0;
        if (riders != main->Count())
            EngineLog::Error(Format("Attack {0} has {1} rider's clips for {2} of the mount's: only pairs are kept",
                                    m_AttackIds.at(attack), riders, main->Count()));
        if (sub)
            AppendSets(m_Asset, *main, sub.Get());
    }
}

void PlayerAttackAnimationAsset::AppendSets(std::vector<Ptr<CharacterAnimationSet>>& sets, const AnimationSetList& main,
                                            const AnimationSetList* sub) {
    const int count = sub ? std::min(main.Count(), sub->Count()) : main.Count();
    for (int entry = 0; entry < count; ++entry) {
        const Ptr<AnimationSet> mainSet = main.GetAnimationSetByIndex(entry);
        // A missing mount entry drops its rider entry as well, so positions in the result can fall
        // behind those in the list. A missing rider entry only leaves the rider's clip null.
        if (!mainSet)
            continue;
        const Ptr<AnimationSet> subSet = sub ? sub->GetAnimationSetByIndex(entry) : nullptr;
        sets.push_back(Make<CharacterAnimationSet>(mainSet->name, mainSet->clip, subSet ? subSet->clip : nullptr));
    }
}

void PlayerAttackAnimationAsset::Dispose() {
    for (const auto& loader : m_MotionLists)
        loader->Release(false, false);
    if (m_SubMotionLists)
        for (const auto& loader : *m_SubMotionLists)
            loader->Release(false, false);
}

void PlayerAttackAnimationAssetExtensions::PlayerAttackAnimation(CharacterBuilder& builder, MountType mountType,
                                                                 std::vector<int32_t> attackIds) {
    builder.AddAsset(Make<PlayerAttackAnimationAsset>(mountType, std::move(attackIds)));
}

void PlayerAttackAnimationAssetExtensions::FarmAttackAnimation(CharacterBuilder& builder, MountType mountType,
                                                               const Ptr<CharacterModel>& characterModel) {
    // Rows of other mount types and rows without a status add no id, so the list may end up empty.
    std::vector<int32_t> attackIds;
    for (const Ptr<PlayerTapSkillModel>& tap : Database::I().PlayerTapSkills())
        if (tap && tap->MountType == mountType)
            if (const Ptr<PlayerSkillStatusModel> status = tap->PlayerSkillStatus())
                attackIds.push_back(status->AttackId);
    // A record without a profile still gets a rider, of the Middle body shape; only a null record
    // means no rider.
    const Ptr<CharacterProfileModel> profile = characterModel ? characterModel->CharacterProfile() : nullptr;
    if (characterModel)
        builder.AddAsset(Make<PlayerAttackAnimationAsset>(mountType, std::move(attackIds),
                                                          profile ? profile->BodyShape : CharacterBodyShape::Middle));
    else
        builder.AddAsset(Make<PlayerAttackAnimationAsset>(mountType, std::move(attackIds)));
}

} // namespace Velk
