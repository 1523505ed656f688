/*
 * Stages the reveal of one drawn gacha item at a time, from loading its model or icon to the
 * animation of its name. Setup clears the previous item, loads the new one by kind and then leads
 * every kind to PlayShowItemAnimation; a high-rarity character passes through a quote and a camera
 * cut first. Progress is reported to the scene manager as events, which tell it when loading,
 * performance and appearance have ended. Since loads finish in any order, m_ItemSerial marks
 * callbacks of an earlier item as stale, and m_IsShown lets the appearance start once per item.
 * Clips are chained through their end callbacks, so each step starts the next.
 */
#include "outgame/gacha/UIGachaEmission.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/motions/CharacterAnimationClipPlayer.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/registry/Database.h"
#include "data/shops/GachaResultModel.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SpringBone.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Regex.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/window/Screen.h"
#include "outgame/gacha/GachaEmissionAssets.h"
#include "outgame/gacha/GachaScenes.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/lists/icons/IconWidgets.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/animation/CharacterFaceType.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/ui/UIAnimationEffectController.h"
#include "presentation/uimodel/UIModelRenderer.h"

namespace Velk {
namespace {

// Matched as a whole string, so the several bytes it takes in UTF-8 are never split when a name is
// cut in front of it.
constexpr const char* NAME_SEPARATOR = "・";
/// The medals of an owned character, by rarity: the first for four stars, then three, then two.
constexpr Rarity MEDAL_RARITIES[] = {Rarity::Star4, Rarity::Star3, Rarity::Star2};
/// The picture of a drawn character: the front of its gacha images.
constexpr int32_t CHARACTER_IMAGE_FRONT = 1;
/// The weapon a character holds, by its model: "wep_" and the model id in seven digits.
constexpr const char* HELD_WEAPON_NAME = "wep_{0:D7}";
/// Belt copies beyond those that fill the canvas, so that one always comes in as another leaves.
constexpr int BELT_SPARE_ELEMENTS = 2;

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// The canvas size the layout was designed for, read from the scaler above the scene's UI root.
// Without a UI manager, a root or a scaler it falls back to 1280 by 720, so the callers that
// divide by it or compare with it have a usable size.
Vector2 ReferenceResolution() {
    if (!UIManager::IsValid() || !UIManager::I()->SceneUIRoot())
        return {1280, 720};
    const Handle<CanvasScaler> scaler = UIManager::I()->SceneUIRoot()->GetComponentInParent<CanvasScaler>();
    return scaler ? scaler->ReferenceResolution() : Vector2(1280, 720);
}

void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// For a component the whole scene object is switched, not just the component, so its children go
// with it. Unset handles are ignored, which lets callers hide optional parts of a layout without
// checking them.
template <class T>
void SetShown(const Handle<T>& component, bool shown) {
    if (component)
        component->GetSceneObject()->SetActive(shown);
}

} // namespace

VELK_REGISTER(GachaPresentationViewModel) {}
VELK_REGISTER(UIGachaEmissionNameFrame) {
    VELK_FIELDS(m_ItemNameText, m_Stars, m_NewBadge, m_StarEffects, m_RaritySpriteSet);
}
// Key is compared with the name of a UI clip in PlayUIAnimation; the three lists say which objects
// that clip switches on or off as it starts.
VELK_REGISTER(UIGachaEmission::SetActibveObjects) {
    VELK_FIELDS(Key, HighRareObjects, LowRareObjects, TurnOffObjects);
}
VELK_REGISTER(UIGachaEmission::GachaUIAnimationInfo) {
    VELK_FIELDS(rectTransform, speed);
}
VELK_REGISTER(UIGachaEmission) {
    VELK_FIELDS(m_UIAnimation, m_CharacterAnimation, m_AccessoryAnimation, m_WeaponAnimation,
                m_UIAnimationEffectController, m_WeaponScaleData, m_VelkNameText, m_SetActiveObjects, m_BeltParent,
                m_TopBeltInfo, m_BottomBeltInfo, m_OneLineNameFrame, m_TwoLineNameFrame, m_ModelImage, m_AccessoryImage,
                m_OneLineQuoteText, m_TwoLineQuoteText, m_MedalRoot, m_MedalImages, m_MedalTexts, m_ModelRenderer);
    VELK_METHODS(InvokePlayShowItenNameFrameAnimation, PlayStarEffect, SetCamera);
}
VELK_REGISTER(UIGachaEmissionItemRoot) {
    VELK_FIELDS(m_Emission);
    VELK_METHODS(InvokeShowItemNameAnimation);
}

void UIGachaEmissionNameFrame::SetItemName(const std::string& name) {
    if (m_ItemNameText)
        m_ItemNameText->SetText(name);
}

// Stars are lit from the front: a rarity whose value is 3 shows indexes 0, 1 and 2 and hides the
// rest. The sprite is put on hidden stars as well, and without a sprite for the rarity the stars
// keep the one they have.
void UIGachaEmissionNameFrame::SetRarity(Rarity rarity) {
    const Ptr<Sprite> sprite = m_RaritySpriteSet ? m_RaritySpriteSet->Get(rarity) : nullptr;
    for (std::size_t index = 0; index < m_Stars.size(); ++index) {
        SetShown(m_Stars[index], static_cast<int32_t>(index) < static_cast<int32_t>(rarity));
        if (sprite && m_Stars[index])
            if (const Handle<Image> image = m_Stars[index]->GetComponent<Image>())
                image->SetSprite(sprite);
    }
}

Ptr<Sprite> UIGachaEmissionNameFrame::StarSprite(std::size_t index) const {
    if (index >= m_Stars.size() || !m_Stars[index])
        return nullptr;
    const Handle<Image> image = m_Stars[index]->GetComponent<Image>();
    return image ? image->GetSprite() : nullptr;
}

void UIGachaEmissionNameFrame::SetNewBadge(bool isNew) {
    SetShown(m_NewBadge, isNew);
}

// Any index outside the list, negative ones included, is ignored, as is an effect left unset in
// the layout.
void UIGachaEmissionNameFrame::PlayStarEffect(int32_t index) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_StarEffects.size() && m_StarEffects[index])
        m_StarEffects[index]->Play("flash");
}

