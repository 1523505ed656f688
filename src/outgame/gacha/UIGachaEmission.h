#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/sceneui/UIWindowBase.h"
#include "assets/resources/ResourceLoader.h"
#include "data/GameEnums.h"
#include "data/items/ItemEnums.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"
#include "presentation/uimodel/UIModelRenderer.h"

namespace Engine {
class AnimationClip;
class CanvasScaler;
class Image;
class RawImage;
class Sprite;
class RectTransform;
class Text;
} // namespace Engine

namespace Velk {

class BlendAnimationSet;
class CharacterAnimationClipPlayer;
class GachaCameraCutTypeConfig;
class RaritySpriteSet;
class SimpleAnimationController;
class UIAnimationEffectController;
class UIGachaCharacterEmissionWeaponScaleData;
struct AccessoryModel;
struct CharacterModel;
struct CharacterProfileModel;
struct GachaResultItemModel;
struct PlayableCharacterModel;
struct WeaponModel;

/// What the presentation's layouts raise: a tap on the background, the skip, and the result stage's buttons.
class GachaPresentationViewModel final : public VelkViewModel {
public:
    VELK_EVENT(ClickBackground) { OnClickBackground(); }
    VELK_EVENT(ClickSkip) { OnClickSkip(); }
    VELK_EVENT(ClickBackToGacha) { OnClickBackToGacha(); }
    VELK_EVENT(ClickHome) { OnClickHome(); }
    VELK_EVENT(ClickDrawAgain) { OnClickDrawAgain(); }
    VELK_EVENT(ClickReflect) { OnClickReflect(); }

    void SetSkipEnabled(bool enabled) { m_IsSkipEnabled.Set(enabled); }
    bool IsSkipEnabled() const { return m_IsSkipEnabled.Get(); }
    void SetInteractable(bool interactable) { m_Interactable.Set(interactable); }
    bool Interactable() const { return m_Interactable.Get(); }
    void SetCanRetry(bool canRetry) { m_CanRetry.Set(canRetry); }
    /// A tutorial's draw is kept or drawn again; the way back and home wait until it is kept.
    void SetTutorial(bool tutorial) { m_IsTutorial.Set(tutorial); }
    bool IsTutorial() const { return m_IsTutorial.Get(); }

    Action<> OnClickBackground;
    Action<> OnClickSkip;
    Action<> OnClickBackToGacha;
    Action<> OnClickHome;
    Action<> OnClickDrawAgain;
    Action<> OnClickReflect;

private:
    VELK_REFLECT(GachaPresentationViewModel);

    Property<bool> m_IsSkipEnabled{this, "IsSkipEnabled"};
    Property<bool> m_Interactable{this, "Interactable", true};
    Property<bool> m_CanRetry{this, "CanRetry"};
    Property<bool> m_IsTutorial{this, "IsTutorial"};
};

/// The name frame of an emitted item: its name, its stars and the badge of a new one.
class UIGachaEmissionNameFrame : public Component {
public:
    void SetItemName(const std::string& name);
    /// Star i shows when i is below the rarity.
    void SetRarity(Rarity rarity);
    void SetNewBadge(bool isNew);
    /// A flash on star `index`, when the frame has one.
    void PlayStarEffect(int32_t index);

    std::string ItemName() const;
    int32_t ShownStars() const;
    /// The picture that star `index` shows; none for a star the frame does not have.
    Ptr<Sprite> StarSprite(std::size_t index) const;
    bool IsNewBadgeShown() const;

private:
    VELK_REFLECT(UIGachaEmissionNameFrame);

