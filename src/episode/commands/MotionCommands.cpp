/*
 * Plays motions on an episode's cast and props, and changes weapons, faces and the 2D talk's tint.
 * The load steps turn the script's fields into asset paths, keep these in the command and request
 * the assets; the later steps fetch the assets by the same paths, so loading has to come first.
 * Motions go through the animation player of the cast member or prop, and an execute step learns
 * of the end through a flag that the player's callback sets. DoComplete serves a skip: it applies
 * the outcome without waiting for anything.
 */
#include "episode/commands/MotionCommands.h"

#include "actors/character/ChangeableWeapon.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/OptionalModule.h"
#include "assets/AssetPath.h"
#include "data/GameEnums.h"
#include "data/characters/CharacterEnums.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "episode/EpisodeResource.h"
#include "episode/commands/CastExitCommands.h"
#include "episode/stage/EpisodeAnimationPlayer.h"
#include "episode/stage/EpisodeCharacterSet.h"
#include "episode/stage/EpisodeStageSets.h"
#include "episode/ui/EpisodeTalkView.h"
#include "episode/ui/EpisodeTalkViews.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/animation/CharacterFaceType.h"
#include "presentation/animation/MotionKey.h"
#include "presentation/facial/FacialModules.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

VELK_REGISTER(MotionCharacter3dEpisodeCommand) {
    VELK_FIELDS(CharaId, CharaSubId, ClipCategory, ClipNumber, MountType, Gender, BodyType, IsInvalidTransition,
                IsImmediateExecute, HumanMotionType, CharacterProfileId, SetDefaultMotion, IsRide, MonsterId,
                UnavailableFacialChange, EpisodeUniqueClipId, IsSetDefaultMotion, DefaultMotionType, DefaultClipNumber,
                DefaultEpisodeUniqueClipId);
}
VELK_REGISTER(MotionMonster3dEpisodeCommand) {
    VELK_FIELDS(MonsterId, UniqueMonster, IsImmediateExecute, ClipNumber, MotionId, IsInvalidTransition,
                MonsterMotionType, MountType, SetDefaultMotion, EpisodeUniqueClipId, IsSetDefaultMotion,
                DefaultMotionType, DefaultClipNumber, DefaultEpisodeUniqueClipId, SequenceMotionType, UseSequenceEvent);
}
VELK_REGISTER(MotionMonsterEpisodeCommand) {
    VELK_FIELDS(MonsterId, UniqueMonster, IsImmediateExecute, MotionType, ClipNumber, MotionId, IsInvalidTransition);
}
VELK_REGISTER(MotionProp3dEpisodeCommand) {
    VELK_FIELDS(PropId, UniquePropId, IsImmediateExecute, MotionId, IsInvalidTransition, PropMotionType,
                EpisodeUniqueClipId, IsSetDefaultMotion, DefaultMotionType, DefaultClipNumber,
                DefaultEpisodeUniqueClipId);
}
VELK_REGISTER(EquipWeaponEpisodeCommand) {
    VELK_FIELDS(CharaId, UniqueCharacterId, MonsterId, IsRide, WeaponModelId, IsLeftHand);
}
VELK_REGISTER(UnequipWeaponEpisodeCommand) {
    VELK_FIELDS(CharaId, UniqueCharacterId, MonsterId, IsRide);
}
VELK_REGISTER(CharacterFaceChange3dEpisodeCommand) {
    VELK_FIELDS(CharaId, CharaSubId, HModelId, FaceMotion, IsRide, MonsterId);
}
VELK_REGISTER(SetCharacterMulColorEpisodeCommand) {
    VELK_FIELDS(CharaId, CharaSubId, IsMonster, Color, Duration, IsImmediateExecute);
}

namespace {

/// Counts loads that have not come in; the waiting step ends when none is left.
class PendingLoads final : public Object {
public:
    int32_t count = 0;
    // Call this once per request, as an argument of the load call. The count then goes up before
    // the load begins, so even a load that finishes at once is balanced. Two requests take the
    // count to 2, and their callbacks bring it back to 1 and then 0.
    Action<> One() {
        ++count;
        // The callback owns a reference to the counter, so a load that comes in after the waiting
        // routine has gone still finds it alive. As the reference is made from this, the counter
        // must itself be owned by a Ptr, as Make provides.
        return [self = Ptr<PendingLoads>(this)] { --self->count; };
    }
};

// The pointer is taken by value so that the routine's frame holds the counter while it is
// suspended. With nothing requested the count is 0 and the wait ends at once.
Routine WaitLoads(Ptr<PendingLoads> loads) {
    co_await WaitUntil([loads] { return loads->count < 1; });
}

} // namespace