std::string UIGachaEmissionNameFrame::ItemName() const {
    return m_ItemNameText ? std::string(m_ItemNameText->GetText()) : std::string();
}

// Counts each star's own active flag, so the result holds even while the frame around the stars is
// hidden.
int32_t UIGachaEmissionNameFrame::ShownStars() const {
    return static_cast<int32_t>(
        std::ranges::count_if(m_Stars, [](const Handle<SceneObject>& star) { return star && star->IsActiveSelf(); }));
}

bool UIGachaEmissionNameFrame::IsNewBadgeShown() const {
    return m_NewBadge && m_NewBadge->IsActiveSelf();
}

// Looks up the records behind a drawn item and decides whether it can be shown at all. Only the
// pointers of the given type are filled, and Kind later reads the type back from them. A type
// outside the three cases finds no record.
UIGachaEmission::GachaResultItemModelSet::GachaResultItemModelSet(Ptr<GachaResultItemModel> item, GeneralItemType type,
                                                                  int64_t id)
    : ResultItemModel(std::move(item)) {
    Database& database = Database::I();
    switch (type) {
    case GeneralItemType::Weapon:
        // Weapons and playable characters are keyed by 32-bit ids, so the id is narrowed here,
        // while accessories are looked up with the full 64 bits.
        WeaponModel = database.Weapons().FindByKey(static_cast<int32_t>(id));
        IsValid = WeaponModel != nullptr;
        break;
    case GeneralItemType::Accessory:
        AccessoryModel = database.Accessories().FindByKey(id);
        IsValid = AccessoryModel != nullptr;
        break;
    case GeneralItemType::PlayableCharacter:
        // The drawn character's playable record, and the character record that it names.
        PlayableCharacterModel = database.PlayableCharacters().FindByKey(static_cast<int32_t>(id));
        CharacterModel = PlayableCharacterModel ? PlayableCharacterModel->Character() : nullptr;
        CharacterProfileModel = CharacterModel ? CharacterModel->CharacterProfile() : nullptr;
        IsValid = PlayableCharacterModel && CharacterModel && CharacterProfileModel;
        break;
    default:
        break;
    }
    // The result item itself is needed too, since Setup reads its rarity and ownership without a
    // further check.
    IsValid = IsValid && ResultItemModel;
}

// Upper-cases the name before the pattern removes characters, so the pattern is applied to the
// capital letters. The character goes in as unsigned because std::toupper is undefined for
// negative values other than EOF, which bytes of UTF-8 text can be in a signed char.
std::string UIGachaEmission::VelkNameOf(const std::string& mkName) {
    std::string upper = mkName;
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return Regex(REGEX_INVALID_VELKNAME).Replace(upper, "");
}

// Keeps the character's name up to the separator and puts the profile's name on the second line:
// "A・B" with "C" gives "A", a line break, then "C". Without a separator find returns npos and
// substr keeps the whole name.
std::string UIGachaEmission::TwoLineNameOf(const std::string& characterName, const std::string& profileName) {
    return characterName.substr(0, characterName.find(NAME_SEPARATOR)) + "\n" + profileName;
}

// Width of the canvas in reference units when its height is matched to the screen. With a
// reference of 1280 by 720, a 2400 by 1080 screen has scale 1.5; 1280 * 1.5 = 1920 is narrower
// than 2400, so the result is 2400 / 1.5 = 1600. On a 1440 by 1080 screen the reference width of
// 1280 is returned.
float UIGachaEmission::CalcCanvasWidth(Vector2 reference, Vector2 screen) {
    const float scale = screen.y / reference.y;
    return reference.x * scale < screen.x ? screen.x / scale : reference.x;
}

// Pulls the camera position in on screens taller than the reference shape. For 1280 by 720 on a
// 1440 by 1080 screen the fitted height is 720 * 1.125 = 810, so the ratio is 0.75 and an x of 2
// becomes 1.5. The y follows only when scaleHeight is set, and z is left alone. On a screen as
// wide as the reference shape or wider the position comes back unchanged.
Vector3 UIGachaEmission::CalcFixedCameraPosition(Vector3 position, bool scaleHeight, Vector2 reference,
                                                 Vector2 screen) {
    const float height = reference.y * (screen.x / reference.x);
    if (height >= screen.y)
        return position;
    const float ratio = height / screen.y;
    return {position.x * ratio, scaleHeight ? position.y * ratio : position.y, position.z};
}

void UIGachaEmission::Raise(int32_t event) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(static_cast<GachaEmissionScene::Event>(event));
}

bool UIGachaEmission::IsHighRarity() const {
    return m_Set.ResultItemModel && IsHighRarity(m_Set.ResultItemModel->Rarity);
}

// The type is inferred from which record is filled, and anything that is neither weapon nor
// accessory counts as a character. The answer is therefore meaningful only for a valid set.
GeneralItemType UIGachaEmission::Kind() const {
    if (m_Set.WeaponModel)
        return GeneralItemType::Weapon;
    if (m_Set.AccessoryModel)
        return GeneralItemType::Accessory;
    return GeneralItemType::PlayableCharacter;
}

