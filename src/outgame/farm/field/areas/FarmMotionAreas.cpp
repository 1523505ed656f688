#include "outgame/farm/field/areas/FarmMotionAreas.h"

#include "actors/assembly/CharacterSetups.h"
#include "actors/character/Character.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/Pushback.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/core/format/Format.h"
#include "engine/core/random/Random.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "outgame/farm/FarmAnimationEvents.h"
#include "outgame/farm/FarmCharacterController.h"
#include "outgame/farm/FarmMountMonsterParam.h"
#include "outgame/lists/MountTypeExtension.h"
#include "presentation/animation/MotionKey.h"
#include "presentation/curves/BezierPath.h"

namespace Velk {

namespace {

/// The common talk clip that a talking character plays.
constexpr int32_t TALK_CLIP_NUMBER = 3;
constexpr float RIDER_PUSHBACK_RADIUS = 1.2f;
constexpr float RIDER_PUSHBACK_HEIGHT = 3;

using MonsterPairs = std::vector<std::pair<std::string, Handle<FarmCharacterController>>>;

std::string T(MountType type) {
    return MountTypeExtension::ToFormatString(type);
}

MountType TypeOf(const Ptr<FarmUserMountMonsterParam>& monster) {
    return monster ? monster->MountType() : MountType::None;
}

std::string IdOf(const Ptr<FarmUserMountMonsterParam>& monster) {
    return monster && monster->UserMountMonster() ? std::string(monster->UserMountMonster()->UserMountMonsterId)
                                                  : std::string();
}

void AddMonster(MonsterPairs& pairs, const Ptr<FarmUserMountMonsterParam>& monster,
                const Ptr<FarmMotionCharacter>& member) {
    if (monster && member->Controller())
        pairs.emplace_back(IdOf(monster), member->Controller());
}

Ptr<CharacterProfileModel> ProfileOf(const Ptr<UserCharacterModel>& character) {
    const Ptr<PlayableCharacterModel> playable = character ? character->PlayableCharacter() : nullptr;
    const Ptr<CharacterModel> model = playable ? playable->Character() : nullptr;
    return model ? model->CharacterProfile() : nullptr;
}

/// A common talk clip of the character's personality and body shape.
Ptr<IFuture<Ptr<AnimationClip>>> LoadTalkClip(const Ptr<UserCharacterModel>& character, int32_t number) {
    const Ptr<CharacterProfileModel> profile = ProfileOf(character);
    if (!profile || !ResourceManager::IsValid())
        return Future<Ptr<AnimationClip>>::FromError(InvalidOperationException("The character has no talk clips"));
    const auto loaded = Make<Future<Ptr<AnimationClip>>>();
    // A character without the clip goes without it: the player hears nothing of it.
    ResourceManager::I()
        ->TryLoad<AnimationClip>(AssetPath::Human_Talk_Common::NameData(
            profile->Personality, static_cast<int32_t>(profile->BodyShape), number))
        ->Observe(Action<Ptr<AnimationClip>, Error>([loaded](const Ptr<AnimationClip>& clip, const Error& error) {
            if (error || !clip)
                loaded->Fail(error ? error : Error(InvalidOperationException("The talk clip is missing")));
            else
                loaded->Success(clip);
        }));
    return loaded;
}

void LogFailure(const char* what, const Ptr<IFuture<>>& future) {
    if (future && future->Failed())
        VELK_LOG_WARNING(VelkLog::UI(), "The home's {0} did not load: {1}", what, future->GetError().Message());
}

} // namespace

// Idle.

FarmIdleArea::FarmIdleArea(Ptr<UserCharacterModel> model, Handle<Transform> node)
    : m_UserCharacter(std::move(model)), m_Node(std::move(node)) {
    m_Character->SetExclusiveEventLock(m_ExclusiveEventLock);
}

FarmIdleArea::FarmIdleArea(Ptr<FarmUserMountMonsterParam> model, Handle<Transform> node)
    : m_FarmMoumon(std::move(model)), m_Node(std::move(node)) {
    m_Character->SetExclusiveEventLock(m_ExclusiveEventLock);
}

Routine FarmIdleArea::Setup() {
    const Ptr<IFuture<>> member =
        m_UserCharacter ? Ptr<IFuture<>>(m_Character->Setup(m_UserCharacter)) : m_Character->SetupMonster(m_FarmMoumon);
    co_await member->WaitForCompletion();
    LogFailure("idle member", member);
    if (m_UserCharacter) {
        const Ptr<PlayableCharacterModel> playable = m_UserCharacter->PlayableCharacter();
        const Ptr<IFuture<Ptr<AnimationClip>>> clip =
            LoadTalkClip(m_UserCharacter, playable ? playable->LevelUpMotionClipNo : 0);
        co_await clip->WaitForCompletion();
        LogFailure("level-up clip", clip);
        if (clip->Succeeded())
            m_LevelUpMotionClip = clip->GetValue();
    }
    SyncTransform({.node = m_Node, .first = m_Character});
}

void FarmIdleArea::StartRoutine() {
    const Handle<FarmCharacterController>& controller = m_Character->Controller();
    if (!controller)
        return;
    if (!m_UserCharacter) {
        controller->PlayIdle(false, false);
        return;
    }
    if (!m_MotionController)
        m_MotionController = controller->GetSceneObject()->GetComponent<HumanUniqueMotionController>();
    if (!m_MotionController)
        return;
    m_MotionController->Play(MotionKey::Idle, -1, 0);
    m_MotionController->TrySetDefaultAnimation(
        MotionKey::Idle, [](const Ptr<AnimationClip>& clip) { return clip && clip->IsLooping(); });
}

void FarmIdleArea::Activate() {
    FarmMotionArea::Activate();
    SyncTransform({.node = m_Node, .first = m_Character});
    m_Character->SetActive(true);
    StartRoutine();
}

void FarmIdleArea::Deactivate() {
    FarmMotionArea::Deactivate();
    m_Character->Pause();
    m_Character->SetActive(false);
}

void FarmIdleArea::Release() {
    m_Character->Release();
    m_LevelUpMotionClip = nullptr;
    m_MotionController = nullptr;
}

void FarmIdleArea::PlayLevelUpMotion() {
    if (!m_IsFixPosition || !m_LevelUpMotionClip || !m_MotionController || !m_MotionController->IsCurrentClipLooping())
        return;
    m_MotionController->Play(m_LevelUpMotionClip, -1, 0);
}

MonsterPairs FarmIdleArea::GetMonsterCharacter() const {
    MonsterPairs pairs;
    AddMonster(pairs, m_FarmMoumon, m_Character);
    return pairs;
}

// Pairs.

FarmPairArea::FarmPairArea(Handle<Transform> node) : m_Node(std::move(node)) {}

FarmMotionArea::Placement FarmPairArea::PlacementOf() const {
    return {.node = m_Node, .first = m_Character1, .second = m_Character2, .secondRot = SecondCharacterRotation()};
}

void FarmPairArea::StartRoutine() {
    HandlePlaysOf(m_Character1, true);
    m_Character1->Play(0);
    m_Character2->Play(0);
    StopOnMapManager(m_Routine);
    m_Routine = StartFixPosition(PlacementOf());
}

void FarmPairArea::OnLoop() {
    m_Character1->ResetEvents();
    m_Character2->ResetEvents();
}

void FarmPairArea::OnAnimationForward(float deltaTime) {
    m_Character1->ForwardEvents(deltaTime);
    m_Character2->ForwardEvents(deltaTime);
}

void FarmPairArea::Activate() {
    FarmMotionArea::Activate();
    m_Character1->SetActive(true);
    m_Character2->SetActive(true);
    SyncTransform(PlacementOf());
    StartRoutine();
}

void FarmPairArea::Deactivate() {
    FarmMotionArea::Deactivate();
    StopOnMapManager(m_Routine);
    m_Character1->Pause();
    m_Character2->Pause();
    HandlePlaysOf(m_Character1, false);
    HandlePlaysOf(m_Character2, false);
    m_Character1->SetActive(false);
    m_Character2->SetActive(false);
}

void FarmPairArea::Release() {
    StopOnMapManager(m_Routine);
    m_Character1->Release();
    m_Character2->Release();
}

// Playing.

FarmPlayingArea::FarmPlayingArea(Ptr<FarmUserMountMonsterParam> first, Ptr<FarmUserMountMonsterParam> second,
                                 Handle<Transform> node)
    : FarmPairArea(std::move(node)), m_FirstCharacter(std::move(first)), m_SecondCharacter(std::move(second)) {
    if (TypeOf(m_FirstCharacter) > TypeOf(m_SecondCharacter))
        std::swap(m_FirstCharacter, m_SecondCharacter);
    m_Character1->SetExclusiveEventLock(m_ExclusiveEventLock);
    m_Character2->SetExclusiveEventLock(m_ExclusiveEventLock);
}

std::string FarmPlayingArea::CreateAnimationName(MountType type1, MountType type2, bool isFirst) {
    if (type1 == type2)
        return "mm_" + T(type1) + "_" + T(type2) + (isFirst ? "_01" : "_02");
    return isFirst ? "mm_" + T(type1) + "_" + T(type2) : "mm_" + T(type2) + "_" + T(type1);
}

Routine FarmPlayingArea::Setup() {
    const MountType t1 = TypeOf(m_FirstCharacter);
    const MountType t2 = TypeOf(m_SecondCharacter);
    const auto first = m_Character1->Setup(m_FirstCharacter, AnimationPrefix, CreateAnimationName(t1, t2, true));
    const auto second = m_Character2->Setup(m_SecondCharacter, AnimationPrefix, CreateAnimationName(t1, t2, false));
    co_await Future<>::WaitForCompletion(first, second);
    SyncTransform(PlacementOf());
}

MonsterPairs FarmPlayingArea::GetMonsterCharacter() const {
    MonsterPairs pairs;
    AddMonster(pairs, m_FirstCharacter, m_Character1);
    AddMonster(pairs, m_SecondCharacter, m_Character2);
    return pairs;
}

// Talking.

MountType FarmTalkingArea::CharacterInfo::GetMountType() const {
    if (moumon)
        return moumon->MountType();
    const Ptr<PlayableCharacterModel> playable = character ? character->PlayableCharacter() : nullptr;
    return playable ? playable->MountType : MountType::None;
}

FarmTalkingArea::FarmTalkingArea(const std::vector<Ptr<FarmUserMountMonsterParam>>& moumons,
                                 const std::vector<Ptr<UserCharacterModel>>& characters, Handle<Transform> node)
    : FarmPairArea(std::move(node)) {
    std::vector<CharacterInfo> infos;
    for (const Ptr<FarmUserMountMonsterParam>& monster : moumons)
        infos.push_back({monster, nullptr});
    for (const Ptr<UserCharacterModel>& character : characters)
        infos.push_back({nullptr, character});
    m_FirstCharacter = infos.at(0);
    m_SecondCharacter = infos.at(1);
    m_Character1->SetExclusiveEventLock(m_ExclusiveEventLock);
    m_Character2->SetExclusiveEventLock(m_ExclusiveEventLock);
}

std::string FarmTalkingArea::CreateAnimationName1(MountType type1, MountType type2) {
    return type1 == type2 ? "mm_" + T(type1) + "_" + T(type2) + "_01" : "mm_" + T(type1) + "_" + T(type2);
}

std::string FarmTalkingArea::CreateAnimationName2(MountType type1, MountType type2) {
    return type1 == type2 ? "mm_" + T(type1) + "_" + T(type2) + "_02" : "mm_" + T(type2) + "_" + T(type1);
}

Ptr<FarmMotionCharacter::SetupFuture> FarmTalkingArea::Load(const Ptr<FarmMotionCharacter>& character,
                                                            const CharacterInfo& info,
                                                            const std::string& animationName) {
    if (info.moumon)
        return character->Setup(info.moumon, AnimationPrefix, animationName);
    if (!info.character)
        return Future<Ptr<FarmMotionCharacter>>::FromValue(character);
    const auto done = Make<Future<Ptr<FarmMotionCharacter>>>();
    const auto member = character->Setup(info.character);
    const auto clip = LoadTalkClip(info.character, TALK_CLIP_NUMBER);
    const auto finish = [done, member, clip, character](const Error&) {
        if (done->Completed() || !member->Completed() || !clip->Completed())
            return;
        if (member->Failed() || clip->Failed()) {
            done->Fail(member->Failed() ? member->GetError() : clip->GetError());
            return;
        }
        character->SetOverrideClip(clip->GetValue());
        done->Success(character);
    };
    member->Observe(Action<Error>(this, finish));
    clip->Observe(Action<Error>(this, finish));
    return done;
}

Routine FarmTalkingArea::Setup() {
    const MountType t1 = m_FirstCharacter.GetMountType();
    const MountType t2 = m_SecondCharacter.GetMountType();
    const auto first = Load(m_Character1, m_FirstCharacter, CreateAnimationName1(t1, t2));
    const auto second = Load(m_Character2, m_SecondCharacter, CreateAnimationName2(t1, t2));
    co_await Future<>::WaitForCompletion(first, second);
    SyncTransform(PlacementOf());
}

MonsterPairs FarmTalkingArea::GetMonsterCharacter() const {
    MonsterPairs pairs;
    AddMonster(pairs, m_FirstCharacter.moumon, m_Character1);
    AddMonster(pairs, m_SecondCharacter.moumon, m_Character2);
    return pairs;
}

// Ride.

FarmRideArea::FarmRideArea(Ptr<UserCharacterModel> chara, Ptr<UserMountMonsterModel> moumon, Handle<Transform> node,
                           WalkAroundParameter param)
    : m_Chara(std::move(chara)), m_Moumon(std::move(moumon)), m_Node(std::move(node)), m_Param(param) {
    m_Character1->SetExclusiveEventLock(m_ExclusiveEventLock);
}

void FarmRideArea::InitCharacter(const Handle<Character>& character) {
    if (!character)
        return;
    character->SetGroupType(CharacterGroup::Player);
    Make<CharacterPhysicsSetup>()->Process(character);
    if (const Ptr<CharacterPhysics>& physics = character->Physics())
        if (const Ptr<CharacterPushbackCollider>& pushback = physics->PushbackCollider) {
            pushback->PushBackType = PushBackType::NotBePush;
            if (const Handle<CapsuleCollider>& capsule = pushback->Capsule()) {
                capsule->SetRadius(RIDER_PUSHBACK_RADIUS);
                capsule->SetHeight(RIDER_PUSHBACK_HEIGHT);
                capsule->SetCenter(Vector3::Up() * 1.5f);
            }
        }
    character->GetSceneObject()->SetActive(true);
}

Routine FarmRideArea::Setup() {
    const Ptr<PlayableCharacterModel> playable = m_Chara ? m_Chara->PlayableCharacter() : nullptr;
    const auto member = m_Character1->Setup(PlayerBuildParam(playable, nullptr, m_Moumon));
    const auto path =
        ResourceManager::IsValid()
            ? Ptr<IFuture<Ptr<BezierPath>>>(ResourceManager::I()->Load<BezierPath>(
                  {AssetPath::HomeAsset::AssetBundleName("models"), CurveAssetName}))
            : Future<Ptr<BezierPath>>::FromError(InvalidOperationException("The ride path cannot be loaded"));
    co_await Future<>::WaitForCompletion(member, path);
    LogFailure("rider", member);
    LogFailure("ride path", path);
    if (m_Character1->Controller())
        InitCharacter(m_Character1->Controller()->GetCharacter());
    if (path->Succeeded())
        m_BezierPath = path->GetValue();
}

void FarmRideArea::StartRoutine() {
    StopRoutine();
    const Handle<FarmCharacterController>& controller = m_Character1->Controller();
    if (!controller || !m_BezierPath)
        return;
    m_Routine = controller->StartRoutine(
        controller->RunBezierAndIdle(m_BezierPath, m_Node, true, 0, 0, Random::Range(0.0f, 1.0f), m_Param.WaitTimeMin,
                                     m_Param.WaitTimeMax, m_Param.MoveTimeMin, m_Param.MoveTimeMax, m_Param.WalkRate));
}

void FarmRideArea::StopRoutine() {
    if (m_Routine.IsRunning() && m_Character1->Controller())
        m_Character1->Controller()->StopRoutine(m_Routine);
    m_Routine = nullptr;
}

void FarmRideArea::Activate() {
    FarmMotionArea::Activate();
    m_Character1->SetActive(true);
    StartRoutine();
}

void FarmRideArea::Deactivate() {
    FarmMotionArea::Deactivate();
    StopRoutine();
    m_Character1->Pause();
    HandlePlaysOf(m_Character1, false);
    m_Character1->SetActive(false);
}

void FarmRideArea::Release() {
    StopRoutine();
    m_Character1->Release();
}

// A pair with a prop.

FarmPairObjectArea::FarmPairObjectArea(Handle<Transform> node) : m_Node(std::move(node)) {
    m_Character1->SetExclusiveEventLock(m_ExclusiveEventLock);
    m_Character2->SetExclusiveEventLock(m_ExclusiveEventLock);
    m_Object->SetExclusiveEventLock(m_ExclusiveEventLock);
}

FarmMotionArea::Placement FarmPairObjectArea::PlacementOf() const {
    return {.node = m_Node,
            .first = m_Character1,
            .second = m_Character2,
            .secondRot = SecondCharacterRotation(),
            .obj = m_Object,
            .objRot = ObjectRotation()};
}

void FarmPairObjectArea::StartRoutine() {
    HandlePlaysOf(m_Character1, true);
    m_Character1->Play(0);
    m_Character2->Play(0);
    m_Object->Play(0);
    StopOnMapManager(m_Routine);
    m_Routine = StartFixPosition(PlacementOf());
}

void FarmPairObjectArea::OnLoop() {
    m_Character1->ResetEvents();
    m_Character2->ResetEvents();
    m_Object->ResetEvents();
}

void FarmPairObjectArea::OnAnimationForward(float deltaTime) {
    m_Character1->ForwardEvents(deltaTime);
    m_Character2->ForwardEvents(deltaTime);
    m_Object->ForwardEvents(deltaTime);
}

void FarmPairObjectArea::Activate() {
    FarmMotionArea::Activate();
    m_Character1->SetActive(true);
    m_Character2->SetActive(true);
    m_Object->SetActive(true);
    SyncTransform(PlacementOf());
    StartRoutine();
}

void FarmPairObjectArea::Deactivate() {
    FarmMotionArea::Deactivate();
    StopOnMapManager(m_Routine);
    HandlePlaysOf(m_Character1, false);
    HandlePlaysOf(m_Character2, false);
    m_Character1->SetActive(false);
    m_Character2->SetActive(false);
    m_Object->SetActive(false);
}

void FarmPairObjectArea::Release() {
    StopOnMapManager(m_Routine);
    m_Character1->Release();
    m_Character2->Release();
    m_Object->Release();
}

// Ball toss.

FarmBallTossArea::FarmBallTossArea(Ptr<FarmUserMountMonsterParam> first, Ptr<FarmUserMountMonsterParam> second,
                                   Handle<Transform> node)
    : FarmPairObjectArea(std::move(node)), m_FirstCharacter(std::move(first)), m_SecondCharacter(std::move(second)) {}

bool FarmBallTossArea::ShouldRotateObjectAnimation() const {
    return TypeOf(m_SecondCharacter) < TypeOf(m_FirstCharacter);
}

std::string FarmBallTossArea::MonsterAnimationName(MountType type, bool isFirst) const {
    return "mm_" + T(type) + (isFirst != ShouldRotateObjectAnimation() ? "_01" : "_02");
}

std::string FarmBallTossArea::ObjectAnimationName() const {
    return "obj_" + MountTypeCombinationString(TypeOf(m_FirstCharacter), TypeOf(m_SecondCharacter));
}

Quaternion FarmBallTossArea::ObjectRotation() const {
    return ShouldRotateObjectAnimation() ? Quaternion::Euler(0, 180, 0) : Quaternion::Identity();
}

Routine FarmBallTossArea::Setup() {
    const auto first =
        m_Character1->Setup(m_FirstCharacter, AnimationPrefix, MonsterAnimationName(TypeOf(m_FirstCharacter), true));
    const auto second =
        m_Character2->Setup(m_SecondCharacter, AnimationPrefix, MonsterAnimationName(TypeOf(m_SecondCharacter), false));
    const auto ball = m_Object->Setup(ObjectPrefabName, AnimationPrefix, ObjectAnimationName());
    co_await Future<>::WaitForCompletion(first, second, ball);
    SyncTransform(PlacementOf());
}

MonsterPairs FarmBallTossArea::GetMonsterCharacter() const {
    MonsterPairs pairs;
    AddMonster(pairs, m_FirstCharacter, m_Character1);
    AddMonster(pairs, m_SecondCharacter, m_Character2);
    return pairs;
}

// Frisbee.

FarmFrisbeeArea::FarmFrisbeeArea(Ptr<UserCharacterModel> first, Ptr<FarmUserMountMonsterParam> second,
                                 Handle<Transform> node)
    : FarmPairObjectArea(std::move(node)), m_FirstCharacter(std::move(first)), m_SecondCharacter(std::move(second)) {}

namespace {

std::string BodyShapeOf(const Ptr<CharacterProfileModel>& profile) {
    return Format("{0:D2}", profile ? static_cast<int>(profile->BodyShape) : 0);
}

} // namespace

std::string FarmFrisbeeArea::CharacterAnimationName() const {
    const Ptr<CharacterProfileModel> profile = ProfileOf(m_FirstCharacter);
    const std::string letters = profile && profile->Gender == Gender::Female ? "pf" : "pm";
    return letters + "_" + T(TypeOf(m_SecondCharacter)) + "_" + BodyShapeOf(profile);
}

std::string FarmFrisbeeArea::MonsterAnimationName() const {
    return "mm_" + T(TypeOf(m_SecondCharacter));
}

std::string FarmFrisbeeArea::ObjectAnimationName() const {
    return "obj_" + T(TypeOf(m_SecondCharacter)) + "_" + BodyShapeOf(ProfileOf(m_FirstCharacter));
}

Routine FarmFrisbeeArea::Setup() {
    const auto first = m_Character1->Setup(m_FirstCharacter, AnimationPrefix, CharacterAnimationName());
    const auto second = m_Character2->Setup(m_SecondCharacter, AnimationPrefix, MonsterAnimationName());
    const auto frisbee = m_Object->Setup(ObjectPrefabName, AnimationPrefix, ObjectAnimationName());
    co_await Future<>::WaitForCompletion(first, second, frisbee);
    LogFailure("thrower", first);
    LogFailure("catcher", second);
    LogFailure("frisbee", frisbee);
    SyncTransform(PlacementOf());
}

MonsterPairs FarmFrisbeeArea::GetMonsterCharacter() const {
    MonsterPairs pairs;
    AddMonster(pairs, m_SecondCharacter, m_Character2);
    return pairs;
}

// Grooming.

FarmGroomingArea::FarmGroomingArea(Ptr<FarmUserMountMonsterParam> first, Handle<Transform> node)
    : m_FirstMonster(std::move(first)), m_Node(std::move(node)) {
    m_Character1->SetExclusiveEventLock(m_ExclusiveEventLock);
}

Routine FarmGroomingArea::Setup() {
    const auto member = m_Character1->Setup(m_FirstMonster, AnimationPrefix, "mm_" + T(TypeOf(m_FirstMonster)));
    co_await member->WaitForCompletion();
    SyncTransform({.node = m_Node, .first = m_Character1});
}

void FarmGroomingArea::StartRoutine() {
    m_Character1->Play(0);
}

void FarmGroomingArea::Activate() {
    FarmMotionArea::Activate();
    m_Character1->SetActive(true);
    SyncTransform({.node = m_Node, .first = m_Character1});
    StartRoutine();
}

void FarmGroomingArea::Deactivate() {
    FarmMotionArea::Deactivate();
    m_Character1->Pause();
    HandlePlaysOf(m_Character1, false);
    m_Character1->SetActive(false);
}

void FarmGroomingArea::Release() {
    m_Character1->Release();
}

MonsterPairs FarmGroomingArea::GetMonsterCharacter() const {
    MonsterPairs pairs;
    AddMonster(pairs, m_FirstMonster, m_Character1);
    return pairs;
}

} // namespace Velk