// Humans.

std::optional<int64_t> MotionCharacter3dEpisodeCommand::MountKey() const {
    return EpisodeMountKey(IsRide, MonsterId);
}

// Serves both the main and the default motion: type, number and unique clip come from the caller,
// while CharacterProfileId, ClipCategory and BodyType are the command's own and apply to both.
// EpisodeUnique ignores the number, and the other two kinds ignore the unique clip. A type that
// names no set gives nullopt, which Play turns into the idle motion.
std::optional<AssetPath::AssetPathData> MotionCharacter3dEpisodeCommand::SetPath(Episode::HumanMotionType type,
                                                                                 int32_t clipNumber,
                                                                                 const std::string& uniqueClip) const {
    switch (type) {
    case Episode::HumanMotionType::EpisodeUnique:
        return AssetPath::Human_Talk_EpisodeUnique_Set::NameData(uniqueClip);
    case Episode::HumanMotionType::Unique:
        return AssetPath::Human_Talk_Unique_Set::NameData(CharacterProfileId, clipNumber);
    case Episode::HumanMotionType::Common:
        return AssetPath::Human_Talk_Common_Set::NameData(ClipCategory, static_cast<int32_t>(BodyType), clipNumber);
    default:
        return std::nullopt;
    }
}

Routine MotionCharacter3dEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    m_IsPlayAnimationClip = true;
    m_HumanPath = SetPath(HumanMotionType, ClipNumber, EpisodeUniqueClipId);
    // A motion without a set of its own stops here, so its default motion is not loaded either and
    // Play finds no default path.
    if (!m_HumanPath || !resource)
        co_return;
    const auto loads = Make<PendingLoads>();
    resource->LoadDataAsset(*m_HumanPath, loads->One());
    if (IsSetDefaultMotion) {
        m_DefaultHumanPath = SetPath(DefaultMotionType, DefaultClipNumber, DefaultEpisodeUniqueClipId);
        if (!m_DefaultHumanPath)
            co_return;
        resource->LoadDataAsset(*m_DefaultHumanPath, loads->One());
    }
    co_await WaitLoads(loads);
}

// Shared by the execute step, which passes a callback and waits for it, and by a skip, which
// passes an empty one. The set is looked up by the path that DoLoad kept; with no path the idle
// motion plays and the set is null.
void MotionCharacter3dEpisodeCommand::Play(const ExecuteParameter& parameter, bool immediate, Action<> onComplete) {
    const Ptr<EpisodeResource>& resource = parameter.Resource();
    const Ptr<EpisodeAnimationPlayer> player =
        resource ? resource->CharacterSet()->GetAnimationPlayer(CharaId, false, CharaSubId, MountKey()) : nullptr;
    if (!player) {
        // DoExecute waits for this callback, so a missing player has to report completion too, or
        // the script would hang there.
        onComplete();
        return;
    }
    // Only the loop part of the default set is used. A set that is not loaded or has no loop
    // leaves the player's present default in place. The default is handed over before the new
    // motion starts.
    if (IsSetDefaultMotion && m_DefaultHumanPath)
        if (const auto set = resource->GetDataAsset(*m_DefaultHumanPath).As<BlendAnimationSet>(); set && set->Loop)
            player->SetDefaultClip(set->Loop);
    const bool isClip = m_HumanPath.has_value();
    const Ptr<BlendAnimationSet> set = isClip ? resource->GetDataAsset(*m_HumanPath).As<BlendAnimationSet>() : nullptr;
    player->CharacterMotionPlay(isClip ? Episode::MotionType::UniqueClip : Episode::MotionType::Idle, set, immediate,
                                std::move(onComplete), {});
}

