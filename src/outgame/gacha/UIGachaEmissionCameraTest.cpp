/*
 * Stands one drawn character in a model renderer found by name, plays a motion on it, and writes
 * or reads the pose of that renderer's camera. Start runs as a routine and must reach its end
 * before the view counts as ready. From there a character request passes through three steps: the
 * model load, the motion load, then playback. The two loads end in callbacks, and a serial shared
 * by them and Cleanup tells whether their character is still the current one.
 */
#include "outgame/gacha/UIGachaEmissionCameraTest.h"

#include "actors/character/Character.h"
#include "actors/motions/CharacterAnimationClipPlayer.h"
#include "app/boot/BootScene.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/registry/Database.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

VELK_REGISTER(UIGachaEmissionCameraTest) {}

void UIGachaEmissionCameraTest::WhenStarted() {
    StartRoutine(Start());
}

Routine UIGachaEmissionCameraTest::Start() {
    if (const Handle<SceneObject> holder = World::Find(MODEL_RENDERER_OBJECT_NAME))
        m_ModelRenderer = holder->GetComponent<UIModelRenderer>();
    // The managers stand beside the view, so that they outlive nothing of the scene they serve.
    const Handle<SceneObject> boot = SceneObject::Create(BOOT_OBJECT_NAME, GetTransform()->Parent());
    m_Boot = boot->AddComponent<MinimumBoot>();
    // Also ends when the boot component is gone, so the routine cannot wait forever on a destroyed
    // object.
    co_await WaitUntil([this] { return !m_Boot || m_Boot->Initialized(); });
    if (SoundManager::IsValid())
        SoundManager::I()->PreloadCommonSE();
    if (m_ModelRenderer)
        m_ModelRenderer->Setup();
    else
        VELK_LOG_WARNING(VelkLog::UI(), "The camera-cut view finds no \"{0}\" to show its character",
                         MODEL_RENDERER_OBJECT_NAME);
    // Set even when no renderer was found; SetupCharacter and the camera methods then do nothing.
    m_IsReady = true;
}

void UIGachaEmissionCameraTest::WhenDestroyed() {
    Cleanup();
    // The boot object is a sibling of the view, not its child, so it has to be destroyed
    // explicitly.
    if (m_Boot)
        Destroy(m_Boot->GetSceneObject());
    m_Boot = nullptr;
}

void UIGachaEmissionCameraTest::SetupCharacter(const Ptr<CharacterModel>& character, const std::string& motionName) {
    if (m_CharacterLoading || !character || !m_ModelRenderer)
        return;
    Cleanup();
    // Read after Cleanup, which raises the serial. For a first character it goes from 0 to 1 and 1
    // is captured; a later Cleanup makes it 2, and the callback holding 1 returns early.
    const int32_t serial = m_CharacterSerial;
    m_CharacterLoading = m_ModelRenderer->LoadAndControllCharacterModel(
        character, character->Weapon(), false,
        {this, [this, serial, character, motionName](const Handle<Character>& loaded) {
             if (serial != m_CharacterSerial)
                 return;
             // Cleared whether or not a character came, since a set handle makes SetupCharacter
             // ignore the next request.
             m_CharacterLoading = nullptr;
             m_PlayableCharacter = Database::I().PlayableCharacters().FindByKey(character->CharacterId);
             m_CharacterProfile = Database::I().CharacterProfiles().FindByKey(character->CharacterProfileId);
             OnCharacterLoaded(loaded, motionName);
         }});
    m_ModelRenderer->SetImageEnabled(true);
}

void UIGachaEmissionCameraTest::OnCharacterLoaded(const Handle<Character>& character, const std::string& motionName) {
    m_Character = character;
    if (!character)
        return;
    if (const Handle<Animator> animator = character->MainAnimator())
        animator->SetCullingMode(AnimatorCullingMode::AlwaysAnimate);
    // A given name wins and needs no records; the loop motion's name is built from both the
    // playable record and the profile.
    if (!motionName.empty())
        LoadMotion(motionName);
    else if (m_PlayableCharacter && m_CharacterProfile)
        LoadMotion(GachaEmissionFilePath::GetCharacterLoopMotionName(*m_PlayableCharacter, *m_CharacterProfile));
    else
        VELK_LOG_WARNING(VelkLog::UI(), "The camera-cut view has no playable record or profile for character {0}",
                         character->GetSceneObject()->Name());
}

void UIGachaEmissionCameraTest::LoadMotion(const std::string& name) {
    m_MotionName = name;
    if (!ResourceManager::IsValid())
        return;
    const int32_t serial = m_CharacterSerial;
    ResourceManager::I()->Load<BlendAnimationSet>(
        AssetPath::GachaAnimation::NameData(name),
        {this,
         [this, serial](const Ptr<BlendAnimationSet>& motion) {
             // The character may have been taken off while its motion loaded.
             if (serial != m_CharacterSerial || !motion)
                 return;
             m_Motion = motion;
             PlayMotion();
         }},
        /*isCache=*/false, [name](const Ptr<ResourceManager::Holder>&, const Error&) {
            VELK_LOG_WARNING(VelkLog::UI(), "The camera-cut view has no motion \"{0}\"", name);
        });
}

void UIGachaEmissionCameraTest::PlayMotion() {
    // A motion without a loop clip falls back to its start clip; with neither, nothing plays.
    const Ptr<AnimationClip> clip = m_Motion->Loop ? m_Motion->Loop : m_Motion->Start;
    if (!clip || !m_Character)
        return;
    m_MotionPlayer = Make<CharacterAnimationClipPlayer>(m_Character);
    m_MotionPlayer->PlayImmediate(clip);
}

void UIGachaEmissionCameraTest::SetCamera(const GachaCameraCutTypeConfig::Param& param) {
    const Handle<Camera> camera = m_ModelRenderer ? m_ModelRenderer->GetCamera() : nullptr;
    if (!camera)
        return;
    camera->GetTransform()->SetPositionAndRotation(param.Position, Quaternion::Euler(param.EularAngle));
}

// Without a renderer or camera the result is a default-constructed cut.
GachaCameraCutTypeConfig::Param UIGachaEmissionCameraTest::GetCameraParam() const {
    GachaCameraCutTypeConfig::Param param;
    if (const Handle<Camera> camera = m_ModelRenderer ? m_ModelRenderer->GetCamera() : nullptr) {
        param.Position = camera->GetTransform()->Position();
        param.EularAngle = camera->GetTransform()->EulerAngles();
    }
    return param;
}

void UIGachaEmissionCameraTest::Cleanup() {
    // Raised before the cancel, so that a callback arriving from here on is already out of date.
    ++m_CharacterSerial;
    // The player was made on the character, so it is let go before the character and the
    // renderer's model.
    m_MotionPlayer = nullptr;
    m_Motion = nullptr;
    if (m_CharacterLoading)
        m_CharacterLoading->Cancel();
    m_CharacterLoading = nullptr;
    m_Character = nullptr;
    if (m_ModelRenderer)
        m_ModelRenderer->Clear();
}

} // namespace Velk
