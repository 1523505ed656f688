/*
 * Runs three kinds of episode step: emotes that loop on a cast member, balloon icons on the 3D
 * episode screen, and a layered effect with a back and a front canvas. For icons and the layered
 * effect, DoLoad puts templates into the episode resource and the later steps fetch them by the
 * same path, so loading has to finish first. Icons are shown and hidden by the text of their
 * balloon id, and canvases are registered and removed by the string from Key. Where an operation
 * reports its end through a callback, the coroutine polls a shared flag; the DoComplete methods do
 * their work without waiting.
 */
#include "episode/commands/EmoteAndLayerCommands.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterTransform.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "assets/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeManager.h"
#include "episode/EpisodeResource.h"
#include "episode/stage/EpisodeStageSets.h"
#include "episode/ui/UIEpisode.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {

VELK_REGISTER(Show2dEmoteIconEpisodeCommand) {
    VELK_FIELDS(EmoteBalloonId, BalloonPosition, BalloonAngle, BalloonScale, IsImmediateExecute, BalloonAnimationId);
}
VELK_REGISTER(Hide2dEmoteIconEpisodeCommand) {
    VELK_FIELDS(EmoteBalloonId, IsImmediateExecute);
}
VELK_REGISTER(ShowPresetEmote3dEpisodeCommand) {
    VELK_FIELDS(Id, Prefabname, Target, Distance, Placement, TargetId, UniqueId, IsTrack, Rotate, Scale, Offset);
}
VELK_REGISTER(Start2dBgEffectEpisodeCommand) {
    VELK_FIELDS(EffectId, FadeTime, IsImmediateExecute, InvisibleCharacterLayer);
}
VELK_REGISTER(Stop2dBgEffectEpisodeCommand) {
    VELK_FIELDS(FadeTime, IsImmediateExecute);
}

namespace {

/// A template of the episode's bundles, loaded once under unique id -1.
constexpr int32_t TEMPLATE = -1;

Routine LoadTemplate(Ptr<EpisodeResource> resource, AssetPath::AssetPathData path) {
    // The flag is shared with the callback by value, so it stays valid whichever of the two
    // outlives the other. A callback that runs before the wait begins is not missed either, since
    // the flag is already set when it is first polled.
    const auto loaded = std::make_shared<bool>(false);
    resource->LoadSceneObject(path, TEMPLATE, [loaded] { *loaded = true; }, true);
    co_await WaitUntil([loaded] { return *loaded; });
}

/// Takes the layered effect away at once: its layers, its alpha and the set's canvases.
void Dispose(const Handle<UIEpisode3D>& screen, const Ptr<EpisodeTalk3dStatus>& stage,
             const std::vector<std::string>& keys) {
    // Screen and stage are handled independently, so one being absent does not keep the other from
    // being cleared.
    if (screen) {
        screen->DisposeLayeredEffect();
        screen->SetLayeredEffectAlpha(0);
    }
    if (stage)
        for (const std::string& key : keys)
            stage->UnRegisterVirtualSpaceCanvas(key);
}

} // namespace

// Emotes.

Vector3 ShowPresetEmote3dEpisodeCommand::PlacementOffset() const {
    // Distance counts tenths of a unit: 5 gives d = 0.5, so Left yields (-0.5, 0.5, 0) before
    // Offset is added. Left and Right rise by the same d as they move sideways, while Center just
    // rises.
    const float d = static_cast<float>(Distance) * 0.1f;
    Vector3 side;
    switch (Placement) {
    case Episode::EpisodeEffectPlacement::Left:
        side = Vector3(-1, 1, 0) * d;
        break;
    case Episode::EpisodeEffectPlacement::Right:
        side = Vector3(1, 1, 0) * d;
        break;
    case Episode::EpisodeEffectPlacement::Center:
        side = Vector3(0, 1, 0) * d;
        break;
    case Episode::EpisodeEffectPlacement::None:
        break;
    }
    return side + Offset;
}

Routine ShowPresetEmote3dEpisodeCommand::DoLoad(Ptr<EpisodeResource> /*resource*/) {
    if (!Prefabname.empty() && EffectManager::IsValid())
        co_await EffectManager::I()->LoadEffect(Prefabname);
}