Routine MotionCharacter3dEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<Character> member = EpisodeCastMember(resource, CharaId, false, CharaSubId, MountKey());
    if (!member)
        co_return;
    m_FacialControlModule = member->GetModule<FacialControlModule>();
    // Each execute puts the module into the state the command asks for. With
    // UnavailableFacialChange unset, this also switches on a module that
    // CharacterFaceChange3dEpisodeCommand has switched off.
    if (m_FacialControlModule) {
        if (UnavailableFacialChange)
            m_FacialControlModule->SetActive(false);
        else if (!m_FacialControlModule->IsActive())
            m_FacialControlModule->SetActive(true);
    }
    // A move still running on this member is ended first, so that it does not go on beside the new
    // motion.
    KillCoroutine(member->GetSceneObject(), EpisodeCoroutine::Type::Move);
    const auto done = std::make_shared<bool>(false);
    Play(*parameter, IsInvalidTransition, [done] { *done = true; });
    // The script is held until the player reports the end, unless the command runs as an immediate
    // one.
    co_await WaitUntil([done] { return *done; });
}

void MotionCharacter3dEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    // With m_ActiveInterpolateOnSkip set, the motion still blends in after a skip; otherwise it is
    // applied at once. IsInvalidTransition plays no part here.
    Play(*parameter, !m_ActiveInterpolateOnSkip, {});
}

// Monsters.

std::optional<AssetPath::AssetPathData> MotionMonster3dEpisodeCommand::ClipPath(Episode::MonsterMotionType type,
                                                                                int32_t clipNumber,
                                                                                const std::string& uniqueClip) const {
    switch (type) {
    case Episode::MonsterMotionType::EpisodeUnique:
        return AssetPath::Monster_Talk_EpisodeUnique::NameData(uniqueClip);
    case Episode::MonsterMotionType::Unique:
        return AssetPath::Monster_Talk_Unique::NameData(MotionId, clipNumber);
    case Episode::MonsterMotionType::MountMonsterCommon:
        return AssetPath::MountMonster_Talk_Common::NameData(static_cast<int32_t>(MountType), clipNumber);
    default:
        return std::nullopt;
    }
}

bool MotionMonster3dEpisodeCommand::HasClip() const {
    return MonsterMotionType == Episode::MonsterMotionType::MountMonsterCommon ||
           MonsterMotionType == Episode::MonsterMotionType::Unique ||
           MonsterMotionType == Episode::MonsterMotionType::EpisodeUnique;
}

Routine MotionMonster3dEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    m_Path = ClipPath(MonsterMotionType, ClipNumber, EpisodeUniqueClipId);
    // Sequence and idle motions have no path, so they load nothing, not even a default clip.
    if (!m_Path || !resource)
        co_return;
    const auto loads = Make<PendingLoads>();
    if (IsSetDefaultMotion) {
        m_DefaultPath = ClipPath(DefaultMotionType, DefaultClipNumber, DefaultEpisodeUniqueClipId);
        // A default that names no clip is left out; the main clip still loads and plays.
        if (m_DefaultPath)
            resource->LoadAnimationClip(*m_DefaultPath, loads->One());
    }
    resource->LoadAnimationClip(*m_Path, loads->One());
    co_await WaitLoads(loads);
}

void MotionMonster3dEpisodeCommand::SetDefault(const ExecuteParameter& parameter) const {
    if (!IsSetDefaultMotion)
        return;
    // The test is on the type of the main motion, not of the default. A Sequence motion that asks
    // for a default therefore logs the warning and leaves the player's default unchanged.
    if (!HasClip()) {
        // The text says that the setting is not supported for the named type and asks for a type
        // that can specify a clip.
        EngineLog::Warning(Format("{0}の設定には非対応です。クリップを指定できるタイプを利用してください.",
                                  EnumName(MonsterMotionType)));
        return;
    }
    const Ptr<EpisodeResource>& resource = parameter.Resource();
    const auto player =
        resource ? resource->CharacterSet()->GetAnimationPlayer(MonsterId, true, UniqueMonster) : nullptr;
    // The path is empty when the default's type names no clip, and the clip is null when it is not
    // loaded; in both cases the player keeps the default it has.
    if (player && m_DefaultPath)
        if (const Ptr<AnimationClip> clip = resource->GetAnimationClip(*m_DefaultPath))
            player->SetDefaultClip(clip);
}