// Starts the reveal of one item. The serial goes up before anything else can return, so that
// callbacks still pending for the previous item no longer match, even if this set turns out to be
// invalid. Such a set only asks the scene to move on; everything after that check may use the
// records of its kind without testing them.
void UIGachaEmission::Setup(const GachaResultItemModelSet& set) {
    m_Set = set;
    ++m_ItemSerial;
    if (!set.IsValid) {
        Raise(static_cast<int32_t>(GachaEmissionScene::Event::GoNextItemOnError));
        return;
    }
    // Must run before the name frame and belts are prepared, as it hides both frames, stops the
    // belts and resets the flags of the last item.
    Cleanup();
    const Rarity rarity = set.ResultItemModel->Rarity;
    if (Kind() == GeneralItemType::PlayableCharacter) {
        m_NameFrameInUse = m_TwoLineNameFrame;
        if (m_NameFrameInUse)
            m_NameFrameInUse->SetItemName(
                TwoLineNameOf(std::string(set.CharacterModel->Name), std::string(set.CharacterProfileModel->Name)));
    } else {
        m_NameFrameInUse = m_OneLineNameFrame;
        if (m_NameFrameInUse)
            m_NameFrameInUse->SetItemName(
                std::string(set.WeaponModel ? set.WeaponModel->Name : set.AccessoryModel->Name));
    }
    if (m_NameFrameInUse) {
        m_NameFrameInUse->SetRarity(rarity);
        m_NameFrameInUse->SetNewBadge(!set.ResultItemModel->IsAlreadyOwned);
    }
    BuildBelts();
    const auto showByKind = [this] {
        switch (Kind()) {
        case GeneralItemType::Weapon:
            return ShowWeapon();
        case GeneralItemType::Accessory:
            return ShowAccessory();
        default:
            return ShowCharacter();
        }
    };
    // Without an effect controller or an effect manager there is nothing to wait for, and the item
    // is shown directly.
    if (!m_UIAnimationEffectController || !EffectManager::IsValid()) {
        m_AreEffectsLoaded = true;
        return showByKind();
    }
    const int32_t item = m_ItemSerial;
    m_UIAnimationEffectController->LoadEffects({this, [this, item, showByKind] {
                                                    // The effects belong to the screen and not to the
                                                    // item, so they count as loaded even when the item
                                                    // has changed meanwhile; only the showing depends on
                                                    // the serial.
                                                    m_AreEffectsLoaded = true;
                                                    if (item == m_ItemSerial)
                                                        showByKind();
                                                }});
}

// Returns the screen to its state between two items: models released, every optional part hidden,
// quotes emptied. Resetting m_IsShown is what allows PlayShowItemAnimation to run again for the
// next item.
void UIGachaEmission::Cleanup() {
    ReleaseModels();
    ShowModelImage(false);
    SetShown(m_AccessoryImage, false);
    SetShown(m_MedalRoot, false);
    SetShown(m_BeltParent, false);
    SetShown(m_OneLineNameFrame, false);
    SetShown(m_TwoLineNameFrame, false);
    for (const Handle<Text>& quote : {m_OneLineQuoteText, m_TwoLineQuoteText})
        if (quote) {
            quote->SetText("");
            SetShown(quote, false);
        }
    m_IsStartedNameFrameAnimation = false;
    m_IsShown = false;
    // PlayShowItemAnimation starts a new pair of routines for each item over the same belt
    // elements. If the old ones kept running, each element would be moved several times a frame
    // and the belts would speed up with every item.
    for (RoutineHandle& belt : m_BeltRoutines)
        belt.Stop();
    m_BeltRoutines.clear();
}

// Fills each belt with enough copies of its original to span the canvas. This happens once, as the
// elements are kept and reused for later items. With a canvas of 1600 and an element width of 400
// the count is 4 + 2 = 6: the original and five copies at x = 400 to 2000.
void UIGachaEmission::BuildBelts() {
    if (!m_TopBelts.empty() || !m_BottomBelts.empty())
        return;
    const float canvasWidth = CalcCanvasWidth(ReferenceResolution(), ScreenSize());
    for (auto [info, elements] :
         {std::pair{&m_TopBeltInfo, &m_TopBelts}, std::pair{&m_BottomBeltInfo, &m_BottomBelts}}) {
        const Handle<RectTransform> original = info->rectTransform;
        if (!original)
            continue;
        // At least 1, so that an element without a width cannot cause a division by zero or an
        // endless number of copies.
        const float width = std::max(original->SizeDelta().x, 1.0f);
        const int count = static_cast<int>(canvasWidth / width) + BELT_SPARE_ELEMENTS;
        elements->push_back(original);
        for (int index = 1; index < count; ++index) {
            const Handle<SceneObject> copy = Instantiate(original->GetSceneObject(), original->Parent());
            const Handle<RectTransform> element = copy->GetComponent<RectTransform>();
            element->SetAnchoredPosition({width * static_cast<float>(index), 0});
            elements->push_back(element);
        }
    }
}