    Handle<Text> m_ItemNameText;
    std::vector<Handle<SceneObject>> m_Stars;
    Handle<SceneObject> m_NewBadge;
    std::vector<Handle<SimpleAnimationController>> m_StarEffects;
    /// The star's picture for each rarity.
    Ptr<RaritySpriteSet> m_RaritySpriteSet;
};

/// The window of the emission layout, which reveals one drawn item at a time: its name frame, a phase of loading, a
/// performance (for a character its name in the game's letters and, at high rarity, its quote and the cut-in), its
/// appearance with the medal of an owned character and two belts that scroll, each phase reported to the stage.
/// High rarity is above three stars.
class UIGachaEmission : public UIWindowBase {
public:
    /// One drawn item with the records it is shown by.
    struct GachaResultItemModelSet {
        GachaResultItemModelSet() = default;
        /// The records of the item's kind and id; not valid unless they are all found.
        GachaResultItemModelSet(Ptr<GachaResultItemModel> item, GeneralItemType type, int64_t id);

        Ptr<GachaResultItemModel> ResultItemModel;
        Ptr<CharacterModel> CharacterModel;
        Ptr<PlayableCharacterModel> PlayableCharacterModel;
        Ptr<CharacterProfileModel> CharacterProfileModel;
        Ptr<WeaponModel> WeaponModel;
        Ptr<AccessoryModel> AccessoryModel;
        bool IsValid = false;
    };

    /// What an animation name turns on and off for high or low rarity.
    struct SetActibveObjects {
        std::string Key;
        std::vector<Handle<SceneObject>> HighRareObjects;
        std::vector<Handle<SceneObject>> LowRareObjects;
        std::vector<Handle<SceneObject>> TurnOffObjects;
    };

    /// A belt: the element placed in the layout and its speed along its own x axis, negative to the left.
    struct GachaUIAnimationInfo {
        Handle<RectTransform> rectTransform;
        float speed = 0;
    };

    static constexpr Vector3 UI3DCAMERA_CHARACTER_GLOBALPOS{-0.5417f, 1.208f, 16.792f};
    static constexpr Vector3 UI3DCAMERA_WEAPON_GLOBALPOS{-0.0125f, 0.006944f, 10.1667f};
    static constexpr const char* REGEX_INVALID_VELKNAME = "[^A-Z0-9]";
    static constexpr const char* ANIM_VELK = "emission_velk";
    static constexpr const char* ANIM_CHARACTER_TEXT = "emission_character_text";
    static constexpr const char* ANIM_CUT_PERFORMANCE = "emission_cut_performance";
    static constexpr const char* ANIM_FADEOUT_ON_LAST = "emission_fadein_on_last";
    static constexpr const char* ANIM_ITEM_NAME_ONELINE = "emission_item_name_oneline";
    static constexpr const char* ANIM_ITEM_NAME_TWOLINE = "emission_item_name_twoline";
    static constexpr const char* ANIM_WEAPON_HIGH_RARE = "emission_highrare_weapon";
    static constexpr const char* ANIM_WEAPON_LOOP = "emission_loop_weapon";
    static constexpr const char* ANIM_CHARACTER_HIGH_RARE = "emission_highrare_character";
    static constexpr const char* ANIM_ACCESSORY_HIGH_RARE = "emission_highrare_accessory";

    static bool IsHighRarity(Rarity rarity) { return rarity > Rarity::Star3; }
    /// The name in upper case, with every character but A to Z and 0 to 9 left out.
    static std::string VelkNameOf(const std::string& mkName);

    /// The weapon a drawn character holds: the first shown in gacha results of its mount type's weapon type, else the
    /// first default one of that type; none when there is neither.
    static Ptr<WeaponModel> SampleWeaponOf(const PlayableCharacterModel& character);
    /// "{first part of the character's name before "・"}\n{the person's name}".
    static std::string TwoLineNameOf(const std::string& characterName, const std::string& profileName);
    /// With the reference resolution (w, h) and s = screen height / h: the screen's width / s when w s is narrower
    /// than the screen, else w.
    static float CalcCanvasWidth(Vector2 reference, Vector2 screen);
    /// Scaled down by the screen height over the reference's height scaled to the screen's width, when that is the
    /// shorter; y only when `scaleHeight`.
    static Vector3 CalcFixedCameraPosition(Vector3 position, bool scaleHeight, Vector2 reference, Vector2 screen);