Routine ShowPresetEmote3dEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    const int hash = EffectManager::NameToHash(Prefabname);
    const bool isMonster = Target == Episode::EffectTarget::Monster;
    const Handle<Character> member = resource ? resource->GetCharacter(TargetId, isMonster, UniqueId) : nullptr;
    if (!member || !member->EffectPlayer())
        co_return;
    // Without the bone the emote sits at the member's root.
    const char* boneName = isMonster ? "c_mouth" : "j_head";
    // The bone's transform is needed here for its rotation, but the player gets just the name. The
    // bone therefore counts only if the member's own lookup knows that name too; otherwise both
    // the rotation and the placement use the root.
    Handle<Transform> bone = TransformExtension::FindChildByName(member->GetTransform(), boneName);
    if (bone && !(member->Transforms() && member->Transforms()->Find(boneName)))
        bone = nullptr;
    const Handle<Transform> at = bone ? bone : member->GetTransform();
    const Handle<Camera> camera = FindMainCamera();
    const Vector3 forward = camera ? camera->GetTransform()->Forward() : Vector3::Forward();
    // The turn by Rotate is applied on the left, about the camera's viewing direction, so it rolls
    // the emote as seen on screen however the bone is oriented. The angles are computed once, from
    // the camera and bone as they stand at this moment; without a main camera the world's forward
    // axis serves instead.
    const Vector3 angles = (Quaternion::AngleAxis(Rotate, forward) * at->Rotation()).EulerAngles();
    m_EffectEventPlayer.emplace();
    m_EffectEventPlayer->Initialize(bone ? std::string(boneName) : std::string(), false, PlacementOffset(), angles,
                                    Vector3(Scale, Scale, Scale));
    // Position is the one channel that can follow the member, and only when IsTrack is set;
    // rotation and scale are not tracked.
    m_EffectEventPlayer->SetTrack(IsTrack, false, false);
    m_EffectEventPlayer->SetCameraTrack(true);
    m_EffectEventPlayer->SetGrounding(false, 0);
    m_EffectEventPlayer->Play(hash, resource->AddAndGetCharacterLoopEffectEvent(hash, member), member,
                              *member->EffectPlayer());
    // Added only once the loop has started, so the early return above leaves nothing to stop. The
    // same member is added again on a repeated execute, which keeps one entry for each loop
    // started.
    m_Looping.push_back(member);
}

Routine ShowPresetEmote3dEpisodeCommand::DoExit(Ptr<ExitParameter> parameter) {
    // The emote loops as an effect of its member, so that is the loop to stop, once for every execute that
    // started one.
    if (const Ptr<EpisodeResource>& resource = parameter->Resource()) {
        const int hash = EffectManager::NameToHash(Prefabname);
        for (const Handle<Character>& member : m_Looping)
            resource->StopCharacterLoopEffect(hash, member);
    }
    // Cleared even without a resource, so that a second exit does not stop the same loops again.
    m_Looping.clear();
    co_return;
}

Routine Show2dEmoteIconEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    // Stored before the resource check because DoExecute and DoComplete both use this path to
    // fetch the prefab.
    m_BalloonTypePath = AssetPath::EmoteIconBalloon::NameData(EmoteBalloonId);
    if (!resource)
        co_return;
    co_await LoadTemplate(resource, m_BalloonTypePath);
}

Routine Show2dEmoteIconEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Handle<UIEpisode3D> screen = parameter->GetUI<UIEpisode3D>();
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    if (!screen || !resource)
        co_return;
    // The id as text is the icon's key, and the hide command builds the same text to find it.
    // Awaiting the screen keeps this command running until the icon's showing is done.
    co_await screen->ShowEmoteIcon(std::to_string(EmoteBalloonId), resource->GetPrefab(m_BalloonTypePath),
                                   BalloonPosition, BalloonScale, BalloonAngle, BalloonAnimationId);
}

void Show2dEmoteIconEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const Handle<UIEpisode3D> screen = parameter->GetUI<UIEpisode3D>();
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    // Takes the same arguments as the awaited version in DoExecute, so the icon ends up with the
    // same key, prefab and placement without the wait.
    if (screen && resource)
        screen->ShowEmoteIconImmediately(std::to_string(EmoteBalloonId), resource->GetPrefab(m_BalloonTypePath),
                                         BalloonPosition, BalloonScale, BalloonAngle, BalloonAnimationId);
}

Routine Hide2dEmoteIconEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    if (const Handle<UIEpisode3D> screen = parameter->GetUI<UIEpisode3D>())
        co_await screen->HideEmoteIcon(std::to_string(EmoteBalloonId), false);
}

void Hide2dEmoteIconEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    if (const Handle<UIEpisode3D> screen = parameter->GetUI<UIEpisode3D>())
        screen->HideEmoteIconImmediately(std::to_string(EmoteBalloonId));
}

// The layered effect.

std::string Start2dBgEffectEpisodeCommand::Key(int32_t effectId, const AssetPath::AssetPathData& path) {
    // Effect 3 with an asset named "bg" gives "3_bg". The id keeps two effects that share an asset
    // apart, and the asset name separates the back and front canvas of one effect.
    return std::to_string(effectId) + "_" + path.AssetName;
}

Routine Start2dBgEffectEpisodeCommand::DoLoad(Ptr<EpisodeResource> resource) {
    if (!resource)
        co_return;
    const AssetPath::AssetPathData setPath = EpisodeEffectBgSetData::GetAssetPath();
    const auto loaded = std::make_shared<bool>(false);
    resource->LoadDataAsset(setPath, [loaded] { *loaded = true; });
    // The set has to arrive first, because the template paths below are read from it.
    co_await WaitUntil([loaded] { return *loaded; });
    m_DataSet = resource->GetDataAsset(setPath).As<EpisodeEffectBgSetData>();
    if (!m_DataSet)
        co_return;
    AssetPath::AssetPathData path;
    // Either layer may be absent from the set. A layer without a path is skipped, and path is read
    // only after a lookup has succeeded, so one variable serves both.
    if (m_DataSet->TryGetFrontPath(EffectId, path))
        co_await LoadTemplate(resource, path);
    if (m_DataSet->TryGetBgPath(EffectId, path))
        co_await LoadTemplate(resource, path);
}

