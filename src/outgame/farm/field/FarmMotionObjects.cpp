/*
 * Builds, animates and releases the members of a farm motion: characters or monsters, and props.
 * Each Setup starts loading the object and, where one is asked for, its clip, and its future
 * completes once these have finished; only then is the event player made, since it needs both.
 * Play, Pause and GetTransform tolerate a member that is not loaded yet or already released.
 * Release disposes the event player before it destroys the object.
 */
#include "outgame/farm/field/FarmMotionObjects.h"

#include "actors/assembly/BuildEntries.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/motions/CharacterAnimationSet.h"
#include "actors/motions/UniqueMotions.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/LookDirection.h"
#include "app/animation/SimpleAnimationPlayer.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/random/Random.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ingame/LayerDefine.h"
#include "ingame/map/MapManager.h"
#include "outgame/farm/FarmAnimationAsset.h"
#include "outgame/farm/FarmAnimationEvents.h"
#include "outgame/farm/FarmCharacterController.h"
#include "outgame/farm/FarmCharacterControllerSetup.h"
#include "outgame/farm/FarmMountMonsterParam.h"
#include "presentation/animation/RootMotionHandler.h"

namespace Velk {

namespace {

/// How an actor is anchored: the node its collider sits on and the collider's shape.
struct Anchor {
    // Looked up by name below the character. If it is not found, no collider is added, but the
    // rest of the anchoring still runs.
    const char* node;
    float radius;
    float height;
    Vector3 center;
    // The direction along which the height is measured.
    CapsuleAxis axis;
};
// Centred on its node, with the height of 3 lying along that node's X axis.
constexpr Anchor HUMAN_ANCHOR{"j_hips", 1, 3, {0, 0, 0}, CapsuleAxis::X};
// The centre is raised by half the height: 1.5 - 3 / 2 = 0, so the capsule begins at the node and
// extends upwards along Y instead of reaching to both sides of it.
constexpr Anchor MONSTER_ANCHOR{"c_move", 1.4f, 3, {0, 1.5f, 0}, CapsuleAxis::Y};

// Gives the actor a collider on the anchor's node and switches off what would move or turn it by
// itself: pushback, looking, falling and root motion. Each part is optional and is skipped when
// the character lacks it.
void AnchorActor(const Handle<Character>& character, const Anchor& anchor) {
    if (!character)
        return;
    if (const Handle<Transform> node = TransformExtension::FindChildByName(character->GetSceneObject(), anchor.node)) {
        // Only the node's own object is put on this layer here, the same object that carries the
        // capsule.
        node->GetSceneObject()->SetLayer(LayerDefine::Gimmick);
        const Handle<CapsuleCollider> capsule = node->GetSceneObject()->AddComponent<CapsuleCollider>();
        capsule->SetRadius(anchor.radius);
        capsule->SetHeight(anchor.height);
        capsule->SetCenter(anchor.center);
        capsule->SetDirection(anchor.axis);
    }
    if (character->Physics())
        character->Physics()->enableReceivePushback = false;
    if (character->Look())
        character->Look()->SetActive(false);
    if (character->GetFall())
        character->GetFall()->Enabled = false;
    // Its clips no longer move it: the area places it.
    if (const Handle<Animator> animator = character->MainAnimator())
        if (const Handle<RootMotionHandler> handler = animator->GetSceneObject()->GetComponent<RootMotionHandler>())
            Destroy(handler);
}

// Returns a future that has already failed, so callers learn of a bad precondition in the same way
// as of an error during loading and need no separate null check.
template <class T>
Ptr<IFuture<T>> Failed(const char* message) {
    return Future<T>::FromError(InvalidOperationException(message));
}

} // namespace

// The member base.

void FarmMotionObjectBase::SetActive(bool isActive) {
    // The state is set only when it differs, so repeated calls with the same value cost no
    // activation. Before loading and after release there is no transform and the call does
    // nothing.
    const Handle<Transform> transform = GetTransform();
    if (transform && transform->GetSceneObject()->IsActiveSelf() != isActive)
        transform->GetSceneObject()->SetActive(isActive);
}

// A loaded asset wins over the override clip, which counts only while no asset has been loaded.
// The result can be null when neither is set.
Ptr<AnimationClip> FarmMotionObjectBase::Clip() const {
    return m_AnimationAsset ? m_AnimationAsset->Clip() : m_OverrideClip;
}

void FarmMotionObjectBase::PlayRandomStartTime() {
    const Ptr<AnimationClip> clip = Clip();
    // A clip 4 seconds long starts somewhere between 0 and 4, so members sharing a clip need not
    // move in step. Without a clip the start is 0, and both versions of Play then return without
    // playing.
    Play(clip ? Random::Range(0.0f, clip->Length()) : 0);
}

// Members set up without a clip have no event player, so a null one is normal here and in
// ForwardEvents.
void FarmMotionObjectBase::ResetEvents() {
    if (EventPlayer)
        EventPlayer->Reset();
}

void FarmMotionObjectBase::ForwardEvents(float deltaTime) {
    if (EventPlayer)
        EventPlayer->Forward(deltaTime);
}

// Loads in two stages, first the clip's asset and then the assets its events need. The future
// succeeds only after the second stage, so CreateEventPlayer can follow directly.
Ptr<IFuture<Ptr<FarmAnimationAsset>>> FarmMotionObjectBase::LoadAnimation(const std::string& prefix,
                                                                          const std::string& name,
                                                                          Ptr<Object> eventParam) {
    const auto loaded = Make<Future<Ptr<FarmAnimationAsset>>>();
    if (!ResourceManager::IsValid()) {
        loaded->Fail(InvalidOperationException("The farm's clips cannot be loaded"));
        return loaded;
    }
    ResourceManager::I()
        ->Load<FarmAnimationAsset>(AssetPath::FarmFieldAnimation::NameData(prefix, name), false)
        ->AddCompleted(Action<Ptr<FarmAnimationAsset>, Error>(
            this, [this, loaded, eventParam, prefix, name](const Ptr<FarmAnimationAsset>& asset, const Error& error) {
                // A load can end without an error and still bring no asset; that case gets a
                // message of its own naming prefix and clip.
                if (error || !asset) {
                    loaded->Fail(
                        error ? error
                              : Error(InvalidOperationException("The farm clip is missing: " + prefix + "_" + name)));
                    return;
                }
                // From here on Clip() returns this asset's clip, even though the event assets are
                // still loading.
                m_AnimationAsset = asset;
                m_EventAssetLoader = Make<FarmAnimationEventAssetLoader>(asset);
                // The map manager hosts the event assets when there is one; otherwise the host is
                // null.
                const Handle<Component> host = MapManager::IsValid() ? Handle<Component>(MapManager::I()) : nullptr;
                // The result of the event assets is ignored on purpose of the flow: whatever it
                // is, the future succeeds with the clip's asset.
                m_EventAssetLoader->LoadEventAssets(host, eventParam)
                    ->Observe(Action<Error>(this, [loaded, asset](const Error&) { loaded->Success(asset); }));
            }));
    return loaded;
}

// The old player is disposed first, so calling this again never leaves two. It depends on
// LoadAnimation having made the loader; without a loader or an object the member is left with no
// event player.
void FarmMotionObjectBase::CreateEventPlayer(const Handle<SceneObject>& obj, const Ptr<Object>& eventParam) {
    DisposeEventPlayer();
    if (m_EventAssetLoader && obj)
        EventPlayer = m_EventAssetLoader->CreateEventPlayer(m_ExclusiveEventLock, obj, eventParam);
}

void FarmMotionObjectBase::DisposeEventPlayer() {
    // The field is emptied before Dispose runs, so a second call finds null and does nothing.
    if (const Ptr<FarmAnimationEventPlayer> player = std::exchange(EventPlayer, nullptr))
        player->Dispose();
}

// The actor.

Ptr<IFuture<Handle<Character>>> FarmMotionCharacter::Build(const Ptr<CharacterBuilder>& builder, bool anchorHuman,
                                                           bool anchorMonster) {
    // The map manager is what the build is started with below, so without a valid one nothing can
    // be built.
    if (!builder || !MapManager::IsValid())
        return Failed<Handle<Character>>("The farm's characters cannot be built here");
    const auto built = Make<Future<Handle<Character>>>();
    const Ptr<CharacterBuilder::Loading> building = builder->Build(MapManager::I());
    // Stored before the callback is attached. If the build were already complete and the callback
    // ran at once, its reset to null would still come last.
    m_Building = building;
    building->AddCompleted(Action<Handle<Character>, Error>(
        this, [this, built, anchorHuman, anchorMonster](const Handle<Character>& character, const Error& error) {
            m_Building = nullptr;
            if (error || !character) {
                built->Fail(error ? error : Error(InvalidOperationException("The farm character was not built")));
                return;
            }
            // Kept before the future succeeds, so whoever observes it can already use Play and
            // GetTransform. If the character has no such component this stays null and those
            // methods do nothing.
            m_Controller = character->GetComponent<FarmCharacterController>();
            // Anchoring also comes before success, so observers never receive an actor that is
            // still to be anchored.
            if (anchorHuman)
                InitAnchoredHuman(character);
            if (anchorMonster)
                InitAnchoredMonster(character);
            built->Success(character);
        }));
    return built;
}

// Follows the user's character to its playable record and on to the character model. A null at any
// step carries through to the last one, so a single check covers all three.
Ptr<IFuture<Handle<Character>>> FarmMotionCharacter::CreateHuman(const Ptr<UserCharacterModel>& character) {
    const Ptr<PlayableCharacterModel> playable = character ? character->PlayableCharacter() : nullptr;
    const Ptr<CharacterModel> model = playable ? playable->Character() : nullptr;
    if (!model)
        return Failed<Handle<Character>>("The farm's character has no character record");
    const Ptr<CharacterBuilder> builder = CharacterBuilder::Npc(HumanBuildParam(*character, nullptr), false);
    if (!builder)
        return Failed<Handle<Character>>("The farm's character cannot be built");
    // These three setups change the builder, so they must come before Build; the actor made from
    // it is where Build looks for the farm controller.
    HumanUniqueMotionListAssetExtensions::HumanUniqueMotionListAsset(*builder, *model);
    OutgameHumanUniqueMotionSetupExtensions::OutgameHumanUniqueMotionSetup(*builder);
    FarmCharacterControllerSetupExtensions::FarmCharacterControllerSetup(*builder);
    // A second future wraps the one from Build, so that the face's self shadow is switched off
    // before the caller sees the actor.
    const auto built = Make<Future<Handle<Character>>>();
    Build(builder, true, false)
        ->Observe(Action<Handle<Character>, Error>(this, [built](const Handle<Character>& actor, const Error& error) {
            if (error) {
                built->Fail(error);
                return;
            }
            if (const Ptr<CharacterRenderer>& renderer = actor->GetCharacterRenderer())
                renderer->SetFaceSelfShadow(RendererSetting::SelfShadowType::DisableShadow, false);
            built->Success(actor);
        }));
    return built;
}

// isFreezeObj is passed on as Build's anchorMonster flag: true gives the monster its collider and
// stops it moving itself, false leaves it as built.
Ptr<IFuture<Handle<Character>>> FarmMotionCharacter::CreateMonster(const Ptr<FarmMountMonsterParam>& monster,
                                                                   bool isFreezeObj) {
    if (!monster)
        return Failed<Handle<Character>>("The farm's mount monster is not owned");
    return Build(CharacterBuilder::FarmMountMonster(monster->CreateBuildParam()), false, isFreezeObj);
}

// A rider and mount built as one. The human anchor is never used here; with isFreezeObj the
// monster anchor would apply to the whole character.
Ptr<IFuture<Handle<Character>>> FarmMotionCharacter::CreateUnit(const PlayerBuildParam& param, bool isFreezeObj) {
    return Build(CharacterBuilder::FarmMountmonsterAndHuman(param), false, isFreezeObj);
}

void FarmMotionCharacter::InitAnchoredHuman(const Handle<Character>& character) {
    AnchorActor(character, HUMAN_ANCHOR);
}

void FarmMotionCharacter::InitAnchoredMonster(const Handle<Character>& character) {
    AnchorActor(character, MONSTER_ANCHOR);
}

// Joins the actor and an optional animation into one future. The same finish step observes both,
// and whichever ends last gets through: with the actor ready after 2 seconds and the clip after 5,
// the call at 2 returns early and the one at 5 completes. A null animation means that only the
// actor is waited for.
Ptr<FarmMotionCharacter::SetupFuture> FarmMotionCharacter::Complete(
    const Ptr<IFuture<Handle<Character>>>& actor, const Ptr<IFuture<Ptr<FarmAnimationAsset>>>& animation,
    const Ptr<Object>& eventParam) {
    const auto done = Make<Future<Ptr<FarmMotionCharacter>>>();
    // A counted reference held by the finish step, so the member stays alive while loading is
    // under way; it is also the value the future succeeds with.
    const Ptr<FarmMotionCharacter> self(this);
    const auto finish = [this, done, self, actor, animation, eventParam](const Error&) {
        // If both are complete before they are observed, finish may run twice with nothing left to
        // wait for. The first check stops the second run from making another event player or
        // completing the future again.
        if (done->Completed() || !actor->Completed() || (animation && !animation->Completed()))
            return;
        // Failures are reported only once both have ended, and the actor's error comes first if
        // both failed.
        if (actor->Failed()) {
            done->Fail(actor->GetError());
            return;
        }
        if (animation && animation->Failed()) {
            done->Fail(animation->GetError());
            return;
        }
        // Needs the actor's object as well as the loader left by LoadAnimation, which is why it
        // waits for both.
        if (animation)
            CreateEventPlayer(actor->GetValue()->GetSceneObject(), eventParam);
        done->Success(self);
    };
    actor->Observe(Action<Error>(this, finish));
    if (animation)
        animation->Observe(Action<Error>(this, finish));
    return done;
}

// Without a clip to load there is no event player, and Play has an effect only if an override clip
// is set.
Ptr<FarmMotionCharacter::SetupFuture> FarmMotionCharacter::Setup(const Ptr<UserCharacterModel>& character) {
    return Complete(CreateHuman(character), nullptr, nullptr);
}

Ptr<FarmMotionCharacter::SetupFuture> FarmMotionCharacter::Setup(const Ptr<UserCharacterModel>& character,
                                                                 const std::string& animPrefix,
                                                                 const std::string& animName) {
    // Both loads start at once and neither waits for the other. The character record doubles as
    // the parameter of the clip's events.
    return Complete(CreateHuman(character), LoadAnimation(animPrefix, animName, character), character);
}

Ptr<FarmMotionCharacter::SetupFuture> FarmMotionCharacter::Setup(const Ptr<FarmMountMonsterParam>& monster,
                                                                 const std::string& animPrefix,
                                                                 const std::string& animName) {
    // The monster is anchored, and its parameter object is also passed to the clip's events.
    return Complete(CreateMonster(monster, true), LoadAnimation(animPrefix, animName, monster), monster);
}

Ptr<FarmMotionCharacter::SetupFuture> FarmMotionCharacter::SetupMonster(const Ptr<FarmMountMonsterParam>& monster) {
    return Complete(CreateMonster(monster, true), nullptr, nullptr);
}

Ptr<FarmMotionCharacter::SetupFuture> FarmMotionCharacter::Setup(const PlayerBuildParam& param) {
    // The one setup that leaves its actor unanchored, so pushback, looking, falling and root
    // motion stay as built.
    return Complete(CreateUnit(param, false), nullptr, nullptr);
}

// Null until Build has stored the controller and again after Release; SetActive in the base relies
// on this.
Handle<Transform> FarmMotionCharacter::GetTransform() const {
    return m_Controller ? m_Controller->Component::GetTransform() : nullptr;
}

void FarmMotionCharacter::Play(float startTime) {
    const Ptr<AnimationClip> clip = Clip();
    if (!m_Controller || !clip)
        return;
    // The object is activated before the clip starts, so playing also shows an actor that
    // SetActive(false) had hidden.
    m_Controller->GetSceneObject()->SetActive(true);
    // The controller takes a set and not a bare clip, so the clip is wrapped in one under its own
    // name.
    m_Controller->PlayExtarnal(Make<CharacterAnimationSet>(clip->Name(), clip, nullptr), startTime);
}

void FarmMotionCharacter::Pause() {
    if (m_Controller)
        m_Controller->PauseAnimation();
}

// The event player was made for the actor's object, so it goes first, while that object still
// exists.
void FarmMotionCharacter::Release() {
    DisposeEventPlayer();
    if (m_Controller)
        Destroy(m_Controller->GetSceneObject());
    // Cleared so that later calls to Play, Pause, GetTransform or Release find nothing to act on.
    m_Controller = nullptr;
}

// The prop.

Ptr<IFuture<Handle<SceneObject>>> FarmMotionObject::LoadObject(const std::string& name) {
    // Checked up front because ResourceManager::I() is used without a further test below.
    if (!ResourceManager::IsValid())
        return Failed<Handle<SceneObject>>("The farm's props cannot be loaded");
    const auto placed = Make<Future<Handle<SceneObject>>>();
    ResourceManager::I()
        ->Load<SceneObject>(AssetPath::FarmFieldModel::NameData(name))
        ->AddCompleted(Action<Ptr<SceneObject>, Error>(
            this, [this, placed, name](const Ptr<SceneObject>& prefab, const Error& error) {
                if (error || !prefab) {
                    placed->Fail(error ? error : Error(InvalidOperationException("The farm prop is missing: " + name)));
                    return;
                }
                // The loaded prefab is only the template; the member keeps the instance, which is
                // what it plays, pauses and destroys.
                m_Object = Instantiate(Handle<SceneObject>(prefab), CreatePositionValue, Quaternion::Identity());
                placed->Success(m_Object);
            }));
    return placed;
}

// Like Complete for actors, but with both loads required: the last of the two to end makes the
// event player and completes the future, which holds the member alive until then.
Ptr<FarmMotionObject::SetupFuture> FarmMotionObject::Setup(const std::string& prefabName, const std::string& animPrefix,
                                                           const std::string& animName) {
    const auto done = Make<Future<Ptr<FarmMotionObject>>>();
    const Ptr<FarmMotionObject> self(this);
    const Ptr<IFuture<Handle<SceneObject>>> object = LoadObject(prefabName);
    const Ptr<IFuture<Ptr<FarmAnimationAsset>>> animation = LoadAnimation(animPrefix, animName, nullptr);
    const auto finish = [this, done, self, object, animation](const Error&) {
        if (done->Completed() || !object->Completed() || !animation->Completed())
            return;
        // When both failed, the prop's error is the one reported.
        if (object->Failed() || animation->Failed()) {
            done->Fail(object->Failed() ? object->GetError() : animation->GetError());
            return;
        }
        CreateEventPlayer(m_Object, nullptr);
        done->Success(self);
    };
    object->Observe(Action<Error>(this, finish));
    animation->Observe(Action<Error>(this, finish));
    return done;
}

Handle<Transform> FarmMotionObject::GetTransform() const {
    return m_Object ? m_Object->GetTransform() : nullptr;
}

void FarmMotionObject::Play(float startTime) {
    if (!m_Object || !Clip())
        return;
    // The player component is added on the first play and reused afterwards, so replaying does not
    // pile up components.
    m_Object->GetOrAddComponent<SimpleAnimationPlayer>()->Play(Clip(), 0, 1, startTime);
}

void FarmMotionObject::Pause() {
    // Looks the player up without adding one, so pausing a prop that has never played changes
    // nothing.
    if (m_Object)
        if (const Handle<SimpleAnimationPlayer> player = m_Object->GetComponent<SimpleAnimationPlayer>())
            player->Stop();
}

// Same order as for the actor: events first, then the instance, then the field, which makes a
// second call harmless.
void FarmMotionObject::Release() {
    DisposeEventPlayer();
    if (m_Object)
        Destroy(m_Object);
    m_Object = nullptr;
}

namespace FarmMotionExtension {

// The training types are listed one by one, so a new one counts as training only once it is added
// here. Feeding falls to the default and is not training.
bool IsTraining(FarmMotionType type) {
    switch (type) {
    case FarmMotionType::TrainingHp:
    case FarmMotionType::TrainingSp:
    case FarmMotionType::TrainingAttack:
    case FarmMotionType::TrainingPhysicalDefense:
    case FarmMotionType::TrainingMagicalDefense:
        return true;
    default:
        return false;
    }
}

bool IsFeeding(FarmMotionType type) {
    return type == FarmMotionType::Feeding;
}

} // namespace FarmMotionExtension

} // namespace Velk
