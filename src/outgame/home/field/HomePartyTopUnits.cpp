/*
 * Units become standing figures in stages: Create pairs units with numbered nodes, CreateCharacter
 * and CreateMountMonster choose the build parameters and the talk clip, and Load runs build and
 * clip together before handing both to Place. Unfinished work sits in the two loading lists; a
 * placed figure moves to m_Characters and, if it has a clip, its player to m_AnimationPlayers.
 * Release can therefore find a figure at whichever stage it has reached. m_IsHidden carries the
 * last SetActive over to figures placed later.
 */
#include "outgame/home/field/HomePartyTopUnits.h"

#include "actors/assembly/BuildParams.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/ChangeableWeapon.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/motions/CharacterAnimationClipPlayer.h"
#include "actors/movement/CharacterPhysics.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velk {
namespace {

/// The talk clips of the party top take this clip number for every mount monster.
constexpr int32_t MOUNT_MONSTER_TALK_CLIP = 0;

/// The clip, or none when it cannot be loaded: a figure without its clip still stands.
Ptr<IFuture<Ptr<AnimationClip>>> LoadClip(const AssetPath::AssetPathData& path) {
    const auto clip = Make<Future<Ptr<AnimationClip>>>();
    if (!ResourceManager::IsValid()) {
        clip->Success(nullptr);
        return clip;
    }
    const auto load = ResourceManager::I()->TryLoad<AnimationClip>(path);
    // A load error becomes a success with null, so a missing clip can't make the Combine in Load
    // fail and cost the figure. The callback holds `load` because it reads the value from it.
    load->Observe(
        Action<Error>(clip, [clip, load](const Error& error) { clip->Success(error ? nullptr : load->GetValue()); }));
    return clip;
}

} // namespace

// Starts from an empty, visible line-up, even for a null party. The lists are only emptied here;
// destroying figures and cancelling builds is Release's work, so a line-up still standing has to
// be released first.
void HomePartyTopUnits::Create(const Ptr<UserPartyModel>& party,
                               const std::array<HomeNodeContainer::PartyTopUnitNode, 3>& nodes) {
    m_IsHidden = false;
    m_Characters.clear();
    m_AnimationPlayers.clear();
    m_CharacterLoadings.clear();
    m_AnimationLoadings.clear();
    if (!party)
        return;
    for (const Ptr<UserPartyUnitModel>& unit : party->GetExistCharaPartyUnitList()) {
        // Units are matched by number, not by list position: with nodes 1, 2 and 3, a party
        // holding only units 1 and 3 leaves node 2 empty.
        for (const HomeNodeContainer::PartyTopUnitNode& node : nodes) {
            if (node.No == unit->No)
                CreateUnit(node, unit);
        }
    }
}

void HomePartyTopUnits::CreateUnit(const HomeNodeContainer::PartyTopUnitNode& node,
                                   const Ptr<UserPartyUnitModel>& unit) {
    // A node without a character spot skips only the character; the mount monster has spots of its
    // own and is still tried.
    if (node.Character)
        CreateCharacter(node.Character, unit);
    CreateMountMonster(node, unit);
}

void HomePartyTopUnits::CreateCharacter(const Handle<Transform>& spot, const Ptr<UserPartyUnitModel>& unit) {
    // Each link may be absent, and a null anywhere in the chain ends as a null character, which
    // leaves the spot empty.
    const Ptr<UserCharacterModel> owned = unit->UserCharacter();
    const Ptr<PlayableCharacterModel> playable = owned ? owned->PlayableCharacter() : nullptr;
    const Ptr<CharacterModel> character = playable ? playable->Character() : nullptr;
    if (!character)
        return;
    const Ptr<WeaponModel> weapon = UserPartyUnitModelExtensions::GetWeaponModel(*unit);
    const Ptr<CharacterProfileModel> profile = character->CharacterProfile();
    // Without a profile, gender and body shape fall back to 0, while the mount type still comes
    // from the playable character.
    const AssetPath::AssetPathData clipPath = AssetPath::Human_Talk_PartyTop::NameData(
        profile ? static_cast<int32_t>(profile->Gender) : 0, static_cast<int32_t>(playable->MountType),
        profile ? static_cast<int32_t>(profile->BodyShape) : 0);
    Load(HumanBuildParamExtensions::SimpleHumanOutgame(HumanBuildParam(character, weapon)), LoadClip(clipPath), spot,
         true);
}