// Scrolls one belt endlessly, one step per frame, until its routine is stopped. The list is taken
// by value because the coroutine outlives the call that started it and needs its own copy of the
// handles. An empty belt does nothing each frame but wait for the next.
Routine UIGachaEmission::MoveBelt(std::vector<Handle<RectTransform>> elements, float speed) {
    const float referenceWidth = ReferenceResolution().x;
    const std::size_t count = elements.size();
    while (true) {
        for (std::size_t index = 0; index < count; ++index) {
            const Handle<RectTransform>& element = elements[index];
            const float width = element->SizeDelta().x;
            const Vector2 at = element->AnchoredPosition();
            // Moving left, an element that has fully left the screen is put behind its predecessor
            // in the ring. With six elements 400 wide, the first at -401 and the last at 1599, the
            // first jumps to 1999 and then takes this frame's step. Moving right mirrors this:
            // past the reference width, an element goes in front of its successor.
            if (speed < 0 && at.x < -width)
                element->SetAnchoredPosition({elements[(index + count - 1) % count]->AnchoredPosition().x + width, 0});
            else if (speed > 0 && at.x > referenceWidth)
                element->SetAnchoredPosition({elements[(index + 1) % count]->AnchoredPosition().x - width, 0});
            element->SetAnchoredPosition(element->AnchoredPosition() + Vector2(speed * Clock::DeltaTime(), 0));
        }
        co_await NextFrame();
    }
}

void UIGachaEmission::ShowModelImage(bool shown) {
    // The renderer stays active, so that a model loads while its image is hidden.
    if (m_ModelRenderer)
        m_ModelRenderer->SetImageEnabled(shown);
    else
        SetShown(m_ModelImage, shown);
}

// Lets go of everything loaded for the current item. The loop player is disposed first, while the
// character it plays on has not yet been cleared, and loads still under way are cancelled before
// their handles are dropped. The weapon is destroyed here, whereas for the character only the
// handle is reset before the renderer is cleared.
void UIGachaEmission::ReleaseModels() {
    if (m_LoopPlayer)
        m_LoopPlayer->Dispose();
    m_LoopPlayer = nullptr;
    m_LoopMotion = nullptr;
    m_LoopClip = nullptr;
    if (m_CharacterLoading)
        m_CharacterLoading->Cancel();
    m_CharacterLoading = nullptr;
    if (m_WeaponLoading)
        m_WeaponLoading->Cancel();
    m_WeaponLoading = nullptr;
    if (m_ShownWeapon)
        Destroy(m_ShownWeapon);
    m_ShownWeapon = nullptr;
    m_ShownCharacter = nullptr;
    if (m_ModelRenderer)
        m_ModelRenderer->Clear();
    EndCameraCuts();
    m_CameraCutConfig = nullptr;
    // Makes the next high-rarity character wait for its own camera configuration in
    // AfterVelkAndCharacter.
    m_IsCameraCutLoaded = false;
    // Only one drawn item's models are held at a time.
    Resources::UnloadUnused();
}

// Picks the weapon a character holds in the reveal, among those of its weapon type. The first one
// marked as a gacha sample wins at once; otherwise the first default weapon is used, and null is
// returned if there is neither. The scan has to go on after finding a fallback, since a sample may
// come later.
Ptr<WeaponModel> UIGachaEmission::SampleWeaponOf(const PlayableCharacterModel& character) {
    const WeaponType type = MountTypeExtension::ToWeaponType(character.MountType);
    Ptr<WeaponModel> fallback;
    for (const Ptr<WeaponModel>& weapon : Database::I().Weapons()) {
        if (!weapon || weapon->WeaponType != type)
            continue;
        if (weapon->Use == WeaponUse::GachaResultSample)
            return weapon;
        if (!fallback && weapon->Use == WeaponUse::Default)
            fallback = weapon;
    }
    return fallback;
}

void UIGachaEmission::ShowWeapon() {
    if (m_VelkNameText)
        m_VelkNameText->SetText("");
    if (!m_ModelRenderer || !ResourceManager::IsValid())
        return ShowLoadedWeapon();
    // A weapon has no performance: it shows once loaded, or once its load has failed.
    m_WeaponLoading =
        m_ModelRenderer->LoadWeaponModel(m_Set.WeaponModel, {this, [this](const Handle<SceneObject>& root) {
                                                                 // The finished load is forgotten so that a later
                                                                 // ReleaseModels does not cancel it.
                                                                 m_WeaponLoading = nullptr;
                                                                 m_ShownWeapon = root;
                                                                 ShowLoadedWeapon();
                                                             }});
}

// Reports the end of loading and the end of the performance back to back, since the scene is told
// of both steps for every kind of item, then goes to the shared appearance.
void UIGachaEmission::ShowLoadedWeapon() {
    Raise(static_cast<int32_t>(GachaEmissionScene::Event::OnEndLoadItem));
    Raise(static_cast<int32_t>(GachaEmissionScene::Event::OnEndItemPerformance));
    PlayShowItemAnimation();
}

void UIGachaEmission::ShowAccessory() {
    if (m_VelkNameText)
        m_VelkNameText->SetText("");
    if (!m_AccessoryImage || !ResourceManager::IsValid())
        return ShowLoadedAccessory();
    // An accessory has no performance: it shows once its large icon has loaded, or once the load has failed.
    const int32_t item = m_ItemSerial;
    // Completion is observed rather than success, so a missing icon cannot hold up the reveal. The
    // serial keeps an icon requested for an earlier item from starting the appearance of the
    // current one.
    m_AccessoryLoader
        .Load(AssetPath::AccessoryIcon_L::NameData(static_cast<uint64_t>(m_Set.AccessoryModel->AccessoryId)))
        ->ObserveComplete(this, [this, item] {
            if (item == m_ItemSerial)
                ShowLoadedAccessory();
        });
}