// Chooses between three ways to play: a loaded clip, a sequence named by its key, or the idle
// motion for any other type. All three share one finish callback, so the wait at the end works the
// same for each.
Routine MotionMonster3dEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Handle<Character> member = EpisodeCastMember(resource, MonsterId, true, UniqueMonster);
    const auto player =
        resource ? resource->CharacterSet()->GetAnimationPlayer(MonsterId, true, UniqueMonster) : nullptr;
    if (!member || !player)
        co_return;
    KillCoroutine(member->GetSceneObject(), EpisodeCoroutine::Type::Move);
    // The default is set before any motion starts and whichever way is chosen below.
    SetDefault(*parameter);
    const auto done = std::make_shared<bool>(false);
    const Action<> finish = [done] { *done = true; };
    if (HasClip()) {
        player->PlayAnimationClip(m_Path ? resource->GetAnimationClip(*m_Path) : nullptr, IsInvalidTransition, finish);
    } else if (MonsterMotionType == Episode::MonsterMotionType::Sequence) {
        // The flag applies to the next motion, so it has to be set before PlaySequence starts that
        // motion. It is set anew for each sequence played without its events.
        if (!UseSequenceEvent && member->GetSequencePlayer())
            member->GetSequencePlayer()->SetNextMotionEventIgnoreFlag();
        player->PlaySequence(static_cast<MotionKey>(SequenceMotionType), IsInvalidTransition, finish);
    } else {
        player->PlaySequence(Episode::MotionType::Idle, IsInvalidTransition, finish);
    }
    co_await WaitUntil([done] { return *done; });
}

// A skip applies a clip without a transition. A Sequence motion is not played here: the monster
// goes to idle instead, so a skip leaves it in a resting state.
void MotionMonster3dEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const auto player =
        resource ? resource->CharacterSet()->GetAnimationPlayer(MonsterId, true, UniqueMonster) : nullptr;
    if (!player)
        return;
    SetDefault(*parameter);
    if (HasClip())
        player->PlayAnimationClip(m_Path ? resource->GetAnimationClip(*m_Path) : nullptr, true, {});
    else
        player->PlaySequence(Episode::MotionType::Idle, true, {});
}

// Gives one path for UniqueClip and an empty list for any other type, so a caller has to check the
// type before taking the first entry, as DoLoad does.
std::vector<AssetPath::AssetPathData> MotionMonsterEpisodeCommand::GetPathData() const {
    if (MotionType != Episode::MotionType::UniqueClip)
        return {};
    return {
        AssetPath::Enemy_Episode::NameData(Format(EpisodeResource::ENEMY_ANIMATION_CLIP_FORMAT, MotionId, ClipNumber))};
}

Routine MotionMonsterEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    if (MotionType != Episode::MotionType::UniqueClip || !resource)
        co_return;
    // DoExecute goes by this flag and not by MotionType, so a clip is played only if this step has
    // requested it. Otherwise MotionType itself is played as a sequence.
    m_IsPlayAnimationClip = true;
    m_AssetPath = GetPathData().front();
    const auto loads = Make<PendingLoads>();
    resource->LoadAnimationClip(m_AssetPath, loads->One());
    co_await WaitLoads(loads);
}

Routine MotionMonsterEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const auto player =
        resource ? resource->CharacterSet()->GetAnimationPlayer(MonsterId, true, UniqueMonster) : nullptr;
    if (!player)
        co_return;
    const auto done = std::make_shared<bool>(false);
    if (m_IsPlayAnimationClip)
        player->PlayAnimationClip(resource->GetAnimationClip(m_AssetPath), IsInvalidTransition,
                                  [done] { *done = true; });
    else
        player->PlaySequence(MotionType, IsInvalidTransition, [done] { *done = true; });
    co_await WaitUntil([done] { return *done; });
}

// Props.

float MotionProp3dEpisodeCommand::CrossFadeTime(float clipLength) const {
    if (IsInvalidTransition)
        return 0;
    return clipLength <= DEFAULT_TRANSITION_SEC ? clipLength * 0.8f : DEFAULT_TRANSITION_SEC;
}