void HomePartyTopUnits::CreateMountMonster(const HomeNodeContainer::PartyTopUnitNode& node,
                                           const Ptr<UserPartyUnitModel>& unit) {
    // The unit's own mount monster wins over its default one; with neither, no monster is built.
    std::optional<MountMonsterBuildParam> param;
    if (const Ptr<UserMountMonsterModel> owned = unit->UserMountMonster())
        param.emplace(*owned);
    else if (const Ptr<MountMonsterModel> fallback = unit->GetDefaultMoumon())
        param.emplace(*fallback);
    if (!param)
        return;
    // The mount type is the index into the node's spots, so 0 to 5 fit and 6 is refused. A
    // negative value would wrap to a huge size_t, so the one upper bound check catches it too.
    const auto slot = static_cast<size_t>(param->MountType);
    if (slot >= node.MountTypes.size() || !node.MountTypes[slot])
        return;
    const AssetPath::AssetPathData clipPath =
        AssetPath::MountMonster_Talk_Common::NameData(static_cast<int32_t>(param->MountType), MOUNT_MONSTER_TALK_CLIP);
    Load(CharacterBuilder::SimpleMountMonster(*param), LoadClip(clipPath), node.MountTypes[slot], false);
}

void HomePartyTopUnits::Load(const Ptr<CharacterBuilder>& builder, const Ptr<IFuture<Ptr<AnimationClip>>>& clip,
                             const Handle<Transform>& spot, bool isHuman) {
    if (!builder || !m_Host)
        return;
    const Ptr<CharacterBuilder::Loading> build = builder->Build(m_Host);
    // Both entries go in before Observe, since its callback removes them. Were they added
    // afterwards, a pair that finished at once would stay listed and LoadingCount would never
    // return to zero.
    m_CharacterLoadings.push_back(build);
    m_AnimationLoadings.push_back(clip);
    Future<>::Combine(build, clip)->Observe(Action<Error>(this, [this, build, clip, spot, isHuman](const Error& error) {
        std::erase(m_CharacterLoadings, build);
        std::erase(m_AnimationLoadings, clip);
        // An error here means that the build gave no figure, as LoadClip reports its own failures
        // as a null clip.
        if (!error)
            Place(build->GetValue(), clip->GetValue(), spot, isHuman);
    }));
}

void HomePartyTopUnits::Place(const Handle<Character>& character, const Ptr<AnimationClip>& clip,
                              const Handle<Transform>& spot, bool isHuman) {
    if (!character || !character->GetSceneObject())
        return;
    if (isHuman) {
        // The party stands armed, lit by the field alone: no self-shadow on the face and no directional light on it.
        if (const Ptr<ChangeableWeapon> weapon = character->GetModule<ChangeableWeapon>())
            weapon->SetActive(true);
        character->DoStableBone();
        if (const Ptr<CharacterRenderer>& renderer = character->GetCharacterRenderer())
            renderer->SetFaceSelfShadow(RendererSetting::SelfShadowType::DisableShadow, false);
    }
    // SetActive may have been called while this figure was loading and couldn't reach it then, so
    // the flag is applied now.
    character->GetSceneObject()->SetActive(!m_IsHidden);
    // Physics and transform get the same position, so the two agree on where the figure stands.
    // Without a spot the figure keeps the place it was built at, but is still recorded below.
    if (spot) {
        if (character->Physics())
            character->Physics()->SetPosition(spot->Position());
        character->GetTransform()->SetPosition(spot->Position());
        character->LookDirectionImmediately(spot->Forward(), !isHuman);
    }
    if (const Handle<CharacterController> capsule = character->GetCharacterController())
        capsule->SetEnabled(false);
    // Recorded with or without a clip, so that SetActive and Release reach figures that stand
    // still as well.
    m_Characters.push_back(character);
    if (clip) {
        const auto player = Make<CharacterAnimationClipPlayer>(character);
        player->SetDefault(clip);
        player->PlayImmediate(clip);
        m_AnimationPlayers.push_back(player);
    }
}

// Each list is swapped for an empty one before it is walked, so a callback that erases from the
// member can't disturb the loop. Players are disposed before the characters they were made for are
// destroyed.
void HomePartyTopUnits::Release() {
    for (const Ptr<CharacterBuilder::Loading>& build : std::exchange(m_CharacterLoadings, {})) {
        // A figure already built whose clip is still loading was never placed: it goes with the rest.
        if (build->Succeeded() && build->GetValue())
            Destroy(build->GetValue()->GetSceneObject());
        build->Cancel();
    }
    for (const Ptr<IFuture<Ptr<AnimationClip>>>& clip : std::exchange(m_AnimationLoadings, {}))
        clip->Dispose();
    for (const Ptr<CharacterAnimationClipPlayer>& player : std::exchange(m_AnimationPlayers, {}))
        player->Dispose();
    for (const Handle<Character>& character : std::exchange(m_Characters, {})) {
        if (character)
            Destroy(character->GetSceneObject());
    }
}

// Reaches only figures already placed; the flag set at the end covers those still loading, through
// Place.
void HomePartyTopUnits::SetActive(bool active) {
    for (const Handle<Character>& character : m_Characters) {
        if (character && character->GetSceneObject())
            character->GetSceneObject()->SetActive(active);
    }
    m_IsHidden = !active;
}

} // namespace Velk