void UIGachaEmission::ShowLoadedAccessory() {
    Raise(static_cast<int32_t>(GachaEmissionScene::Event::OnEndLoadItem));
    Raise(static_cast<int32_t>(GachaEmissionScene::Event::OnEndItemPerformance));
    if (m_AccessoryImage)
        if (const Ptr<Texture> texture = m_AccessoryLoader.GetLoadAsset())
            m_AccessoryImage->SetTexture(texture);
    PlayShowItemAnimation();
}

// Starts several things side by side: the loop motion, the camera cuts, the model and the opening
// UI clip. The clip, the model and the cuts each end by setting a flag, and AfterVelkAndCharacter
// goes on when the last of them is in. The loop motion is not waited for.
void UIGachaEmission::ShowCharacter() {
    if (m_VelkNameText) {
        m_VelkNameText->SetText(VelkNameOf(std::string(m_Set.CharacterModel->MkName)));
        SetShown(m_VelkNameText, true);
    }
    // Both flags are cleared before anything is started, because a step may finish within the call
    // that starts it, as the picture path and a layout without a UI player do.
    m_IsCharacterReady = false;
    m_IsVelkEnded = false;
    LoadLoopClip();
    LoadCameraCut();
    // This load is kept in m_CharacterLoading and cancelled by ReleaseModels instead of being
    // compared with m_ItemSerial. A failed build arrives as a null character and still calls
    // OnCharacterReady, so the reveal does not stall.
    if (m_ModelRenderer && ResourceManager::IsValid()) {
        // The character stands in its model; one that cannot be built shows its picture instead.
        m_CharacterLoading = m_ModelRenderer->LoadAndControllCharacterModel(
            m_Set.CharacterModel, SampleWeaponOf(*m_Set.PlayableCharacterModel), false,
            {this, [this](const Handle<Character>& character) {
                 m_CharacterLoading = nullptr;
                 m_ShownCharacter = character;
                 if (!character) {
                     ShowCharacterPicture();
                     OnCharacterReady();
                     return;
                 }
                 if (const Ptr<CharacterRenderer>& renderer = character->GetCharacterRenderer())
                     renderer->SetFaceType(
                         static_cast<CharacterFaceType>(m_Set.PlayableCharacterModel->GachaResultFaceType));
                 // The model is loaded while its image may still be hidden; this mode keeps the
                 // animator running whether or not the character is visible.
                 if (const Handle<Animator> animator = character->MainAnimator())
                     animator->SetCullingMode(AnimatorCullingMode::AlwaysAnimate);
                 PlayLoop();
                 SettleSpringBones();
                 ScaleHeldWeapon();
                 OnCharacterReady();
             }});
    } else {
        ShowCharacterPicture();
        OnCharacterReady();
    }
    PlayUIAnimation(ANIM_VELK, {this, [this] {
                                    m_IsVelkEnded = true;
                                    AfterVelkAndCharacter();
                                }});
}

// Reached by a built model and by the picture that replaces one. The end of loading is raised
// before the next step is tried, because that step may raise the end of the performance at once.
void UIGachaEmission::OnCharacterReady() {
    m_IsCharacterReady = true;
    Raise(static_cast<int32_t>(GachaEmissionScene::Event::OnEndLoadItem));
    AfterVelkAndCharacter();
}

// The meeting point of the opening clip, the character and the camera cuts. Each calls it on
// arrival and all but the last return at the check. m_IsShown also stops it when
// SkipToItemAppearance has already brought the item in. High rarity goes on through the quote and
// the cut, while other characters appear directly.
void UIGachaEmission::AfterVelkAndCharacter() {
    if (!m_IsVelkEnded || !m_IsCharacterReady || !m_IsCameraCutLoaded || m_IsShown)
        return;
    SetShown(m_VelkNameText, false);
    if (IsHighRarity()) {
        PlayQuote();
        return;
    }
    Raise(static_cast<int32_t>(GachaEmissionScene::Event::OnEndItemPerformance));
    PlayShowItemAnimation();
}

void UIGachaEmission::LoadLoopClip() {
    if (!ResourceManager::IsValid())
        return;
    const std::string name =
        GachaEmissionFilePath::GetCharacterLoopMotionName(*m_Set.PlayableCharacterModel, *m_Set.CharacterProfileModel);
    const int32_t item = m_ItemSerial;
    // The motion's loop, which the shop's characters play too; without it the character only stands.
    ResourceManager::I()->Load<BlendAnimationSet>(
        AssetPath::GachaAnimation::NameData(name),
        {this,
         [this, item](const Ptr<BlendAnimationSet>& motion) {
             if (item != m_ItemSerial || !motion)
                 return;
             m_LoopMotion = motion;
             // A motion without a loop part plays its start part instead.
             m_LoopClip = motion->Loop ? motion->Loop : motion->Start;
             // Clip and character may arrive in either order. Both callbacks try PlayLoop, and the
             // second one succeeds.
             PlayLoop();
         }},
        /*isCache=*/false, [name](const Ptr<ResourceManager::Holder>&, const Error&) {
            VELK_LOG_WARNING(VelkLog::UI(), "The emission has no loop \"{0}\" for its character", name);
        });
}