Routine MotionProp3dEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    m_ClipPath = PropMotionType == Episode::PropMotionType::EpisodeUnique ? EpisodeUniqueClipId : std::string();
    m_AssetPathData = AssetPath::Episode_Prop_Motion::NameData(m_ClipPath);
    if (!resource)
        co_return;
    const auto loads = Make<PendingLoads>();
    if (IsSetDefaultMotion) {
        // The default motion of a prop is always looked up by its episode clip name.
        m_DefaultAssetPathData = AssetPath::Episode_Prop_Motion::NameData(DefaultEpisodeUniqueClipId);
        resource->LoadAnimationClip(m_DefaultAssetPathData, loads->One());
    }
    resource->LoadAnimationClip(m_AssetPathData, loads->One());
    co_await WaitLoads(loads);
}

Routine MotionProp3dEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const auto model = AssetPath::Episode_Prop_Model::NameData(PropId);
    const Ptr<EpisodeProp> prop = resource ? resource->GetProp(model, UniquePropId) : nullptr;
    const Ptr<AnimationClip> clip = resource ? resource->GetAnimationClip(m_AssetPathData) : nullptr;
    // Both are needed: without the prop there is no player, and the clip's length and looping
    // decide the fade and the wait below.
    if (!prop || !clip)
        co_return;
    KillCoroutine(prop->Prop(), EpisodeCoroutine::Type::Move);
    if (IsSetDefaultMotion)
        prop->AnimationPlayer()->SetDefaultClip(resource->GetAnimationClip(m_DefaultAssetPathData));
    const auto done = std::make_shared<bool>(false);
    prop->AnimationPlayer()->Play(clip, CrossFadeTime(clip->Length()), 1, [done] { *done = true; });
    // A looping clip has no end to wait for, so the script goes straight on. The flag is shared,
    // so the callback stays valid after this routine has returned.
    if (!clip->IsLooping())
        co_await WaitUntil([done] { return *done; });
}

void MotionProp3dEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const Ptr<EpisodeProp> prop =
        resource ? resource->GetProp(AssetPath::Episode_Prop_Model::NameData(PropId), UniquePropId) : nullptr;
    const Ptr<AnimationClip> clip = resource ? resource->GetAnimationClip(m_AssetPathData) : nullptr;
    if (!prop || !clip)
        return;
    if (IsSetDefaultMotion)
        prop->AnimationPlayer()->SetDefaultClip(resource->GetAnimationClip(m_DefaultAssetPathData));
    // After a skip only a looping clip is started, with no fade, since it is meant to go on. A
    // clip that plays once is not begun again, but the default set above holds in either case.
    if (clip->IsLooping())
        prop->AnimationPlayer()->Play(clip, 0, 1, {});
}

// Weapons.

Routine EquipWeaponEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    m_AssetPath = AssetPath::Weapon::NameData(WeaponModelId);
    if (!resource)
        co_return;
    const auto loads = Make<PendingLoads>();
    resource->LoadSceneObject(m_AssetPath, -1, loads->One(), false);
    co_await WaitLoads(loads);
}

// The member is found with the mount key, so a rider is looked up together with the monster being
// ridden. Each run makes a new weapon object from the loaded prefab, and only once both prefab and
// member are known to exist; otherwise an object would be left in the scene with nobody to hold
// it.
void EquipWeaponEpisodeCommand::Process(const ExecuteParameter& parameter) const {
    const Ptr<EpisodeResource>& resource = parameter.Resource();
    const Ptr<SceneObject> prefab = resource ? resource->GetPrefab(m_AssetPath) : nullptr;
    const Handle<Character> member =
        resource ? resource->GetCharacter(CharaId, false, UniqueCharacterId, EpisodeMountKey(IsRide, MonsterId))
                 : nullptr;
    if (!prefab || !member)
        return;
    const Handle<Transform> weapon = Instantiate(Handle<SceneObject>(prefab))->GetTransform();
    // This has to be a reference, as Attach below must change the member's own slot and not a
    // copy.
    auto& slot = member->Optional().Weapon;
    // A member who already has the weapon module gets a change in the chosen hand only, and no
    // call is made for the other. Without one, a new module is attached that starts with the other
    // hand empty.
    if (slot.IsAttached()) {
        IsLeftHand ? slot.Module()->ChangeLeft(weapon) : slot.Module()->ChangeRight(weapon);
    } else {
        slot.Attach(Make<ChangeableWeapon>(IsLeftHand ? weapon : nullptr, IsLeftHand ? nullptr : weapon, false));
    }
    // This runs in both cases, so a module that was attached but inactive comes back with the new
    // weapon.
    slot.SetActiveIfAttached(true);
}

