/*
 * Plays the leader's arrival at a town and departure from it as coroutines. Both find their
 * position nodes, hide the UI, borrow the home's buddy or build a mount, and load clips and
 * characters in one counted batch before anything plays. Choosing the mount also chooses a release
 * action, which gives the buddy back or destroys the built one. The arrival then leaves playback
 * to its controller, while the departure drives two motion players itself and tells its caller
 * when the fade-out may start.
 */
#include "ingame/map/TownPerformances.h"

#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/OptionalModule.h"
#include "actors/lookat/LookAtNearCharacter.h"
#include "actors/motions/CharacterAnimationClipPlayer.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/RootMotion.h"
#include "actors/party/PlayerUnit.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/coordination/ParallelProcessHandler.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/town/TownArrivalController.h"
#include "ingame/map/town/TownDepartureMotionPlayer.h"
#include "ingame/map/town/TownPerformanceSettings.h"
#include "ingame/map/town/TownPerformanceSkip.h"
#include "outgame/farm/FarmAnimationAsset.h"
#include "outgame/farm/FarmMountMonsterParam.h"
#include "outgame/home/field/HomeController.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sequences/SequencePlayer.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/objects/SoundPlayback.h"

namespace Velk {
namespace {

constexpr float FADE_IN_TIME = 0.5f;
constexpr float SOUND_SCENE_BLEND = 1.2f;
constexpr int32_t LEADER_UNIT_NO = 1;
constexpr const char* ARRIVAL = "arrival";
constexpr const char* DEPARTURE = "departure";

using ArrivalController = TownArrivalPerformance::PerformanceController;

/// What the loads of one performance bring, kept apart from the routine that waits for them.
struct Loaded final : Object {
    // The load callbacks share ownership of this object, so one that ends late still has a place
    // to write.
    TownArrivalPerformance::AnimationSet clips;
    /// The departure's shorter character clip.
    float wholeLength = std::numeric_limits<float>::max();
    // Cleared by the departure's timer to end its wait; the arrival does not use it.
    bool waiting = true;
};

void Dispatch(const Value& event) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(event, {});
}

Handle<Transform> PositionNode(int32_t no) {
    // The result is null without a map manager, a gimmick controller or a node of that number.
    // Both performances take a null node as having nothing to play and return early.
    if (!MapManager::IsValid() || !MapManager::I()->GetGimmickController())
        return nullptr;
    const Handle<PositionNodeGimmickSetting> node =
        MapManager::I()->GetGimmickController()->GetPositionNode(PositionNodeGroup::ArrivalPerformance, no);
    return node ? node->GetTransform() : nullptr;
}

Handle<UIFade> ScreenFade() {
    return UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
}

void FadeInWhenFadedOut() {
    const Handle<UIFade> fade = ScreenFade();
    // A fade-out marked to be kept stays dark. The fade-in is started but not waited for, as the
    // caller is about to return.
    if (fade && fade->IsFadeOut() && !fade->IsFadeOutKeep())
        fade->In({}, FADE_IN_TIME);
}

Handle<Character> CurrentPlayer() {
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
}

Handle<HomeController> Home() {
    return MapManager::IsValid() ? MapManager::I()->GetHomeController() : nullptr;
}

void SetLookAtNearCharacter(const Handle<Character>& character, bool active) {
    if (character)
        character->Optional().LookAtNearCharacter.SetActiveIfAttached(active);
}

void SetFace(const Handle<Character>& character, CharacterFaceType face) {
    if (character && character->GetCharacterRenderer())
        character->GetCharacterRenderer()->SetFace(face);
}

/// The rider's look: gender and body shape, from the unit's character.
Ptr<CharacterProfileModel> ProfileOf(const Ptr<UserPartyUnitModel>& unit) {
    // Any link of this chain may be missing. The callers answer a null profile with a male rider
    // of middle shape, so a clip name can still be formed.
    const Ptr<UserCharacterModel> character = unit ? unit->UserCharacter() : nullptr;
    const Ptr<PlayableCharacterModel> playable = character ? character->PlayableCharacter() : nullptr;
    const Ptr<CharacterModel> model = playable ? playable->Character() : nullptr;
    return model ? model->CharacterProfile() : nullptr;
}

MountType MountTypeOf(const Ptr<UserPartyUnitModel>& unit) {
    const Ptr<UserCharacterModel> character = unit ? unit->UserCharacter() : nullptr;
    const Ptr<PlayableCharacterModel> playable = character ? character->PlayableCharacter() : nullptr;
    return playable ? playable->MountType : MountType::None;
}

/// A home buddy lent to a performance stops colliding; giving it back undoes that.
void SetBuddyColliders(const Handle<Character>& buddy, bool enabled) {
    if (!buddy)
        return;
    // Three things make a buddy collide: its controller, its pushback capsule and the colliders
    // beneath it. Inactive children are included so that one activated during the performance does
    // not start colliding.
    if (const Handle<Engine::CharacterController> controller = buddy->GetCharacterController())
        controller->SetEnabled(enabled);
    if (buddy->Physics())
        buddy->Physics()->SetEnablePushbackCapsule(enabled);
    for (const Handle<Collider>& collider :
         buddy->GetSceneObject()->GetComponentsInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(enabled);
}

Action<> ReturnBuddy(const Handle<Character>& buddy) {
    return [buddy] {
        // The check belongs inside the action, because the buddy may be destroyed between the loan
        // and its return.
        if (!buddy)
            return;
        SetBuddyColliders(buddy, true);
        if (buddy->GetSequencePlayer())
            buddy->GetSequencePlayer()->Reset();
        // The departure hides the mount when its clip ends, so a returned buddy has to be shown
        // again.
        buddy->GetSceneObject()->SetActive(true);
    };
}

Action<> DestroyBuilt(const Handle<Character>& built) {
    return [built] {
        if (built)
            Destroy(built->GetSceneObject());
    };
}

/// A build counted in the batch; `onBuilt` gets the character, or none when it failed.
void BuildCounted(const Ptr<CharacterBuilder>& builder, const Handle<Component>& host,
                  const Ptr<ParallelProcessHandler>& loading, std::function<void(Handle<Character>)> onBuilt) {
    // Leaving before Add keeps a skipped build out of the count, so the batch does not wait for
    // it; the future that onBuilt would have filled then stays unresolved.
    if (!builder || !host)
        return;
    loading->Add();
    const Action<> done = loading->SubCallback();
    const Ptr<CharacterBuilder::Loading> built = builder->Build(host);
    built->Observe(Action<Error>([built, onBuilt, done](const Error& error) {
        // The result is stored before the build is counted as done, since the waiting routine may
        // go on from that moment. A failed build takes the same path with an empty handle,
        // otherwise the batch would never complete.
        onBuilt(error ? Handle<Character>() : built->GetValue());
        done.Invoke();
    }));
}

/// A farm animation asset counted in the batch; `onLoaded` gets its clip, or none when it did not load.
void LoadClipCounted(std::string_view kind, const std::string& name, const Ptr<ParallelProcessHandler>& loading,
                     std::function<void(Ptr<AnimationClip>)> onLoaded) {
    // Without a resource manager nothing is counted and the clip stays null.
    if (!ResourceManager::IsValid())
        return;
    loading->Add();
    const Action<> done = loading->SubCallback();
    ResourceManager::I()->Load<FarmAnimationAsset>(
        AssetPath::TownFieldAnimation::NameData(std::string(kind), name),
        Action<Ptr<FarmAnimationAsset>>([onLoaded, done](const Ptr<FarmAnimationAsset>& asset) {
            // As with builds, the clip is stored first and counted second, and a failed load is
            // counted too.
            onLoaded(asset ? asset->Clip() : nullptr);
            done.Invoke();
        }),
        false);
}

} // namespace

void TownPerformance::PlaceBeside(const Handle<Character>& character, const Handle<Character>& reference) {
    // Accepting an empty character lets the build callbacks pass on a failed result unchecked.
    if (!character || !reference)
        return;
    const Handle<Transform>& standing = reference->RootTransform();
    // The character gets the reference's own position and facing, with no offset between the two.
    // Physics and root transform are both written so that they agree on the place.
    const Vector3 position = standing->Position();
    if (character->Physics())
        character->Physics()->SetPosition(position);
    character->RootTransform()->SetPosition(position);
    character->LookDirectionImmediately(standing->Forward(), true);
}

Routine TownArrivalPerformance::PlayToEnd(Ptr<PerformanceController> controller, Ptr<TownPerformanceSkip> skip) {
    while (controller->CurrentState() != PerformanceController::State::Finished) {
        // A requested termination ends the performance in any state, while a skip counts only when
        // the controller currently allows one.
        if (controller->RequestedTernimate() || (controller->CanInteractSkip() && skip->IsRequested())) {
            const float fadeTime = controller->FinishFadeTime();
            if (const Handle<UIFade> fade = ScreenFade())
                co_await fade->OutCoroutine(UIFade::FadeOutColor, {}, fadeTime);
            // The jump to the end state happens behind the finished fade-out, so it is not seen.
            // The fade is looked up again afterwards because it may have gone during the wait.
            controller->EndImmediate();
            if (const Handle<UIFade> fade = ScreenFade())
                co_await fade->InCoroutine({}, fadeTime);
            break;
        }
        co_await NextFrame();
    }
}

Routine TownArrivalPerformance::Run() {
    const Handle<Transform> start = PositionNode(POSITION_NODE_NO_START);
    const Handle<Transform> end = PositionNode(POSITION_NODE_NO_END);
    // With either node missing, OnFinish is still sent so that listeners are not left waiting, and
    // a dark screen is opened again. OnStart is not sent on this path.
    if (!start || !end) {
        Dispatch(InGameScene::Event::ShowUI);
        Dispatch(Event::OnFinish);
        FadeInWhenFadedOut();
        co_return;
    }
    Dispatch(InGameScene::Event::HideUI);
    Dispatch(Event::OnStart);
    SoundManager::ExitSceneType(SoundDef::SCENE_TYPE::Menu, SOUND_SCENE_BLEND);
    const Ptr<TownArrivalSettingData> settingData = TownArrivalSettingData::Load();
    const TownArrivalSettingData::TownTypeSetting townSetting = settingData->Home();
    // Only the home type gets a mount, a second rider character and the opening camera cuts; any
    // other town plays with the player and the three ride-off clips.
    const bool isHome = townSetting.townType == TownType::Home;
    const auto loading = Make<ParallelProcessHandler>();

    const Handle<Character> player = CurrentPlayer();
    SetLookAtNearCharacter(player, false);
    SetFace(player, CharacterFaceType::Normal);
    const Ptr<PlayerUnit> playerUnit =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerUnit() : nullptr;
    const Ptr<UserPartyUnitModel> unit = playerUnit ? playerUnit->UserPartyUnit : nullptr;
    const MountType mountType = MountTypeOf(unit);
    const Handle<Component> host = InGameManager::IsValid() ? Handle<Component>(InGameManager::I()) : nullptr;

    Handle<Character> moumon;
    Handle<Character> rider;
    Action<> release;
    std::optional<MountMonsterBuildParam> buildParam;
    const Handle<HomeController> home = Home();
    if (isHome && home) {
        co_await home->ChangeScene(HomeController::SceneType::Arrival);
        co_await NextFrame();
        const auto buddy = home->GetPartyBuddyCharacter(LEADER_UNIT_NO);
        // The buddy already standing in the home is preferred. Failing that, the unit's default
        // mount is built below; if that is missing too, the performance runs without a mount.
        if (buddy && buddy->controller && buddy->controller->GetCharacter()) {
            moumon = buddy->controller->GetCharacter();
            SetBuddyColliders(moumon, false);
            // The release action is fixed together with the mount's origin, so the later steps
            // need not know whether it was borrowed or built.
            release = ReturnBuddy(moumon);
        } else if (const Ptr<MountMonsterModel> fallback = unit ? unit->GetDefaultMoumon() : nullptr) {
            buildParam.emplace(*fallback);
        }
    }
    auto built = Make<Future<Handle<Character>>>();
    if (!moumon && buildParam) {
        BuildCounted(CharacterBuilder::SimpleMountMonster(*buildParam), host, loading,
                     [built, player](Handle<Character> character) {
                         TownPerformance::PlaceBeside(character, player);
                         built->Success(character);
                     });
    }
    // This rider is a character apart from the player and the mount. The release action does not
    // cover it, so the routine destroys it itself at the end.
    auto builtRider = Make<Future<Handle<Character>>>();
    if (isHome && unit) {
        BuildCounted(CharacterBuilder::SimpleMountMonsterAndHuman(PlayerBuildParam(*unit)), host, loading,
                     [builtRider, player](Handle<Character> character) {
                         TownPerformance::PlaceBeside(character, player);
                         builtRider->Success(character);
                     });
    }

    const auto loaded = Make<Loaded>();
    if (isHome) {
        // The list gets its full size before any load starts, so each callback can write to its
        // own slot. If the third cut arrives first it still lands at index 2, and a failed one
        // leaves a null there.
        loaded->clips.cameraHomeStart.resize(townSetting.CameraCutNames().size());
        for (size_t i = 0; i < townSetting.CameraCutNames().size(); ++i)
            LoadClipCounted(ARRIVAL, townSetting.CameraCutNames()[i], loading, [loaded, i](Ptr<AnimationClip> clip) {
                loaded->clips.cameraHomeStart[i] = std::move(clip);
            });
    }
    const Ptr<CharacterProfileModel> profile = ProfileOf(unit);
    const Gender gender = profile ? profile->Gender : Gender::Male;
    const CharacterBodyShape bodyShape = profile ? profile->BodyShape : CharacterBodyShape::Middle;
    LoadClipCounted(ARRIVAL, TownPerformanceClips::RiderClipName(gender, mountType, bodyShape), loading,
                    [loaded](Ptr<AnimationClip> clip) { loaded->clips.charaRideOff = std::move(clip); });
    LoadClipCounted(ARRIVAL, TownPerformanceClips::MountClipName(mountType), loading,
                    [loaded](Ptr<AnimationClip> clip) { loaded->clips.monsterRideOff = std::move(clip); });
    LoadClipCounted(ARRIVAL, TownPerformanceClips::CameraClipName(mountType, bodyShape), loading,
                    [loaded](Ptr<AnimationClip> clip) { loaded->clips.cameraRideOff = std::move(clip); });
    // Everything counted above has succeeded or failed after this line, so the clips and futures
    // can be read without further waiting.
    co_await loading->WaitForCompletion();

    // Two checks are needed: the future stays unresolved when no build was started, and it
    // succeeds with an empty handle when the build failed.
    if (!moumon && built->Succeeded() && built->GetValue()) {
        moumon = built->GetValue();
        release = DestroyBuilt(moumon);
    }
    if (builtRider->Succeeded())
        rider = builtRider->GetValue();
    const auto controller = Make<PerformanceController>(townSetting, loaded->clips, settingData, start, end);
    // The release action is handed over here, and this routine does not invoke it itself.
    controller->SetupCharacter(player, moumon, rider, mountType, release);
    co_await NextFrame();
    controller->Ready();
    controller->Start();
    // A frame passes between the start and the fade-in, so the screen does not open on characters
    // that have yet to take up their places.
    co_await NextFrame();
    if (const Handle<UIFade> fade = ScreenFade(); fade && fade->IsFadeOut() && !fade->IsFadeOutKeep())
        co_await fade->InCoroutine({}, FADE_IN_TIME);

    const auto skip = Make<TownPerformanceSkip>();
    // The skip is armed and polled only after the fade-in, so loading and fading cannot be
    // skipped.
    skip->Arm();
    co_await PlayToEnd(controller, skip);
    skip->Disarm();
    controller->Release();
    if (rider)
        Destroy(rider->GetSceneObject());
    // Unlike the change to the Arrival scene, this one is not awaited, so the finishing events
    // below go out without delay.
    if (isHome && home)
        home->ChangeScene(HomeController::SceneType::Normal);
    SetLookAtNearCharacter(player, true);
    Dispatch(Event::OnFinish);
    Dispatch(InGameScene::Event::ShowUI);
}

Routine TownDeparturePerformance::PlayAnimationRoutine(Ptr<TownDepartureSettingData> setting,
                                                       Handle<Character> /*character*/, float animationLength,
                                                       Action<> onComplete) {
    // Nothing is played here; the routine is a timer beside the clips. A clip of 4 seconds and a
    // fade start time of 0.5 complete it 4.5 seconds after its start.
    const double end = Clock::Time() + static_cast<double>(animationLength) + (setting ? setting->FadeStartTime() : 0);
    while (Clock::Time() < end)
        co_await NextFrame();
    onComplete.Invoke();
}

void TownDeparturePerformance::ResetToInitialPosition(const Handle<Transform>& node) {
    const Handle<Character> player = CurrentPlayer();
    if (!player || !node)
        return;
    if (player->Physics())
        player->Physics()->SetPosition(node->Position());
    player->LookDirectionImmediately(node->Forward(), true);
    // The camera is reset last, once the player has its new place and facing.
    ArrivalController::ResetCameraPosition(player);
}

Routine TownDeparturePerformance::WaitForFadeOutStart(Ptr<TownDepartureSettingData> setting, Handle<Character> player,
                                                      float animationLength, Ptr<Sound::SoundPlayback> mountingSound) {
    // Taken before the fade-in, so that the time spent fading counts towards the skip delay.
    const double clipStart = Clock::Time();
    const auto loaded = Make<Loaded>();
    RoutineHandle fadeTimer;
    // The timer runs in a routine of its own, so the fade-in and the skip delay below do not
    // lengthen the performance.
    if (InGameManager::IsValid())
        fadeTimer = InGameManager::I()->StartRoutine(
            PlayAnimationRoutine(setting, player, animationLength, [loaded] { loaded->waiting = false; }));
    if (const Handle<UIFade> fade = ScreenFade(); fade && fade->IsFadeOut())
        co_await fade->InCoroutine({}, FADE_IN_TIME);
    // With a skip time of 2 seconds and a fade-in that took 0.5, 1.5 seconds remain. If the fade
    // took longer than the skip time, a single frame passes instead.
    const float untilSkippable = setting->EnableSkipTime() - static_cast<float>(Clock::Time() - clipStart);
    if (untilSkippable > 0)
        co_await WaitSeconds(untilSkippable);
    else
        co_await NextFrame();

    const auto skip = Make<TownPerformanceSkip>();
    skip->Arm();
    while (!skip->IsRequested() && loaded->waiting)
        co_await NextFrame();
    // A skip cuts the mounting sound, while a performance that runs its full length lets it ring
    // out.
    if (skip->IsRequested() && mountingSound)
        mountingSound->Stop();
    skip->Disarm();
    // After a skip the timer is still running and has to be stopped.
    fadeTimer.Stop();
}

Routine TownDeparturePerformance::Run(Action<> onStartFadeOut, bool isObserveCompleteFadeOut) {
    const Handle<Transform> node = PositionNode(POSITION_NODE_NO_DEPARTURE);
    if (!node) {
        // Nothing to play: the end state may fade out at once.
        onStartFadeOut.Invoke();
        co_return;
    }
    Dispatch(Event::OnStart);
    Dispatch(InGameScene::Event::HideUI);
    // The snapshot is read before the menu scene is left, as it decides whether that scene is
    // pushed back once the fade-out starts.
    const bool wasMenu = SoundManager::IsValid() && SoundManager::I()->CurrentSnapshot() == SoundDef::SCENE_TYPE::Menu;
    SoundManager::ExitSceneType(SoundDef::SCENE_TYPE::Menu, SOUND_SCENE_BLEND);
    const Handle<HomeController> home = Home();
    // The home can hold the departure back. Its handle is tested again on each frame, so the wait
    // also ends if the home is destroyed.
    while (home && home->IsLockedDeparturePerformance())
        co_await NextFrame();

    const auto loading = Make<ParallelProcessHandler>();
    // The unit comes from the user's current party here, whereas the arrival takes it from the
    // player unit in the field.
    const Ptr<UserPartyModel> party =
        UserManager::IsValid() && UserManager::HasMy() ? UserManager::I()->My()->GetCurrentParty() : nullptr;
    const Ptr<UserPartyUnitModel> unit = party ? party->GetPartyUnitByNo(LEADER_UNIT_NO) : nullptr;
    const Handle<Character> player = CurrentPlayer();
    const Ptr<UserCharacterModel> userCharacter = unit ? unit->UserCharacter() : nullptr;
    // The player may be hidden or see-through at this point, and must be visible for the ride.
    if (player) {
        if (!player->GetSceneObject()->IsActiveSelf())
            player->GetSceneObject()->SetActive(true);
        if (player->GetCharacterRenderer())
            player->GetCharacterRenderer()->SetTransparency(1);
    }
    SetFace(player, CharacterFaceType::Normal);
    const MountType mountType = MountTypeOf(unit);

    Handle<Character> moumon;
    Action<> release;
    Ptr<Object> eventParam;
    if (home && unit) {
        co_await home->ChangeScene(HomeController::SceneType::Departure);
        const auto buddy = home->GetPartyBuddyCharacter(LEADER_UNIT_NO);
        // The buddy is borrowed only if it shows the mount the leader's unit has now. If the two
        // ids differ, the right mount is built below instead.
        if (buddy && buddy->controller && buddy->controller->GetCharacter() &&
            buddy->userMountMonsterId == unit->UserMountMonsterId && unit->UserMountMonster()) {
            moumon = buddy->controller->GetCharacter();
            moumon->GetSceneObject()->SetActive(true);
            SetBuddyColliders(moumon, false);
            TownPerformance::PlaceBeside(moumon, player);
            release = ReturnBuddy(moumon);
            eventParam = FarmMountMonsterParam::Create(unit->UserMountMonster());
        }
    }
    const Handle<Component> host = MapManager::IsValid() ? Handle<Component>(MapManager::I()) : nullptr;
    auto built = Make<Future<Handle<Character>>>();
    if (!moumon && unit) {
        // A unit without a mount of its own gets one chosen by its mount type. The same parameter
        // later goes to the mount's motion, both to load it and to set it up.
        const Ptr<FarmMountMonsterParam> param = unit->UserMountMonsterId.empty()
                                                     ? FarmMountMonsterParam::Create(mountType)
                                                     : FarmMountMonsterParam::Create(unit->UserMountMonster());
        eventParam = param;
        std::optional<MountMonsterBuildParam> buildParam;
        // An exception leaves buildParam empty, so no build is counted and the departure goes on
        // without a mount.
        try {
            buildParam.emplace(param->CreateBuildParam());
        } catch (const std::exception& error) {
            EngineLog::Warning(std::string("The departure's mount monster cannot be built: ") + error.what());
        }
        if (buildParam)
            BuildCounted(CharacterBuilder::SimpleMountMonster(*buildParam), host, loading,
                         [built, player](Handle<Character> character) {
                             if (character)
                                 character->GetSceneObject()->SetActive(true);
                             TownPerformance::PlaceBeside(character, player);
                             built->Success(character);
                         });
    } else if (moumon) {
        TownPerformance::PlaceBeside(moumon, player);
    }

    const auto riderMotion = Make<CharacterMotionPlayer>();
    const auto mountMotion = Make<CharacterMotionPlayer>();
    const auto loaded = Make<Loaded>();
    const Ptr<CharacterProfileModel> profile = ProfileOf(unit);
    const Gender gender = profile ? profile->Gender : Gender::Male;
    const CharacterBodyShape bodyShape = profile ? profile->BodyShape : CharacterBodyShape::Middle;
    // The motion players keep their own clips; this only counts each load and notes the shorter
    // length. A rider clip of 3.2 seconds and a mount clip of 4 give 3.2, so the fade is timed
    // before either pose runs out. A failed load leaves the length as it is.
    const auto countClip = [loading, loaded](const Ptr<IFuture<Ptr<FarmAnimationAsset>>>& asset) {
        loading->Add();
        const Action<> done = loading->SubCallback();
        asset->Observe(Action<Error>([asset, loaded, done](const Error& error) {
            if (!error && asset->GetValue() && asset->GetValue()->Clip())
                loaded->wholeLength = std::min(loaded->wholeLength, asset->GetValue()->Clip()->Length());
            done.Invoke();
        }));
    };
    countClip(
        riderMotion->LoadAnimation(TownPerformanceClips::RiderClipName(gender, mountType, bodyShape), userCharacter));
    countClip(mountMotion->LoadAnimation(TownPerformanceClips::MountClipName(mountType), eventParam));
    // The camera clip is counted in the batch, but its length has no part in the timing.
    LoadClipCounted(DEPARTURE, TownPerformanceClips::CameraClipName(mountType, bodyShape), loading,
                    [loaded](Ptr<AnimationClip> clip) { loaded->clips.cameraRideOff = std::move(clip); });
    const Ptr<TownDepartureSettingData> setting = TownDepartureSettingData::Load();
    co_await loading->WaitForCompletion();
    if (!moumon && built->Succeeded() && built->GetValue()) {
        moumon = built->GetValue();
        release = DestroyBuilt(moumon);
    }

    SetLookAtNearCharacter(player, false);
    // The characters are put on the node only after the loads, as the player may have moved during
    // the wait.
    ResetToInitialPosition(node);
    if (moumon) {
        moumon->GetSceneObject()->SetActive(true);
        TownArrivalPerformance::PerformanceController::ResetCharacterPosition(moumon, node);
    }
    // Both characters are to stay where the node put them, so root motion from their clips is
    // ignored. They receive only a weak reference, so this local must live until the handlers are
    // unset below.
    const auto ignoreRootMotion = Make<IgnoreRootMotion>(IgnoreRootMotion::Keeps::Nothing);
    for (const Handle<Character>& character : {moumon, player})
        if (character && character->GetRootMotion())
            character->GetRootMotion()->SetForceRootMotionHandler(Weak<IRootMotionApplyModule>(ignoreRootMotion));
    mountMotion->Setup(moumon, eventParam);
    // The handler is added before Play, so even a very short clip cannot complete unnoticed.
    if (mountMotion->Player())
        mountMotion->Player()->OnPlayCompleteEvent.Add(moumon,
                                                       [moumon] { moumon->GetSceneObject()->SetActive(false); });
    mountMotion->Play();
    riderMotion->Setup(player, userCharacter);
    riderMotion->Play();
    // The camera clip plays relative to the departure node; without a clip the current camera
    // stays in use.
    if (CameraManager::IsValid() && loaded->clips.cameraRideOff)
        CameraManager::I()->ChangeAnimationCamera(loaded->clips.cameraRideOff, node, {});
    for (const Handle<Character>& character : {moumon, player})
        if (character)
            ArrivalController::SetUpdateWhenOffscreen(character->GetSceneObject(), true);
    const Ptr<Sound::SoundPlayback> mountingSound =
        TownPerformanceClips::PlaySE(TownPerformanceClips::DepartureSeId(mountType));
    co_await NextFrame();

    co_await WaitForFadeOutStart(setting, player, loaded->wholeLength, mountingSound);
    // From here the caller darkens the screen, and the steps below restore what the performance
    // changed.
    onStartFadeOut.Invoke();
    if (wasMenu)
        SoundManager::PushSceneType(SoundDef::SCENE_TYPE::Menu, SOUND_SCENE_BLEND);
    // This routine never starts a fade-out itself: whoever asks to observe it must start one from
    // onStartFadeOut, or the wait would not end. Waiting keeps the clean-up out of sight.
    if (const Handle<UIFade> fade = ScreenFade(); fade && isObserveCompleteFadeOut)
        while (fade && !fade->IsCompletedFadeOut())
            co_await NextFrame();

    if (player)
        ArrivalController::SetUpdateWhenOffscreen(player->GetSceneObject(), false);
    // The motions are released and the root motion handlers unset while both characters still
    // exist.
    riderMotion->Release();
    mountMotion->Release();
    for (const Handle<Character>& character : {player, moumon})
        if (character && character->GetRootMotion())
            character->GetRootMotion()->UnsetForceRootMotionHandler();
    // The mount goes last because it may be destroyed here and the loop above still uses it. The
    // action is empty when there was no mount.
    if (release)
        release.Invoke();
    SetLookAtNearCharacter(player, true);
    Dispatch(InGameScene::Event::ShowUI);
}

} // namespace Velk