void UIGachaEmission::LoadCameraCut() {
    // Only a high-rarity character has a cut-in; a missing configuration leaves the camera where it is.
    if (!IsHighRarity() || !ResourceManager::IsValid()) {
        m_IsCameraCutLoaded = true;
        return;
    }
    const std::string name =
        GachaEmissionFilePath::GetCutPerformanceConfigName(*m_Set.PlayableCharacterModel, *m_Set.CharacterProfileModel);
    const int32_t item = m_ItemSerial;
    ResourceManager::I()
        ->Load<GachaCameraCutTypeConfig>(AssetPath::CameraCut::NameData(name), /*isCache=*/false,
                                         [name](const Ptr<ResourceManager::Holder>&, const Error&) {
                                             VELK_LOG_WARNING(VelkLog::UI(), "The emission has no camera cuts \"{0}\"",
                                                              name);
                                         })
        ->Observe(Action<Ptr<GachaCameraCutTypeConfig>, Error>{
            this, [this, item](const Ptr<GachaCameraCutTypeConfig>& config, const Error&) {
                if (item != m_ItemSerial)
                    return;
                m_CameraCutConfig = config;
                m_IsCameraCutLoaded = true;
                AfterVelkAndCharacter();
            }});
}

// Remembers the renderer's framing and switches the camera to perspective. The m_IsInCameraCuts
// check matters: SetCamera calls this for each cut, and a second pass would save the pose of a cut
// as the framing to return to.
void UIGachaEmission::BeginCameraCuts() {
    const Handle<Camera> camera = m_ModelRenderer ? m_ModelRenderer->GetCamera() : nullptr;
    if (!camera || m_IsInCameraCuts)
        return;
    m_IsInCameraCuts = true;
    m_FramedCameraPosition = camera->GetTransform()->Position();
    m_FramedCameraRotation = camera->GetTransform()->Rotation();
    camera->orthographic = false;
    camera->fieldOfView = m_ModelRenderer->m_PerspectiveFov;
}

// Does nothing unless cuts have begun, so it can be called from the cut's end, from a skip and
// from ReleaseModels alike. The flag is cleared even when the camera is gone.
void UIGachaEmission::EndCameraCuts() {
    if (!m_IsInCameraCuts)
        return;
    m_IsInCameraCuts = false;
    const Handle<Camera> camera = m_ModelRenderer ? m_ModelRenderer->GetCamera() : nullptr;
    if (!camera)
        return;
    // The appearance is framed by the renderer, which fitted its camera to the model.
    camera->GetTransform()->SetPositionAndRotation(m_FramedCameraPosition, m_FramedCameraRotation);
    m_ModelRenderer->ClearParameter();
}

// Puts the camera on one cut of the configuration. Index, camera and character are all checked
// before BeginCameraCuts, so a call that cannot be served leaves the projection untouched.
void UIGachaEmission::SetCamera(int32_t index) {
    if (!m_CameraCutConfig || index < 0 || static_cast<std::size_t>(index) >= m_CameraCutConfig->Params.size())
        return;
    const Handle<Camera> camera = m_ModelRenderer ? m_ModelRenderer->GetCamera() : nullptr;
    if (!camera || !m_ShownCharacter)
        return;
    BeginCameraCuts();
    // The cuts are placed from the ground the character stands on, which the renderer keeps below the scene.
    const GachaCameraCutTypeConfig::Param& cut = m_CameraCutConfig->Params[index];
    // The position is an offset from the character, the angle is absolute. With the character at
    // (0, -100, 0) a cut at (0, 1.5, 3) puts the camera at (0, -98.5, 3).
    camera->GetTransform()->SetPositionAndRotation(m_ShownCharacter->GetTransform()->Position() + cut.Position,
                                                   Quaternion::Euler(cut.EularAngle));
}

Vector3 UIGachaEmission::WeaponScaleOf(CharacterBodyShape shape) const {
    return m_WeaponScaleData ? m_WeaponScaleData->GetScale(shape) : Vector3::One();
}

// Expects a character, which its caller has just checked; StopSpringBones checks for itself
// because it also runs when a picture stands in for the model.
void UIGachaEmission::SettleSpringBones() {
    if (const Ptr<CharacterRenderer>& renderer = m_ShownCharacter->GetCharacterRenderer())
        if (const Handle<SpringManager>& springs = renderer->MainSpringManager())
            springs->Settle();
}

void UIGachaEmission::StopSpringBones() {
    if (!m_ShownCharacter)
        return;
    if (const Ptr<CharacterRenderer>& renderer = m_ShownCharacter->GetCharacterRenderer())
        if (const Handle<SpringManager>& springs = renderer->MainSpringManager())
            springs->SetEnabled(false);
}

// Finds the held weapon by name among the character's children and scales it to the body shape of
// the profile. SampleWeaponOf gives the same weapon that was handed to the load, so the name
// matches: model id 1234 gives "wep_0001234". If no such child exists, nothing is scaled.
void UIGachaEmission::ScaleHeldWeapon() {
    const Ptr<WeaponModel> weapon = SampleWeaponOf(*m_Set.PlayableCharacterModel);
    if (!weapon)
        return;
    if (const Handle<Transform> held = TransformExtension::FindChildByName(m_ShownCharacter->GetTransform(),
                                                                           Format(HELD_WEAPON_NAME, weapon->ModelId)))
        held->SetLocalScale(WeaponScaleOf(m_Set.CharacterProfileModel->BodyShape));
}

// Safe to repeat: it starts only when clip and character are both there and no player exists yet.
// ReleaseModels resets all three for the next item.
void UIGachaEmission::PlayLoop() {
    if (m_LoopPlayer || !m_LoopClip || !m_ShownCharacter)
        return;
    m_LoopPlayer = Make<CharacterAnimationClipPlayer>(m_ShownCharacter);
    m_LoopPlayer->PlayImmediate(m_LoopClip);
}