void UnequipWeaponEpisodeCommand::Process(const ExecuteParameter& parameter) const {
    const Ptr<EpisodeResource>& resource = parameter.Resource();
    const Handle<Character> member =
        resource ? resource->GetCharacter(CharaId, false, UniqueCharacterId, EpisodeMountKey(IsRide, MonsterId))
                 : nullptr;
    if (!member || !member->Optional().Weapon.IsAttached())
        return;
    // Both hands are emptied but the module stays attached. A later EquipWeaponEpisodeCommand thus
    // finds it and only fills a hand.
    member->Optional().Weapon.Module()->ChangeLeft(nullptr);
    member->Optional().Weapon.Module()->ChangeRight(nullptr);
}

// Faces.

void CharacterFaceChange3dEpisodeCommand::Process(const ExecuteParameter& parameter) const {
    const Ptr<EpisodeResource>& resource = parameter.Resource();
    const Handle<Character> member =
        EpisodeCastMember(resource, CharaId, false, CharaSubId, EpisodeMountKey(IsRide, MonsterId));
    if (!member)
        return;
    // The facial module is switched off before the face is set by hand, so that it does not drive
    // the face as well. This command does not switch it on again; a later
    // MotionCharacter3dEpisodeCommand does so unless its UnavailableFacialChange is set.
    if (const Ptr<FacialControlModule> facial = member->GetModule<FacialControlModule>())
        facial->SetActive(false);
    if (const Ptr<CharacterRenderer>& renderer = member->GetCharacterRenderer())
        renderer->SetFaceType(FaceMotion);
}

// The 2D talk's tint.

void SetCharacterMulColorEpisodeCommand::Find(const ExecuteParameter& parameter) {
    const auto attribute = IsMonster ? Episode::Attribute::Monster : Episode::Attribute::Human;
    const auto talk = parameter.Status().GetAddtionalStatus<EpisodeTalkStatus>();
    m_Info = talk ? talk->GetInfo(CharaId, CharaSubId, attribute) : nullptr;
    m_View = parameter.View ? parameter.View->GetCharaView(CharaId, CharaSubId, attribute) : nullptr;
}

// Writes the record and the view together so that they agree; the record is also where the next
// tint change reads its starting colour. The type is spelled Engine::Color because the command's
// own field Color hides the short name.
void SetCharacterMulColorEpisodeCommand::SetColor(const Engine::Color& color) {
    if (m_Info)
        m_Info->MainMulColor = color;
    if (m_View)
        m_View->SetMulColor(color);
}

Routine SetCharacterMulColorEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    Find(*parameter);
    // The tween starts from the recorded colour, so without a record there is nothing to start
    // from and the step ends.
    if (!m_Info)
        co_return;
    // The getter holds its own reference to this record, so it keeps reading the same one even if
    // a later Find changes m_Info.
    const Ptr<EpisodeTalkCharacterInfo> info = m_Info;
    m_CurrentColor = {this, [info] { return info->MainMulColor; }};
    const auto done = std::make_shared<bool>(false);
    // The easing is slow at both ends: with a Duration of 2 seconds, an eighth of the change is
    // done after 0.5 seconds, half after 1 and seven eighths after 1.5.
    Tweens::To(
        this, [this] { return m_CurrentColor(); }, [this](const Engine::Color& value) { SetColor(value); }, Color,
        Duration)
        ->SetEase(TweenEase::InOutQuad)
        ->OnComplete({this, [this, done] {
                          // The exact target is written once more at the end, so no rounding of
                          // the last tween step remains, and only then is the script released.
                          SetColor(Color);
                          *done = true;
                      }});
    co_await WaitUntil([done] { return *done; });
}

void SetCharacterMulColorEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    Find(*parameter);
    // The final colour is set at once. Unlike DoExecute, this does not need the record: a view
    // without one is tinted too.
    SetColor(Color);
}

} // namespace Velk