    /// Shows one item, or raises GoNextItemOnError for one that cannot be shown.
    void Setup(const GachaResultItemModelSet& set);
    /// Ends the item's performance and shows it at once.
    void SkipToItemAppearance();
    /// From a high-rarity clip's event: the name frame may come in before the clip ends.
    void InvokePlayShowItenNameFrameAnimation();
    /// From a clip's event: the flash of star `index` of the name frame.
    void PlayStarEffect(int32_t index);
    /// From a clip's event of the cut-in: the camera of cut `index` of the character's camera-cut configuration,
    /// placed from where the character stands. Ignored for a cut the configuration does not have.
    void SetCamera(int32_t index);
    /// The weapon a character of that body shape holds is scaled by this.
    Vector3 WeaponScaleOf(CharacterBodyShape shape) const;

    const GachaResultItemModelSet& CurrentSet() const { return m_Set; }
    const Handle<UIGachaEmissionNameFrame>& NameFrameInUse() const { return m_NameFrameInUse; }
    std::size_t TopBeltCount() const { return m_TopBelts.size(); }
    std::size_t BottomBeltCount() const { return m_BottomBelts.size(); }
    bool IsBeltsMoving() const { return !m_BeltRoutines.empty(); }
    /// The drawn character standing in its model; none while it loads, or when it shows as its picture.
    const Handle<Character>& ShownCharacter() const { return m_ShownCharacter; }
    /// The loop that the standing character plays, once both it and its clip are there.
    const Ptr<AnimationClip>& LoopClip() const { return m_LoopClip; }
    /// The motion that the loop is taken from, named for the character's kind.
    const Ptr<BlendAnimationSet>& LoopMotion() const { return m_LoopMotion; }
    bool IsLooping() const { return m_LoopPlayer != nullptr; }
    /// The cameras of a high-rarity character's cut-in; none for other items, or while it loads.
    const Ptr<GachaCameraCutTypeConfig>& CameraCutConfig() const { return m_CameraCutConfig; }
    /// Whether the UI animations' effects have loaded.
    bool AreEffectsLoaded() const { return m_AreEffectsLoaded; }
    /// Which medal shows, 0 for four stars to 2 for two; -1 for none.
    int32_t ShownMedal() const;
    bool IsMedalRootShown() const;
    std::string VelkNameText() const;
    /// The large icon that a drawn accessory shows; none until it has loaded.
    Ptr<Texture> AccessoryTexture() const;

protected:
    void WhenDestroyed() override;

private:
    VELK_REFLECT(UIGachaEmission);

    static void Raise(int32_t event);
    void Cleanup();
    void BuildBelts();
    Routine MoveBelt(std::vector<Handle<RectTransform>> elements, float speed);
    void ShowWeapon();
    void ShowLoadedWeapon();
    void ShowAccessory();
    void ShowLoadedAccessory();
    void ShowCharacter();
    void ShowCharacterPicture();
    /// The character's load has ended, with its model or its picture: its performance may begin.
    void OnCharacterReady();
    /// Once both the name in the game's letters has played and the character is ready: the quote, or the item.
    void AfterVelkAndCharacter();
    void LoadLoopClip();
    void LoadCameraCut();
    /// The cut-in's camera looks through a lens; the renderer's own framing comes back once it ends.
    void BeginCameraCuts();
    void EndCameraCuts();
    void SettleSpringBones();
    void StopSpringBones();
    void ScaleHeldWeapon();
    /// Once the character stands and its loop is loaded, whichever comes last.
    void PlayLoop();
    void ReleaseModels();
    void ShowModelImage(bool shown);
    void PlayQuote();
    void PlayCut();
    void PlayShowItemAnimation();
    /// The weapon's, accessory's or character's own clip, by its kind and rarity.
    void PlayItemMotion();
    void PlayNameFrameAnimation();
    void PlayUIAnimation(const std::string& name, const Action<>& onEnd);
    void PlayOn(const Handle<SimpleAnimationController>& player, const std::string& name, const Action<>& onEnd);
    bool IsHighRarity() const;
    GeneralItemType Kind() const;