// Does not hold up the reveal: its callers report the character as ready right after, and the
// picture fills in when its load succeeds.
void UIGachaEmission::ShowCharacterPicture() {
    if (m_ModelImage && ResourceManager::IsValid())
        m_ModelLoader.Load(AssetPath::GachaCharacter::NameData(m_Set.CharacterModel->IconId, CHARACTER_IMAGE_FRONT))
            ->ObserveSuccess(this, [this](const Ptr<Texture>& texture) { m_ModelImage->SetTexture(texture); });
}

// A line break in the quote selects the two-line text, anything else the one-line text. The chosen
// text is captured so that the same one is hidden when the clip ends, and PlayCut follows even if
// the layout lacks it.
void UIGachaEmission::PlayQuote() {
    const std::string quote(m_Set.PlayableCharacterModel->GachaResultQuote);
    const Handle<Text> text = quote.find('\n') != std::string::npos ? m_TwoLineQuoteText : m_OneLineQuoteText;
    if (text) {
        SetShown(text, true);
        text->SetText(quote);
    }
    PlayUIAnimation(ANIM_CHARACTER_TEXT, {this, [this, text] {
                                              SetShown(text, false);
                                              PlayCut();
                                          }});
}

// The model image is switched on before the clip, since the cuts are views of the model. At the
// end the camera goes back to its framing before the appearance starts, which shows the model
// through the same camera.
void UIGachaEmission::PlayCut() {
    ShowModelImage(true);
    PlayUIAnimation(ANIM_CUT_PERFORMANCE,
                    {this, [this] {
                         EndCameraCuts();
                         Raise(static_cast<int32_t>(GachaEmissionScene::Event::OnEndItemPerformance));
                         PlayShowItemAnimation();
                     }});
}

// Jumps from any point of the performance to the appearance, doing what the skipped steps would
// have done at their end: texts hidden, camera restored, end of performance raised. Once the item
// is shown it has no effect.
void UIGachaEmission::SkipToItemAppearance() {
    if (m_IsShown)
        return;
    SetShown(m_VelkNameText, false);
    for (const Handle<Text>& quote : {m_OneLineQuoteText, m_TwoLineQuoteText})
        SetShown(quote, false);
    EndCameraCuts();
    Raise(static_cast<int32_t>(GachaEmissionScene::Event::OnEndItemPerformance));
    PlayShowItemAnimation();
}

// The common last stage for all kinds. The guard makes it run once per item, which matters because
// a second run would start another pair of belt routines on the same elements.
void UIGachaEmission::PlayShowItemAnimation() {
    if (m_IsShown)
        return;
    m_IsShown = true;
    SetShown(m_NameFrameInUse, true);
    // Medals appear only for a character the user already owned. All are hidden first, as an
    // earlier item may have left one on; then the position in MEDAL_RARITIES picks image and text,
    // so Star3 shows index 1 of both. A rarity not in that table shows the root without a medal.
    if (Kind() == GeneralItemType::PlayableCharacter && m_Set.ResultItemModel->IsAlreadyOwned) {
        SetShown(m_MedalRoot, true);
        for (const Handle<SceneObject>& medal : m_MedalImages)
            SetShown(medal, false);
        for (const Handle<Text>& medal : m_MedalTexts)
            SetShown(medal, false);
        for (std::size_t index = 0; index < std::size(MEDAL_RARITIES); ++index)
            if (m_Set.ResultItemModel->Rarity == MEDAL_RARITIES[index]) {
                if (index < m_MedalImages.size())
                    SetShown(m_MedalImages[index], true);
                if (index < m_MedalTexts.size())
                    SetShown(m_MedalTexts[index], true);
            }
    }
    SetShown(m_BeltParent, true);
    m_BeltRoutines.push_back(StartRoutine(MoveBelt(m_TopBelts, m_TopBeltInfo.speed)));
    m_BeltRoutines.push_back(StartRoutine(MoveBelt(m_BottomBelts, m_BottomBeltInfo.speed)));
    if (Kind() == GeneralItemType::Accessory)
        SetShown(m_AccessoryImage, true);
    else
        ShowModelImage(true);
    // The item moves as the last fade brings it in; a plain item's name comes once that fade has ended.
    PlayUIAnimation(ANIM_FADEOUT_ON_LAST, {this, [this] {
                                               if (!IsHighRarity())
                                                   PlayNameFrameAnimation();
                                           }});
    // Started without waiting for the fade, so both run together. For high rarity the end of this
    // motion, and not the fade, brings the name frame.
    PlayItemMotion();
}

void UIGachaEmission::PlayItemMotion() {
    // Below high rarity no clip leads to the name frame, which the end of the fade starts instead.
    // A weapon goes straight into its loop, the character's high-rarity clip is ended at once, and
    // an accessory has no motion.
    if (!IsHighRarity()) {
        if (Kind() == GeneralItemType::Weapon)
            PlayOn(m_WeaponAnimation, ANIM_WEAPON_LOOP, {});
        else if (Kind() == GeneralItemType::PlayableCharacter && m_CharacterAnimation)
            m_CharacterAnimation->ImmediateEnd(ANIM_CHARACTER_HIGH_RARE);
        return;
    }
    // The name frame may already have been started during the clip through
    // InvokePlayShowItenNameFrameAnimation. Without the check it would play again from the
    // beginning and report the end of the appearance twice.
    const Action<> nameFrameAfter{this, [this] {
                                      if (!m_IsStartedNameFrameAnimation)
                                          PlayNameFrameAnimation();
                                  }};
    switch (Kind()) {
    case GeneralItemType::Weapon:
        PlayOn(m_WeaponAnimation, ANIM_WEAPON_HIGH_RARE, {this, [this, nameFrameAfter] {
                                                              PlayOn(m_WeaponAnimation, ANIM_WEAPON_LOOP, {});
                                                              nameFrameAfter();
                                                          }});
        break;
    case GeneralItemType::Accessory:
        PlayOn(m_AccessoryAnimation, ANIM_ACCESSORY_HIGH_RARE, nameFrameAfter);
        break;
    default:
        StopSpringBones();
        PlayOn(m_CharacterAnimation, ANIM_CHARACTER_HIGH_RARE, nameFrameAfter);
        break;
    }
}