Routine Start2dBgEffectEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Handle<UIEpisode3D> screen = parameter->GetUI<UIEpisode3D>();
    const Ptr<EpisodeResource>& resource = parameter->Resource();
    if (!screen || !resource)
        co_return;
    // Covers an execute for which DoLoad did not keep the set; the resource is asked once more
    // before giving up.
    if (!m_DataSet)
        m_DataSet = resource->GetDataAsset(EpisodeEffectBgSetData::GetAssetPath()).As<EpisodeEffectBgSetData>();
    if (!m_DataSet) {
        EngineLog::Warning("Setデータのロードに失敗しています。");
        co_return;
    }
    const auto stage = parameter->Status().GetAddtionalStatus<EpisodeTalk3dStatus>();
    const Handle<Component> host = EpisodeManager::IsValid() ? Handle<Component>(EpisodeManager::I()) : nullptr;
    AssetPath::AssetPathData path;
    if (m_DataSet->TryGetBgPath(EffectId, path) && stage) {
        // The object is the one DoLoad brought in under the TEMPLATE id. Registering comes before
        // the camera is set, as the second call refers to the canvas by the key given in the
        // first.
        stage->RegisterVirtualSpaceCanvas(Key(EffectId, path), resource->GetSceneObject(path, TEMPLATE), host);
        stage->SetVirtualSpaceCanvasCamera(Key(EffectId, path), screen->BackLayeredEffectCamera());
    }
    if (m_DataSet->TryGetFrontPath(EffectId, path) && stage) {
        stage->RegisterVirtualSpaceCanvas(Key(EffectId, path), resource->GetSceneObject(path, TEMPLATE), host);
        stage->SetVirtualSpaceCanvasCamera(Key(EffectId, path), screen->FrontLayeredEffectCamera());
    }
    // Layers and styles are set ahead of ShowLayeredEffect, so they are in place when the fade
    // begins.
    screen->SetupLayeredEffect();
    // Set on every execute, in both directions, so a character layer hidden by an earlier effect
    // comes back when this one does not ask for it to be hidden.
    screen->EnableLayer(UIEpisode3D::EffectLayer::Player, !InvisibleCharacterLayer);
    Episode::EpisodeEffectLayerStyle style = Episode::EpisodeEffectLayerStyle::None;
    // A layer for which the set has no style is not touched.
    if (m_DataSet->TryGetBgLayerStyle(EffectId, style))
        screen->ChangeEffectBgLayerStyle(UIEpisode3D::EffectLayer::Back, style);
    if (m_DataSet->TryGetFrontLayerStyle(EffectId, style))
        screen->ChangeEffectBgLayerStyle(UIEpisode3D::EffectLayer::Front, style);
    const auto shown = std::make_shared<bool>(false);
    screen->ShowLayeredEffect(FadeTime, [shown] { *shown = true; });
    // The command lasts until the screen reports the fade as finished, through the same kind of
    // shared flag as in LoadTemplate.
    co_await WaitUntil([shown] { return *shown; });
}

void Start2dBgEffectEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    const auto stage = parameter->Status().GetAddtionalStatus<EpisodeTalk3dStatus>();
    // The keys are not stored by DoExecute, so they are rebuilt from the set in the same way.
    // Without a set the list stays empty and Dispose clears just the screen.
    std::vector<std::string> keys;
    AssetPath::AssetPathData path;
    if (m_DataSet && m_DataSet->TryGetBgPath(EffectId, path))
        keys.push_back(Key(EffectId, path));
    if (m_DataSet && m_DataSet->TryGetFrontPath(EffectId, path))
        keys.push_back(Key(EffectId, path));
    Dispose(parameter->GetUI<UIEpisode3D>(), stage, keys);
}

Routine Stop2dBgEffectEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    const Handle<UIEpisode3D> screen = parameter->GetUI<UIEpisode3D>();
    if (!screen)
        co_return;
    const auto hidden = std::make_shared<bool>(false);
    screen->HideLayeredEffect(FadeTime, [hidden] { *hidden = true; });
    co_await WaitUntil([hidden] { return *hidden; });
    // The clean-up has to follow the fade: it disposes the layers and sets the alpha to 0, which
    // would cut the fade short if done earlier.
    DoComplete(parameter);
}

void Stop2dBgEffectEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    if (const Handle<UIEpisode3D> screen = parameter->GetUI<UIEpisode3D>()) {
        screen->DisposeLayeredEffect();
        screen->SetLayeredEffectAlpha(0);
    }
    // This command carries no effect id and so cannot build the keys of single canvases; it
    // deactivates all of them instead.
    if (const auto stage = parameter->Status().GetAddtionalStatus<EpisodeTalk3dStatus>())
        stage->DeactivateAllVirtualSpaceCanvas();
}

} // namespace Velk
