#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "outgame/gacha/GachaEmissionAssets.h"
#include "presentation/uimodel/UIModelRenderer.h"

namespace Velk {

class BlendAnimationSet;
class Character;
class CharacterAnimationClipPlayer;
class MinimumBoot;
struct CharacterModel;

/// The development view on which the camera cuts of a drawn character are authored: it boots the fewest managers
/// that a model needs, stands a character in the scene's model renderer with its loop motion, and moves the renderer's
/// camera to a cut or reads back where it stands.
class UIGachaEmissionCameraTest final : public Component {
public:
    /// The scene object that holds the model renderer, and the one the view makes for the managers beside its own.
    static constexpr const char* MODEL_RENDERER_OBJECT_NAME = "UIModelRenderer";
    static constexpr const char* BOOT_OBJECT_NAME = "Boot";

    /// Once the managers are up and the renderer is set up.
    bool IsReady() const { return m_IsReady; }
    bool IsLoadingCharacter() const { return static_cast<bool>(m_CharacterLoading); }
    const Handle<UIModelRenderer>& ModelRenderer() const { return m_ModelRenderer; }
    const Handle<MinimumBoot>& Boot() const { return m_Boot; }
    const Handle<Character>& ShownCharacter() const { return m_Character; }
    const Ptr<PlayableCharacterModel>& PlayableCharacter() const { return m_PlayableCharacter; }
    const Ptr<CharacterProfileModel>& CharacterProfile() const { return m_CharacterProfile; }
    /// The name of the motion asked for last, and the motion once it has loaded.
    const std::string& MotionName() const { return m_MotionName; }
    const Ptr<BlendAnimationSet>& Motion() const { return m_Motion; }
    bool IsPlayingMotion() const { return static_cast<bool>(m_MotionPlayer); }

    /// Ignored while a character still loads. An empty motion name takes the character's loop motion.
    void SetupCharacter(const Ptr<CharacterModel>& character, const std::string& motionName = {});
    /// The renderer's camera at the cut's world position and angles.
    void SetCamera(const GachaCameraCutTypeConfig::Param& param);
    /// Where the renderer's camera stands now, as a cut.
    GachaCameraCutTypeConfig::Param GetCameraParam() const;
    /// Takes the character off the renderer.
    void Cleanup();

private:
    VELK_REFLECT(UIGachaEmissionCameraTest);
    void WhenStarted() override;
    void WhenDestroyed() override;
    Routine Start();
    void OnCharacterLoaded(const Handle<Character>& character, const std::string& motionName);
    void LoadMotion(const std::string& name);
    void PlayMotion();

    bool m_IsReady = false;
    Handle<UIModelRenderer> m_ModelRenderer;
    Handle<MinimumBoot> m_Boot;
    Ptr<UIModelRenderer::CharacterLoading> m_CharacterLoading;
    Handle<Character> m_Character;
    Ptr<PlayableCharacterModel> m_PlayableCharacter;
    Ptr<CharacterProfileModel> m_CharacterProfile;
    std::string m_MotionName;
    Ptr<BlendAnimationSet> m_Motion;
    Ptr<CharacterAnimationClipPlayer> m_MotionPlayer;
    /// Told apart so that a motion of a character taken off is not played on the next.
    int32_t m_CharacterSerial = 0;
};

} // namespace Velk