// Sets the flag before playing, so that the two other ways in see the frame as started. The end of
// this clip raises OnEndItemAppearance, the last event of the item.
void UIGachaEmission::PlayNameFrameAnimation() {
    m_IsStartedNameFrameAnimation = true;
    PlayUIAnimation(Kind() == GeneralItemType::PlayableCharacter ? ANIM_ITEM_NAME_TWOLINE : ANIM_ITEM_NAME_ONELINE,
                    {this, [] { Raise(static_cast<int32_t>(GachaEmissionScene::Event::OnEndItemAppearance)); }});
}

// Lets the name come in before the high-rarity motion has ended. For other items the call is
// ignored, as their name waits for the fade.
void UIGachaEmission::InvokePlayShowItenNameFrameAnimation() {
    if (IsHighRarity() && !m_IsStartedNameFrameAnimation)
        PlayNameFrameAnimation();
}

// Only stars the item has may flash: with a rarity value of 3, index 3 is ignored. Negative
// indexes are turned away by the frame.
void UIGachaEmission::PlayStarEffect(int32_t index) {
    if (m_NameFrameInUse && m_Set.ResultItemModel && index < static_cast<int32_t>(m_Set.ResultItemModel->Rarity))
        m_NameFrameInUse->PlayStarEffect(index);
}

// Plays one clip of the main UI player after switching the objects listed for it. Clips without an
// entry change no objects. TurnOffObjects is handled last, so an object that is also in one of the
// other lists ends up hidden.
void UIGachaEmission::PlayUIAnimation(const std::string& name, const Action<>& onEnd) {
    const auto entry =
        std::ranges::find(m_SetActiveObjects, name, [](const SetActibveObjects& objects) { return objects.Key; });
    if (entry != m_SetActiveObjects.end()) {
        const bool high = IsHighRarity();
        for (const Handle<SceneObject>& object : entry->HighRareObjects)
            SetShown(object, high);
        for (const Handle<SceneObject>& object : entry->LowRareObjects)
            SetShown(object, !high);
        for (const Handle<SceneObject>& object : entry->TurnOffObjects)
            SetShown(object, false);
    }
    // A clip still running is brought to its end first, so the new one does not start over a
    // half-played state.
    if (m_UIAnimation && !m_PlayingUIAnimation.empty() && m_UIAnimation->IsPlaying(m_PlayingUIAnimation))
        m_UIAnimation->ImmediateEnd(m_PlayingUIAnimation);
    // Stored before playing because without a player onEnd runs inside PlayOn and may start the
    // next clip. Stored afterwards, this older name would overwrite the newer one.
    m_PlayingUIAnimation = name;
    PlayOn(m_UIAnimation, name, onEnd);
}

void UIGachaEmission::PlayOn(const Handle<SimpleAnimationController>& player, const std::string& name,
                             const Action<>& onEnd) {
    if (!player) {
        // A layout without that player goes on as if the clip had ended.
        if (onEnd)
            onEnd();
        return;
    }
    player->Play(name, -1, 1, onEnd);
}

// Returns the index of the first medal image that is switched on, in the order of MEDAL_RARITIES,
// or -1 if there is none.
int32_t UIGachaEmission::ShownMedal() const {
    for (std::size_t index = 0; index < m_MedalImages.size(); ++index)
        if (m_MedalImages[index] && m_MedalImages[index]->IsActiveSelf())
            return static_cast<int32_t>(index);
    return -1;
}

bool UIGachaEmission::IsMedalRootShown() const {
    return m_MedalRoot && m_MedalRoot->IsActiveSelf();
}

std::string UIGachaEmission::VelkNameText() const {
    return m_VelkNameText ? std::string(m_VelkNameText->GetText()) : std::string();
}

Ptr<Texture> UIGachaEmission::AccessoryTexture() const {
    return m_AccessoryImage ? m_AccessoryImage->GetTexture() : nullptr;
}

void UIGachaEmission::WhenDestroyed() {
    if (m_LoopPlayer)
        m_LoopPlayer->Dispose();
    m_LoopPlayer = nullptr;
    // The routines are stopped before the elements they move are destroyed.
    for (RoutineHandle& belt : m_BeltRoutines)
        belt.Stop();
    m_BeltRoutines.clear();
    // Starts at 1 because index 0 is the layout's own element; only the copies made by BuildBelts
    // are destroyed here.
    for (auto* elements : {&m_TopBelts, &m_BottomBelts})
        for (std::size_t index = 1; index < elements->size(); ++index)
            if ((*elements)[index])
                Destroy((*elements)[index]->GetSceneObject());
    UIWindowBase::WhenDestroyed();
}

// Passes the call on to the emission above it. The parent is searched only while m_Emission is
// unset and then kept, and without an emission nothing happens.
void UIGachaEmissionItemRoot::InvokeShowItemNameAnimation() {
    if (!m_Emission)
        m_Emission = GetComponentInParent<UIGachaEmission>();
    if (m_Emission)
        m_Emission->InvokePlayShowItenNameFrameAnimation();
}

} // namespace Velk