    Handle<SimpleAnimationController> m_UIAnimation;
    Handle<SimpleAnimationController> m_CharacterAnimation;
    Handle<SimpleAnimationController> m_AccessoryAnimation;
    Handle<SimpleAnimationController> m_WeaponAnimation;
    Handle<UIAnimationEffectController> m_UIAnimationEffectController;
    Ptr<UIGachaCharacterEmissionWeaponScaleData> m_WeaponScaleData;
    Handle<Text> m_VelkNameText;
    std::vector<SetActibveObjects> m_SetActiveObjects;
    Handle<SceneObject> m_BeltParent;
    GachaUIAnimationInfo m_TopBeltInfo;
    GachaUIAnimationInfo m_BottomBeltInfo;
    Handle<UIGachaEmissionNameFrame> m_OneLineNameFrame;
    Handle<UIGachaEmissionNameFrame> m_TwoLineNameFrame;
    /// The drawn character's picture and the weapon's, which stand for their models.
    Handle<RawImage> m_ModelImage;
    Handle<RawImage> m_AccessoryImage;
    Handle<Text> m_OneLineQuoteText;
    Handle<Text> m_TwoLineQuoteText;
    Handle<SceneObject> m_MedalRoot;
    std::vector<Handle<SceneObject>> m_MedalImages;
    std::vector<Handle<Text>> m_MedalTexts;

    GachaResultItemModelSet m_Set;
    std::string m_PlayingUIAnimation;
    bool m_IsStartedNameFrameAnimation = false;
    bool m_IsShown = false;
    bool m_IsCharacterReady = false;
    bool m_IsVelkEnded = false;
    bool m_IsCameraCutLoaded = false;
    bool m_AreEffectsLoaded = false;
    bool m_IsInCameraCuts = false;
    /// The renderer's own camera, given back after the cut-in.
    Vector3 m_FramedCameraPosition;
    Quaternion m_FramedCameraRotation;
    Ptr<GachaCameraCutTypeConfig> m_CameraCutConfig;
    std::vector<Handle<RectTransform>> m_TopBelts;
    std::vector<Handle<RectTransform>> m_BottomBelts;
    std::vector<RoutineHandle> m_BeltRoutines;
    Handle<UIGachaEmissionNameFrame> m_NameFrameInUse;
    ResourceHolderLoader<Texture> m_ModelLoader;
    ResourceHolderLoader<Texture> m_AccessoryLoader;
    /// Draws the drawn character or weapon into the model image.
    Handle<UIModelRenderer> m_ModelRenderer;
    Ptr<UIModelRenderer::CharacterLoading> m_CharacterLoading;
    Ptr<UIModelRenderer::SceneObjectLoading> m_WeaponLoading;
    Handle<Character> m_ShownCharacter;
    Handle<SceneObject> m_ShownWeapon;
    Ptr<BlendAnimationSet> m_LoopMotion;
    Ptr<AnimationClip> m_LoopClip;
    Ptr<CharacterAnimationClipPlayer> m_LoopPlayer;
    /// Counts the items shown, so that a load of an earlier one is dropped.
    int32_t m_ItemSerial = 0;
};

/// Passes a clip's call for the name frame to the emission window it is placed in.
class UIGachaEmissionItemRoot : public UIWindowBase {
public:
    void InvokeShowItemNameAnimation();

private:
    VELK_REFLECT(UIGachaEmissionItemRoot);

    Handle<UIGachaEmission> m_Emission;
};

} // namespace Velk
