/*
 * Keeps the state of an episode: its commands, and a status built from the first of them. Episode
 * passes progress on to that status and translates the script's enums into those of motion,
 * easing, sound and body size. By episode type the status adds one of two parts: the 3D one keeps
 * avatars, the camera's look-at target, virtual canvases and layout, the 2D one a list of talking
 * characters. Without a header command there is no status; IsPlayEnd, SetIsPlayEnd and
 * IsNextEpisodeCommand allow for that, while the other accessors need one.
 */
#include "episode/Episode.h"

#include "actors/lookat/LookAtTargets.h"
#include "data/GameEnums.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "episode/EpisodeCommandBase.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/stage/EpisodeLayoutHelper.h"
#include "presentation/animation/MotionKey.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/SoundDef.h"

namespace Velk {

using BodySize = Episode::AvaterBodySizeType;

Episode::Episode(Handle<Component> manager, Ptr<EpisodeParameter> parameter,
                 std::vector<Ptr<EpisodeCommandBase>> commands, Ptr<EpisodeResource> resource) {
    // Without commands nothing is taken over, not even the manager, and the episode counts as
    // ended.
    if (commands.empty())
        return;
    Manager = std::move(manager);
    Parameter = std::move(parameter);
    Commands = std::move(commands);
    Resource = std::move(resource);
    // Only the first command is looked at as the header. When it is one, the parameter must not be
    // null.
    if (const auto header = Commands.front().As<EpisodeTypeEpisodeCommand>()) {
        Status = Make<EpisodeStatus>(header, Parameter->Transition);
        // Where the header disables skipping, only an episode already read can be skipped;
        // elsewhere it is always allowed.
        Parameter->CanSkip = header->IsDisableSkip ? Parameter->IsAlreadyRead : true;
    }
}

const Ptr<EpisodeTypeEpisodeCommand>& Episode::EpisodeSetting() const {
    return Status->EpisodeSetting;
}

bool Episode::IsNextEpisodeCommand() const {
    return Status && Status->NextEpisodeEpisodeCommand;
}

bool Episode::IsCompleteShowSetting() const {
    return Status->IsShowEpisode;
}

void Episode::SetIsCompleteShowSetting(bool shown) {
    Status->IsShowEpisode = shown;
}

int32_t Episode::TapCount() const {
    return Status->TapCount;
}

void Episode::SetTapCount(int32_t count) {
    Status->TapCount = count;
}

bool Episode::IsPlayEnd() const {
    // No status reads as ended, so an episode that could not be set up does not look as if it were
    // still playing.
    return !Status || Status->IsPlayEnd;
}

void Episode::SetIsPlayEnd(bool ended) {
    if (Status)
        Status->IsPlayEnd = ended;
}

int32_t Episode::Current() const {
    return Status->Current;
}

void Episode::SetCurrent(int32_t current) {
    Status->Current = current;
}

// By mount alone, with no size; a type not listed gives None.
BodySize Episode::ConvertBodySize(MountType mountType) {
    switch (mountType) {
    case MountType::Strike:
        return BodySize::Strike;
    case MountType::Power:
        return BodySize::Power;
    case MountType::Wide:
        return BodySize::Wide;
    case MountType::HeavyMagic:
        return BodySize::HeavyMagic;
    default:
        return BodySize::None;
    }
}

BodySize Episode::ConvertBodySize(BodyShape bodyShape) {
    switch (bodyShape) {
    case BodyShape::Middle:
        return BodySize::HumanM;
    case BodyShape::Big:
        return BodySize::HumanL;
    case BodyShape::Small:
        return BodySize::HumanS;
    default:
        return BodySize::None;
    }
}

// Counts on the small, middle and large values of each mount standing in a row in the enum: Wide
// with Big is WideS + 2. A shape that is neither Small nor Big counts as middle, but an unlisted
// mount gives None whatever the shape.
BodySize Episode::ConvertBodySize(BodyShape bodyShape, MountType mountType) {
    const int32_t step = bodyShape == BodyShape::Small ? 0 : bodyShape == BodyShape::Big ? 2 : 1;
    int32_t first = 0;
    switch (mountType) {
    case MountType::Strike:
        first = ToNumber(BodySize::StrikeS);
        break;
    case MountType::Power:
        first = ToNumber(BodySize::PowerS);
        break;
    case MountType::Wide:
        first = ToNumber(BodySize::WideS);
        break;
    case MountType::HeavyMagic:
        first = ToNumber(BodySize::HeavyMagicS);
        break;
    default:
        return BodySize::None;
    }
    return static_cast<BodySize>(first + step);
}

MotionKey Episode::ConvertMotionKey(MotionType motionType) {
    switch (motionType) {
    case MotionType::Idle:
    // Both idle types share one motion; types not listed give None.
    case MotionType::ButtleIdle:
        return MotionKey::Idle;
    case MotionType::Walk:
        return MotionKey::WalkForward;
    case MotionType::Run:
        return MotionKey::Run;
    case MotionType::Appear:
        return MotionKey::Appear;
    default:
        return MotionKey::None;
    }
}

UIExtension::Ease::Type Episode::ConvertEaseType(TweenEaseType easeType) {
    using Ease = UIExtension::Ease::Type;
    switch (easeType) {
    case TweenEaseType::OutCubic:
        return Ease::OutCubic;
    case TweenEaseType::InCubic:
        return Ease::InCubic;
    case TweenEaseType::InOutCubic:
        return Ease::InOutCubic;
    case TweenEaseType::OutSine:
        return Ease::OutSine;
    case TweenEaseType::InSine:
        return Ease::InSine;
    case TweenEaseType::InOutSine:
        return Ease::InOutSine;
    default:
        // Anything unlisted, Linear included, eases linearly.
        return Ease::Linear;
    }
}

// Unlike ConvertEaseType, this has no sine cases: they come out as Unset, as does any other
// unlisted type.
TweenEase Episode::ConvertTweeningEaseType(TweenEaseType easeType) {
    switch (easeType) {
    case TweenEaseType::Linear:
        return TweenEase::Linear;
    case TweenEaseType::OutCubic:
        return TweenEase::OutCubic;
    case TweenEaseType::InCubic:
        return TweenEase::InCubic;
    case TweenEaseType::InOutCubic:
        return TweenEase::InOutCubic;
    default:
        return TweenEase::Unset;
    }
}

SoundDef::SCENE_TYPE Episode::ConvertToSceneType(SoundSceneTyoe sceneType) {
    const int32_t number = ToNumber(sceneType);
    // The cast needs both enums to use the same numbers from Episode to BreedingCutScene. Numbers
    // outside that range become Normal.
    const bool named =
        number >= ToNumber(SoundSceneTyoe::Episode) && number <= ToNumber(SoundSceneTyoe::BreedingCutScene);
    return named ? static_cast<SoundDef::SCENE_TYPE>(number) : SoundDef::SCENE_TYPE::Normal;
}

// The 3D stage.

std::string EpisodeTalk3dStatus::AvaterKey(int32_t id, int32_t uniqueId, bool isMonster) {
    // Monster 12 with unique id 3 is "m_12_3", a character with the same ids "12_3". The
    // underscore keeps 1 and 23 apart from 12 and 3.
    return (isMonster ? "m_" : "") + std::to_string(id) + "_" + std::to_string(uniqueId);
}

void EpisodeTalk3dStatus::RegisterAvaterCharacter(int32_t id, int32_t uniqueId, bool isMonster, AvaterInfo info) {
    // Registering the same ids again replaces the earlier info.
    m_AvaterDict[AvaterKey(id, uniqueId, isMonster)] = std::move(info);
}

bool EpisodeTalk3dStatus::GetLocationAvater(int32_t id, int32_t uniqueId, bool isMonster, AvaterInfo& info) const {
    const auto found = m_AvaterDict.find(AvaterKey(id, uniqueId, isMonster));
    // On a miss the caller's info is left as it was.
    if (found == m_AvaterDict.end())
        return false;
    info = found->second;
    return true;
}

Ptr<Object> EpisodeTalk3dStatus::RegisterCameraLookAtTarget() {
    // Looked up on first use and then kept. Without a camera manager or main camera the result is
    // null, and the next call tries again.
    if (!m_CameraLookAtTarget && CameraManager::IsValid())
        if (const Handle<Camera> camera = CameraManager::I()->MainCamera()) {
            const Handle<SceneObject> object = camera->GetSceneObject();
            // A target already on the camera is used before a new one is added.
            Handle<LookAtTransformTarget> target = object->GetComponent<LookAtTransformTarget>();
            m_CameraLookAtTarget = target ? target : object->AddComponent<LookAtTransformTarget>();
        }
    return m_CameraLookAtTarget ? Ptr<Object>(m_CameraLookAtTarget.Pin()) : nullptr;
}

void EpisodeTalk3dStatus::UnRegisterCameraLookAtTarget() {
    // The handle is emptied before the target is destroyed, so a second call does nothing.
    if (const Handle<Component> target = std::exchange(m_CameraLookAtTarget, nullptr))
        Destroy(target);
}

void EpisodeTalk3dStatus::RegisterVirtualSpaceCanvas(const std::string& key, const Handle<SceneObject>& canvas,
                                                     const Handle<Component>& host) {
    // The first canvas under a key stays; a later one with that key is ignored until the key is
    // unregistered.
    if (!canvas || m_VirtualSpaceCanvases.contains(key))
        return;
    Handle<Canvas> drawn = canvas->GetComponent<Canvas>();
    if (!drawn)
        drawn = canvas->AddComponent<Canvas>();
    // Stays undrawn until SetVirtualSpaceCanvasCamera gives it a camera.
    drawn->SetEnabled(false);
    drawn->SetSpace(CanvasSpace::Camera);
    if (host)
        canvas->GetTransform()->SetParent(host->GetTransform());
    m_VirtualSpaceCanvases.emplace(key, canvas);
}

namespace {

// Active state, camera and enabled flag change together: a null camera hides the canvas and lets
// go of the camera it had.
void ShowCanvas(const Handle<SceneObject>& canvas, const Handle<Camera>& camera) {
    canvas->SetActive(static_cast<bool>(camera));
    if (const Handle<Canvas> drawn = canvas->GetComponent<Canvas>()) {
        drawn->SetWorldCamera(camera);
        drawn->SetEnabled(static_cast<bool>(camera));
    }
}

} // namespace

void EpisodeTalk3dStatus::SetVirtualSpaceCanvasCamera(const std::string& key, const Handle<Camera>& camera) {
    // One canvas at a time for each camera: the one it drew before goes.
    for (const auto& [other, canvas] : m_VirtualSpaceCanvases)
        if (canvas)
            if (const Handle<Canvas> drawn = canvas->GetComponent<Canvas>(); drawn && drawn->WorldCamera() == camera)
                ShowCanvas(canvas, nullptr);
    // The camera's earlier canvas is hidden by now, so an unknown key leaves that camera with
    // none. If this canvas already had the camera, it was hidden above and is shown again here.
    if (const Handle<SceneObject> canvas = VirtualSpaceCanvas(key)) {
        canvas->SetActive(true);
        if (const Handle<Canvas> drawn = canvas->GetComponent<Canvas>()) {
            drawn->SetWorldCamera(camera);
            drawn->SetEnabled(true);
        }
    }
}

void EpisodeTalk3dStatus::UnRegisterVirtualSpaceCanvas(const std::string& key) {
    if (const auto found = m_VirtualSpaceCanvases.find(key); found != m_VirtualSpaceCanvases.end()) {
        // The object may be gone already; the key is removed either way.
        if (found->second)
            Destroy(found->second);
        m_VirtualSpaceCanvases.erase(found);
    }
}

// The canvases stay registered, so a later SetVirtualSpaceCanvasCamera can show them again.
void EpisodeTalk3dStatus::DeactivateAllVirtualSpaceCanvas() {
    for (const auto& [key, canvas] : m_VirtualSpaceCanvases)
        if (canvas)
            ShowCanvas(canvas, nullptr);
}

Handle<SceneObject> EpisodeTalk3dStatus::VirtualSpaceCanvas(const std::string& key) const {
    const auto found = m_VirtualSpaceCanvases.find(key);
    return found != m_VirtualSpaceCanvases.end() ? found->second : nullptr;
}

void EpisodeTalk3dStatus::RegisterLocationTransform(Handle<Transform> location, Episode::AvaterLayoutType layoutType) {
    m_LocationTransform = std::move(location);
    m_AvaterLayoutType = layoutType;
}

void EpisodeTalk3dStatus::GetPresetPositionAndRotation(Episode::AvaterLayoutPositionType positionType,
                                                       Episode::AvaterBodySizeType bodySize, Vector3& position,
                                                       float& angle) const {
    // Cleared first, so without a location or layout helper the caller gets the origin and no
    // turn, not old values.
    position = Vector3();
    angle = 0;
    if (m_LocationTransform && m_LayoutHelper)
        m_LayoutHelper->GetCharacterPositionAndRotation(m_AvaterLayoutType, positionType, m_LocationTransform, true,
                                                        bodySize, position, angle);
}

void EpisodeTalk3dStatus::GetCameraPositionAndRotation(
    Episode::AvaterLayoutPositionType positionType, Episode::CameraPresetLayoutType cameraLayout,
    Episode::AvaterBodySizeType bodySize, Episode::CameraPresetShotType shot,
    Episode::CameraPresetDirectionType direction, Episode::CameraPresetPositionType cameraPosition,
    Episode::CameraPresetAngleType angle, Vector3& position, Vector3& rotation) const {
    // As with characters, both results are zero unless a location and a layout helper are set.
    position = Vector3();
    rotation = Vector3();
    if (m_LocationTransform && m_LayoutHelper)
        m_LayoutHelper->GetCameraPositionAndRotation(m_AvaterLayoutType, positionType, cameraLayout, bodySize, shot,
                                                     direction, cameraPosition, angle, m_LocationTransform, true,
                                                     position, rotation);
}

// The 2D talk.

bool EpisodeTalkCharacterInfo::Matches(int32_t charaId, int32_t subId, Episode::Attribute attribute) const {
    // A stored info without a valid sub id fits any sub id asked for; one stored with sub id 2
    // does not fit a request for 5. The leniency is on the stored side only.
    return CharaId == charaId && Attribute == attribute && (!IsValidSubId(CharaSubId) || CharaSubId == subId);
}

// Includes the stored sub id even where Matches ignores it, so two infos that match the same
// request can hash differently. Overflow simply wraps, as the type is unsigned.
std::size_t EpisodeTalkCharacterInfo::Hash() const {
    std::size_t hash = std::hash<int32_t>()(CharaId);
    hash = hash * 31 + std::hash<int32_t>()(CharaSubId);
    return hash * 31 + std::hash<int32_t>()(ToNumber(Attribute));
}

void EpisodeTalkCharacterInfo::SetCharacterInfo(Episode::Attribute attribute, Episode::TalkPosition position,
                                                int32_t charaId, int32_t subId, int32_t face, bool isOnlyNamePlate,
                                                Episode::BodyShape bodyShape) {
    Attribute = attribute;
    TalkPosition = position;
    CharaId = charaId;
    CharaSubId = subId;
    CharaFace = face;
    IsOnlyNamePlate = isOnlyNamePlate;
    BodyShape = bodyShape;
    // Motion and tint start afresh with each call; multiplying by white leaves the picture's
    // colours unchanged.
    MotionType = Episode::MotionType::Idle;
    MainMulColor = Color(1, 1, 1, 1);
}

// The info must not be null. One that equals a known info is dropped and the first stays.
void EpisodeTalkStatus::RegisterInfo(Ptr<EpisodeTalkCharacterInfo> info) {
    const bool known =
        std::ranges::any_of(m_Infos, [&](const Ptr<EpisodeTalkCharacterInfo>& each) { return each->Equals(*info); });
    if (!known)
        m_Infos.push_back(std::move(info));
}

Ptr<EpisodeTalkCharacterInfo> EpisodeTalkStatus::GetInfo(int32_t charaId, int32_t subId,
                                                         Episode::Attribute attribute) const {
    // The first match in order of registration wins, so an info without a valid sub id hides a
    // more exact one registered after it.
    for (const Ptr<EpisodeTalkCharacterInfo>& info : m_Infos)
        if (info->Matches(charaId, subId, attribute))
            return info;
    return nullptr;
}

EpisodeStatus::EpisodeStatus(Ptr<EpisodeTypeEpisodeCommand> setting, EpisodeTransitionParam transition)
    : EpisodeSetting(std::move(setting)), TransitionParam(transition) {
    // Reads the member, because the setting argument has been moved from by now. It must not be
    // null. Other episode types get no additional status.
    if (EpisodeSetting->EpisodeType == Episode::EpisodeType::Episode3D)
        AdditionalStatus = Make<EpisodeTalk3dStatus>();
    else if (EpisodeSetting->EpisodeType == Episode::EpisodeType::Episode2D)
        AdditionalStatus = Make<EpisodeTalkStatus>();
}

} // namespace Velk
