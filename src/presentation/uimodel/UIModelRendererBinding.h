#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/binding/commands/ListenerCommands.h"
#include "assets/AssetPathCategory.h"
#include "framework/binding/binders/Binder.h"
#include "presentation/effects/EffectHandler.h"
#include "presentation/uimodel/UIModelRenderData.h"

namespace Nivora::Sound {
class SoundPlayback;
}

namespace Velk {

class BulletObject;
class Character;
class PowerGuardLongTapSkillModule;
class SkillPreviewCharacterSound;
class UIModelRenderer;
struct MountMonsterModel;
struct PlayableCharacterModel;
struct PlayerSkillModel;

/// The skill a skill preview plays; an empty skill stops the preview.
struct UIModelRendererPlayerSkillBindParam final : Object {
    Ptr<PlayerSkillModel> Skill;
    /// Carried for the screens; the preview plays every level alike.
    int32_t Level = 1;
};

/// The unit a skill preview plays on: the character on its mount monster, with the skills it may play.
struct UIModelRendererSkillPlayerParam final : Object {
    Ptr<PlayableCharacterModel> PlayableCharacter;
    Ptr<MountMonsterModel> MountMonster;
    std::vector<Ptr<PlayerSkillModel>> Skills;
};

/// A character that also carries one clip of its own, played as the motion of that name.
struct UIModelRendererCharacterAndAdditionalAnimationParam final : Object {
    Ptr<PlayableCharacterModel> PlayableCharacter;
    AssetPath::AssetPathData AssetPath;
    std::string MotionName;
};

/// A screen's hold on a UI model renderer: the record to show, whether it has loaded, and the image's settings. The
/// renderer's layout binds "ModelRendererTarget", "IsLoaded", "EnableImage", "ImageColor" and "SkillParam", and its
/// load commands report to "OnLoadStart", "OnLoadComplete" and "OnLoadCompleteModel".
class UIModelRendererViewModel final : public VelkViewModel {
public:
    /// Shows the render data's record, and tells the render data of its load; replaces an earlier render data.
    void Setup(const Ptr<UIModelRenderData>& renderData);
    void SetSkillParam(const Ptr<UIModelRendererPlayerSkillBindParam>& param) { m_SkillParam.Set(param); }
    void EnableImage(bool enabled);
    void ChangeImageColor(bool flag) { m_ImageColor.Set(flag); }
    void SetViewModel(const Ptr<ViewModel>& viewModel) { m_ViewModel.Set(viewModel); }

    bool IsLoaded() const { return m_IsLoaded.Get(); }
    Ptr<Object> Target() const { return m_Model.Get(); }
    /// The skill that the unit plays; none, or one without a skill, while it stands.
    Ptr<UIModelRendererPlayerSkillBindParam> SkillParam() const { return m_SkillParam.Get(); }

private:
    VELK_REFLECT(UIModelRendererViewModel);
    VELK_EVENT(OnLoadStart) {
        if (const Ptr<UIModelRenderData> data = m_RenderData)
            data->OnLoadStart();
    }
    VELK_EVENT(OnLoadComplete, Handle<Character> character) {
        if (const Ptr<UIModelRenderData> data = m_RenderData)
            data->OnLoadComplete(character);
    }
    VELK_EVENT(OnLoadCompleteModel, Handle<SceneObject> sceneObject) {
        if (const Ptr<UIModelRenderData> data = m_RenderData)
            data->OnLoadComplete(sceneObject);
    }
    void OnLoadStateChange(UIModelRenderData::State state) {
        m_IsLoaded.Set(state == UIModelRenderData::State::Idling);
    }

    Property<Ptr<ViewModel>> m_ViewModel{this, "ViewModel"};
    Property<Ptr<Object>> m_Model{this, "ModelRendererTarget"};
    /// Nothing loads before a render data is given.
    Property<bool> m_IsLoaded{this, "IsLoaded", true};
    Property<bool> m_EnableImage{this, "EnableImage"};
    Property<bool> m_ImageColor{this, "ImageColor"};
    Property<Ptr<UIModelRendererPlayerSkillBindParam>> m_SkillParam{this, "SkillParam"};
    /// The render data last given to `Setup`; forgotten when its binding is released.
    Ptr<UIModelRenderData> m_RenderData;
};

/// Loads the bound record through the renderer's controller, by the record's kind; any other value keeps the model.
/// A record bound while the renderer is hidden, as on a tab not shown, loads when it shows.
class UIModelRendererBinder final : public Binder<Ptr<Object>> {
    VELK_REFLECT(UIModelRendererBinder);
    void OnAwake() override;
    void OnValueChanged(const Ptr<Object>& value) override;
    void WhenEnabled() override;
    void Load(const Ptr<Object>& value);

