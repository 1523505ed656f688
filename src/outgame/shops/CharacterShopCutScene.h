#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "data/GameEnums.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <deque>

namespace Velk {

struct PlayableCharacterModel;
class BlendAnimationSet;
class Character;
class IOutGamePostProcessProfileHandle;
class MapSetting;
class ParallelProcessHandler;
class SoundHolder;
class TimelineBindingPlayer;

/// What the cut scene presents, and what it tells the screen below.
struct CharacterShopCutSceneParameter final : Object {
    /// The characters, in the order they are shown.
    std::vector<Ptr<PlayableCharacterModel>> Models;
    Action<> OnCutSceneStart;
    /// Once the cut scene is gone.
    Action<> OnComplete;
    /// Starts half way, without the door, and keeps the music that plays.
    bool HalfDirection = false;
};

/// The names of one character of the cut scene, with whether its name frame and the door show.
class CharacterShopCutSceneViewModel final : public VelkViewModel {
public:
    void Setup(std::string name, std::string prefixName, Rarity rarity, ElementalType element, WeaponType weapon);
    void SetNameFrameActive(bool active) { m_NameFrameActive.Set(active); }
    void SetDoorEffectActive(bool active) { m_DoorEffectActive.Set(active); }
    void SetWoFadeColor(float r, float g, float b, float a);
    bool NameFrameActive() const { return m_NameFrameActive.Get(); }
    bool DoorEffectActive() const { return m_DoorEffectActive.Get(); }
    std::string CharacterName() const { return m_CharacterName.Get(); }
    Color WoFadeColor() const { return m_WoFadeColor.Get(); }

    Action<> OnClickScreenTap;
    VELK_EVENT(ClickScreenTap) { OnClickScreenTap(); }

private:
    Property<std::string> m_CharacterPrefixName{this, "CharacterPrefixName"};
    Property<std::string> m_CharacterName{this, "CharacterName"};
    Property<int32_t> m_Rarity{this, "Rarity"};
    Property<int32_t> m_ElementalType{this, "ElementalType"};
    Property<int32_t> m_WeaponType{this, "WeaponType"};
    /// The colour of the white-out that the stage's timeline flashes over the screen.
    Property<Color> m_WoFadeColor{this, "WOFadeColor", Color::White()};
    Property<bool> m_NameFrameActive{this, "NameFrameActive"};
    Property<bool> m_DoorEffectActive{this, "DoorEffectActive", true};
};

/// Introduces newly had characters one after another on the stage "shop_direction": the stage camera moves about the
/// character as it arrives, its name frame shows and, for a 4-star one, its rarity sound and voice line play; a tap
/// goes on to the next, and the tap after the last closes it. The back key does nothing here.
class CharacterShopCutScene : public UIScene<CharacterShopCutSceneParameter> {
public:
    using Parameter = CharacterShopCutSceneParameter;
    VELK_MEMBER_ENUM(Event, PlayCurrentCharaVoice = 0, PlayCurrentCharaSE = 1);
    static constexpr const char* NAME_FRAME_ACTIVATE_EVENT = "name_activate";
    static constexpr const char* STAGE = "shop_direction";
    static constexpr const char* HALF_POSITION = "HalfPosition";
    /// Where the short form starts when the timeline has no "HalfPosition".
    static constexpr double DEFAULT_HALF_POSITION = 5;
    static constexpr int32_t VOICE_NUMBER = 100011;
    static constexpr int32_t MUSIC = 75;

    /// A character's motions, its camera's move and its built model, once all three have loaded.
    struct CharacterSet {
        Ptr<BlendAnimationSet> AnimationSet;
        Ptr<AnimationClip> CameraClip;
        Handle<Character> CharacterObject;
    };

    /// "g{gender}_{mount type:D2}_{body shape:D2}_{0 for 4 stars, else 1}": the motions and camera of the character.
    static std::string ClipName(Gender gender, MountType mountType, int32_t bodyShape, Rarity rarity);
    /// The sound of a 4-star character's arrival.
    static int32_t GetScoutSE(Gender gender, MountType mountType);
    /// When the name frame shows after "name_activate": at the first event of that name in the set's arrival (its
    /// loop when it has none), at once without one.
    static float NameFrameDelay(const BlendAnimationSet& set);

    const Ptr<CharacterShopCutSceneViewModel>& ViewModel() const { return m_ViewModel; }
    int32_t CurrentPlayableCharacterId() const { return m_CurrentPlayableCharacterId; }
    /// The stage and its camera, while the cut scene shows them.
    const Handle<SceneObject>& Stage() const { return m_MapRootObject; }
    const Handle<Camera>& StageCamera() const { return m_SceneCamera; }
    /// The characters whose motions, camera and model all loaded.
    const std::map<int32_t, CharacterSet>& LoadedCharacters() const { return m_LoadedCharacterDict; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void FinishImpl() override;
    void OnCompleteDestroyScene() override;
    bool Escape() override { return true; }

private:
    VELK_REFLECT(CharacterShopCutScene);

    /// Starts the loads of one character, each counted down when it ends, loaded or not.
    void LoadCharacter(const PlayableCharacterModel& model, const Ptr<ParallelProcessHandler>& loads);
    void SetupStage();
    void SetupCharacter(int32_t playableCharacterId);
    /// Stands the loaded character on the stage and gives its motions and camera move to the timeline.
    void PlaceCharacter(const CharacterSet& set);
    void BindAndPlay();
    void OnClickScreenTap();
    bool OnNameActivate();
    Routine ShowNameFrameAfter(float seconds, Ptr<CharacterShopCutSceneViewModel> viewModel);
    bool PlayCurrentCharaVoice();
    bool PlayCurrentCharaSE();

    Ptr<UIInstance> m_Instance;
    Ptr<CharacterShopCutSceneViewModel> m_ViewModel;
    Handle<TimelineBindingPlayer> m_TimelinePlayer;
    Ptr<SceneObject> m_MapObjectPrefab;
    Handle<SceneObject> m_MapRootObject;
    Handle<SceneObject> m_MapSettingObject;
    Handle<MapSetting> m_MapSetting;
    Handle<Camera> m_SceneCamera;
    Ptr<IOutGamePostProcessProfileHandle> m_MapSettingHandle;
    std::map<int32_t, CharacterSet> m_LoadedCharacterDict;
    std::vector<Ptr<IFuture<Handle<Character>>>> m_CharacterBuilds;
    std::deque<int32_t> m_CharacterQueue;
    std::vector<Ptr<SoundHolder>> m_SeSoundHolders;
    std::map<int32_t, int32_t> m_CharacterSEDict;
    int32_t m_CurrentCharacterId = 0;
    int32_t m_CurrentPlayableCharacterId = 0;
    bool m_Completing = false;
};

} // namespace Velk