    Handle<UIModelRenderer> m_Renderer;
    Ptr<Object> m_Deferred;
};

/// Plays the bound skill on the skill-preview unit that the renderer shows, with a target before it for the skills
/// that aim, and takes away what the last skill left: its bullets, their effects and sounds, and a guard.
class UIModelRendererPlayerSkillBinder final : public Binder<Ptr<UIModelRendererPlayerSkillBindParam>> {
public:
    /// The sound effect of a guard skill's start.
    static constexpr int32_t GUARD_SOUND_ID = 4020201;
    /// How far before the unit the target of an aimed skill stands.
    static constexpr float DUMMY_TARGET_DISTANCE = 7.5f;
    /// How long after the unit is back to idle it is put back on its place.
    static constexpr float RESET_WAIT_SECONDS = 0.2f;
    static constexpr const char* DUMMY_TARGET_NAME = "DummyTarget";
    /// A step-warp skill plays the motion of this status entry.
    static constexpr std::size_t STEP_WARP_STATUS_INDEX = 2;

    const Handle<Character>& GetCharacter() const { return m_Character; }
    const Ptr<PowerGuardLongTapSkillModule>& GuardModule() const { return m_GuardModule; }
    const std::vector<Handle<BulletObject>>& Bullets() const { return m_Bullets; }
    const std::vector<EffectLease>& Effects() const { return m_Effects; }

private:
    VELK_REFLECT(UIModelRendererPlayerSkillBinder);
    void OnAwake() override;
    void OnValueChanged(const Ptr<UIModelRendererPlayerSkillBindParam>& value) override;
    void OnDestroyBinder() override;
    void UpdateStep() override;

    void OnLoadStart();
    void OnLoadComplete(const Handle<Character>& character);
    void OnChangeCurrentSequence();
    void Play();
    /// The motion the skill plays; empty when the unit has none to play.
    std::string PrepareSkill(const Ptr<PlayerSkillModel>& skill);
    void ProvideTarget(const std::string& motionName);
    void ReturnToPlace();
    void Track(const Handle<BulletObject>& bullet);
    void Untrack(const Handle<BulletObject>& bullet);
    void ClearTracked();
    void StopSounds();
    void RemoveGuardModule();

    Handle<UIModelRenderer> m_Renderer;
    Handle<Character> m_Character;
    Ptr<SkillPreviewCharacterSound> m_CharacterSound;
    Ptr<PowerGuardLongTapSkillModule> m_GuardModule;
    bool m_IsWaitReset = false;
    float m_ResetTime = 0;
    /// Where the unit stood when it loaded, in its parent's space: the renderer can be moved after the load, as a
    /// popup's is when its canvas is placed, and the unit with it.
    Vector3 m_Position;
    std::vector<Handle<BulletObject>> m_Bullets;
    std::vector<EffectLease> m_Effects;
    std::vector<Ptr<Nivora::Sound::SoundPlayback>> m_Sounds;
};

class UIModelRendererBlurBinder final : public Binder<bool> {
    VELK_REFLECT(UIModelRendererBlurBinder);
    void OnAwake() override;
    void OnValueChanged(const bool& isBlurred) override;

    Handle<UIModelRenderer> m_Renderer;
};

class UIModelRendererImageColorBinder final : public Binder<Color> {
    VELK_REFLECT(UIModelRendererImageColorBinder);
    void OnAwake() override;
    void OnValueChanged(const Color& color) override;

    Handle<UIModelRenderer> m_Renderer;
};

/// Executes its event when the renderer starts a load, while the command is enabled.
class UIModelRendererLoadStartCommand final : public ListenerCommand {
    VELK_REFLECT(UIModelRendererLoadStartCommand);
    Subscription Listen() override;

    Handle<UIModelRenderer> m_Renderer;
};

/// With the loaded character, or no argument after a failed load, while the command is enabled.
class UIModelRendererLoadCompleteCommand final : public ListenerCommand {
    VELK_REFLECT(UIModelRendererLoadCompleteCommand);
    Subscription Listen() override;
    std::vector<TypeRef> GetArgumentTypes() const override;

    Handle<UIModelRenderer> m_Renderer;
};

/// With the loaded weapon, egg or building, from creation until the command is destroyed.
class UIModelRendererLoadCompleteModel final : public Command {
    VELK_REFLECT(UIModelRendererLoadCompleteModel);
    void WhenCreated() override;
    void WhenDestroyed() override { m_Subscription.Dispose(); }
    std::vector<TypeRef> GetArgumentTypes() const override;

    Handle<UIModelRenderer> m_Renderer;
    Subscription m_Subscription;
};

} // namespace Velk
