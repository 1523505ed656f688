#pragma once

#include "app/animation/SimpleAnimationControllerViewModel.h"
#include "app/binding/VelkViewModel.h"
#include "assets/AssetPathCategory.h"
#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/monsters/MonsterEnums.h"
#include "outgame/thumbnails/SelectableItem.h"

namespace Velk {

struct CharacterModel;
struct CharacterThumbnailModel;
struct EnemyThumbnailModel;
struct QuestNewPopEnemyModel;
struct PlayableCharacterModel;
struct AccessoryModel;
struct FarmBuildingModel;
struct UserFarmBuildingModel;
struct GeneralItemModel;
struct ItemRecipeModel;
struct MaterialModel;
struct MonsterEggModel;
struct MountMonsterEggModel;
struct MountMonsterModel;
struct MountMonsterThumbnailModel;
struct OptionMonsterThumbnailModel;
struct WeaponModel;
struct QuestRewardInfo;
class QuestObtainGeneralItemInfo;
class RewardItem;
struct UserMountMonsterModel;
struct UtilityTicketModel;
struct UpgradeMaterialModel;
struct LimitBreakMaterialModel;
struct OptionMonsterModel;
struct UserAccessoryModel;
struct UserCharacterModel;
struct UserMaterialModel;
struct UserOptionMonsterModel;
struct UserWeaponModel;
class AccessoryInfo;
class FarmCharacterInfo;
class FarmMountMonsterInfo;
class FarmSelectableCharacterInfo;
class FarmSelectableMountMonsterInfo;
class FarmSelectableOptionMonsterInfo;
class FarmTrainingMonsterList;
class BreedableMonsterList;
class ProvidableItemInfo;
class SelectableAccessoryInfo;
class SelectableMountMonsterInfo;
class SelectableOptionMonsterInfo;
class SelectableUserCharacterInfo;
class SelectableWeaponInfo;
class UpgradeTargetInfoBase;
class MountMonsterInfo;
class OptionMonsterInfo;
class SelectableItemBase;
class UserCharacterInfo;
class WeaponInfo;

VELK_ENUM(ThumbnailStarType, RarityZero = 0, RarityOne = 1, RarityTwo = 2, RarityThree = 3, RarityFour = 4,
          GenerationZero = 5, GenerationOne = 6, GenerationTwo = 7, GenerationThree = 8, GenerationFour = 9,
          GenerationFive = 10, GenerationSix = 11, GenerationSeven = 12);
VELK_ENUM(ThumbnailFrameType, Empty = 0, CharaWhite = 1, CharaBrawn = 2, CharaBronze = 3, CharaSilver = 4,
          CharaGold = 5, ItemWhite = 6, ItemBrawn = 7, ItemBronze = 8, ItemSilver = 9, ItemGold = 10, Orb = 11,
          FarmUnlock = 12, Undefined = 13, Monster_GenZero = 14, Monster_GenOne = 15, Monster_GenTwo = 16,
          Monster_GenThree = 17, Monster_GenFour = 18, Monster_GenFive = 19, Monster_GenSix = 20, Monster_GenSeven = 21,
          Element_None = 22, Element_Fire = 23, Element_Wind = 24, Element_Thunder = 25, Element_Water = 26,
          Element_Light = 27, Element_Dark = 28);
VELK_ENUM(ThumbnailBadgeType, None = 0, AssignedParty = 1, Max = 2, AssignedTraining = 3,
          AssignedPartyAndAssignedFarm = 4, Using = 5);
VELK_ENUM(ThumbnailLimitBreakType, None = 0, One = 1, Two = 2, Three = 3, Four = 4, Five = 5);

namespace RarityExtension {
/// `Star0` to `Star4` give the star type of their number; the higher rarities give `RarityOne`.
ThumbnailStarType ToThumbnailStarType(Rarity rarity);
ThumbnailFrameType ToThumbnailFrameType(Rarity rarity, bool isItem);
} // namespace RarityExtension

namespace ThumbnailStarTypeExtensions {
/// A generation type gives its generation; any other value gives itself.
int32_t GetStarCount(ThumbnailStarType type);
ThumbnailStarType FromGeneration(int32_t generation);
} // namespace ThumbnailStarTypeExtensions

ThumbnailFrameType ElementToFrameType(ElementalType element);
/// None when the item has no limit break at all, else the smaller step.
ThumbnailLimitBreakType ConvertToLimitBreakStepType(int32_t currentStep, int32_t maxStep);

class ItemDetailParameter;
class TextToggleColor;

/// The text under a thumbnail, with its colour toggle and icon flag.

class ColorControlTextViewModel final : public VelkViewModel {
public:
    void Setup(std::string text, bool iconActive = false, bool colorToggle = true);
    /// Follows the shared text and its colour switch until this view model is disposed; leaves the icon as it is.
    void Setup(const Ptr<TextToggleColor>& textToggleColor);
    void OnChangeText(std::string text) { m_Text.Set(std::move(text)); }
    void OnChangeToggle(bool toggle) { m_ColorToggle.Set(toggle); }
    std::string Text() const { return m_Text.Get(); }
    bool IconActive() const { return m_IconActive.Get(); }
    bool ColorToggle() const { return m_ColorToggle.Get(); }

private:
    Property<std::string> m_Text{this, "Text"};
    Property<bool> m_IconActive{this, "IconActive"};
    Property<bool> m_ColorToggle{this, "ColorToggle"};
};

/// The name that a thumbnail's long-press popup shows.
class MinipopDetail final : public Object {
public:
    explicit MinipopDetail(std::string name) : Name(std::move(name)) {}
    const std::string Name;
};

/// The view model behind every square icon of an item, unit or enemy: a set-up per kind of record writes the
/// picture, frame and stars, and the lists add their selection, overlays and the text under it. A set-up writes only
/// its own properties; the others keep what earlier set-ups wrote.
class ThumbnailViewModel : public VelkViewModel, public IHasSortFilterTargetModel {
public:
    static constexpr const char* ADDITIONAL_INFO_EMPTY = "-";
    static constexpr const char* ADDITIONAL_INFO_NOTHING = "0";
    VELK_MEMBER_ENUM(AdditionalInfoType, Level = 0);
    static constexpr int32_t ORB_SYMBOL = 5;
    static constexpr int32_t EXP_SYMBOL = 3;
    static constexpr int32_t MONEY_SYMBOL = 4;
    static constexpr int32_t PRESENT_SYMBOL = 99;
    static constexpr int32_t SHOW_DETAIL_SE = 1000023;

    ThumbnailViewModel();

    static std::string CreateAdditionalInfoText(AdditionalInfoType type, int32_t value);

    void SetupThumbnail(const AssetPath::AssetPathData& icon, Rarity rarity, ThumbnailFrameType frame,
                        std::optional<ElementalType> element, std::optional<WeaponType> role,
                        ThumbnailLimitBreakType limitBreak);
    void SetupSimple(const AssetPath::AssetPathData& path, ThumbnailFrameType frame);
    void SetupUnset();
    void SetupUndefined();
    void SetupUndefined(const std::string& additionalValue);

    /// A general item's thumbnail by its kind, with its count under it; with `isPossessionLabel` the count owned.
    void Setup(const Ptr<GeneralItemModel>& item, bool isPossessionLabel = false);
    void SetupItemThumbnail(const GeneralItemModel& item);
    void SetupItemThumbnail(const MaterialModel& material);
    void SetupItemThumbnail(const UpgradeMaterialModel& material);
    void SetupItemThumbnail(const UtilityTicketModel& ticket);
    void SetupItemThumbnail(const LimitBreakMaterialModel& material);
    /// A character's face, without stars, frame, element or role.
    void SetupItemThumbnail(const CharacterModel& character);
    /// Its character's face, with its stars, the element frame and the role of its mount type.
    void SetupItemThumbnail(const PlayableCharacterModel& character);
    /// These two keep the record as the thumbnail's model and put the text under the picture.
    void Setup(const Ptr<CharacterModel>& character, const std::string& additionalText);
    void Setup(const Ptr<PlayableCharacterModel>& character, const std::string& additionalText);
    /// A character of another list, marked as a friend's with `isFriend`.
    void Setup(const CharacterThumbnailModel& character, bool isFriend);
    /// With generation stars and the element frame.
    void SetupItemThumbnail(const MountMonsterModel& monster);
    /// The master record's thumbnail with a text; an absent record shows the unset look.
    void Setup(const Ptr<MountMonsterModel>& monster, const std::string& additionalText);
    void SetupItemThumbnail(const WeaponModel& weapon);
    /// A mount monster's accessory has no icon of its own: the composed icon draws it.
    void SetupItemThumbnail(const AccessoryModel& accessory);
    void SetupItemThumbnail(const MonsterEggModel& egg);
    void SetupItemThumbnail(const MountMonsterEggModel& egg);
    /// Drawn by the composed icon, framed by what it makes.
    void SetupItemThumbnail(const ItemRecipeModel& recipe);
    /// Only a training building has a picture; any other changes nothing.
    void SetupItemThumbnail(const FarmBuildingModel& building);
    /// An owned building: its kind's picture, "Lv{0}" under it when asked, and the in-use badge while it stands at a
    /// position.
    void Setup(const Ptr<UserFarmBuildingModel>& building, bool hasLevelLabel, bool isAssigned);
    /// An owned mount monster, with the extra text under the picture.
    void Setup(const Ptr<UserMountMonsterModel>& userMountMonster, const std::string& additionalText);
    void SetupUserItemThumbnail(const Ptr<UserMountMonsterModel>& userMountMonster);
    /// Its badge follows the wrapper's assignments; no wrapper shows the unset look.
    void Setup(const Ptr<MountMonsterInfo>& info, const std::string& additionalText);
    /// A farm's buddy: the badge of `overrideAssignBadgeStatus` when given, else of the farm's assignment.
    void Setup(const Ptr<FarmMountMonsterInfo>& info, const std::string& additionalText,
               const Ptr<Object>& overrideAssignBadgeStatus = nullptr);
    /// An entry of a selection list: the placeholder shows the unset look; a monster shows its mark and count as they
    /// change, the badge of `badgeStatus` (an IThumbnailAssignBadgeStatus) and, when it can neither be chosen nor
    /// focused, the cover with its reason.
    void Setup(const Ptr<FarmSelectableMountMonsterInfo>& entry, const std::string& additionalText,
               const Ptr<Object>& badgeStatus);
    /// The same in the farm's training list, whose selection count, when a list is given, takes the cover off an
    /// unselected entry once the selection is below its limit; the badge of the override when given, else of the
    /// monster's farm assignment.
    void Setup(const Ptr<FarmSelectableMountMonsterInfo>& entry, const Ptr<FarmTrainingMonsterList>& list,
               const std::string& additionalText, const Ptr<Object>& overrideAssignBadgeStatus = nullptr);
    /// An entry of a breeding parent list: the placeholder's cover follows whether the list lets it be chosen.
    void Setup(const Ptr<FarmSelectableMountMonsterInfo>& entry, const Ptr<BreedableMonsterList>& list);
    /// The selection number, then the mark, of a farm entry that changed.
    void UpdateFarmMountMonsterInfo(const Ptr<FarmSelectableMountMonsterInfo>& entry);
    /// Keeps the cover of an unselected entry only while it is on and the list's selection is at its limit; it never
    /// puts the cover on.
    void UpdateSelectedCount(const Ptr<FarmTrainingMonsterList>& list);
    /// A farm's character, with the badge of its party and skill-training marks.
    void Setup(const Ptr<FarmCharacterInfo>& info, const std::string& additionalText);
    /// An entry of a farm's character or companion selection list: the placeholder shows the unset look; a unit shows
    /// its mark and number as they change, the badge of its farm status and, when it cannot be chosen, the cover with
    /// its reason.
    void Setup(const Ptr<FarmSelectableCharacterInfo>& entry, const std::string& additionalText);
    void Setup(const Ptr<FarmSelectableOptionMonsterInfo>& entry, const std::string& additionalText);
    /// The selection number, then the mark, of a farm entry that changed.
    void UpdateFarmCharacterInfo(const Ptr<FarmSelectableCharacterInfo>& entry);
    void UpdateFarmOptionMonsterInfo(const Ptr<FarmSelectableOptionMonsterInfo>& entry);

    /// Owned equipment: the master record's thumbnail, the step capped by the weapon's maximum, the marks, and the
    /// detail of the owned weapon, whose favourite button an active weapon has.
    void SetupUserItemThumbnail(const Ptr<UserWeaponModel>& userWeapon);
    void Setup(const Ptr<UserWeaponModel>& userWeapon, const std::string& additionalText);
    /// In a party, it shows the party badge; no wrapper shows the unset look.
    void Setup(const Ptr<WeaponInfo>& info, const std::string& additionalText);
    void SetupUserItemThumbnail(const Ptr<UserAccessoryModel>& userAccessory);
    /// Leaves the model as it was.
    void Setup(const Ptr<UserAccessoryModel>& userAccessory, const std::string& additionalText);
    void Setup(const Ptr<AccessoryInfo>& info, const std::string& additionalText);

    /// A dictionary entry by its state: an unmet one as the undefined frame, a met one as a silhouette, an owned one
    /// in full, a changed one marked new; the entry becomes the model.
    void Setup(const Ptr<MountMonsterThumbnailModel>& entry, const std::string& additionalText);
    /// As a mount monster's entry, but an unmet one keeps the undefined frame and no element.
    void Setup(const Ptr<OptionMonsterThumbnailModel>& entry, const std::string& additionalText);
    /// With the element frame and the companion's role.
    void SetupItemThumbnail(const OptionMonsterModel& monster);
    void SetupUserItemThumbnail(const Ptr<UserOptionMonsterModel>& userOptionMonster);
    void Setup(const Ptr<UserOptionMonsterModel>& userOptionMonster, const std::string& additionalText);
    void Setup(const Ptr<OptionMonsterInfo>& info, const std::string& additionalText);

    /// Its playable character's thumbnail, with no step and no marks, and the character's detail.
    void SetupUserItemThumbnail(const Ptr<UserCharacterModel>& userCharacter);
    void Setup(const Ptr<UserCharacterModel>& userCharacter, const std::string& additionalText, bool isNew);
    void Setup(const Ptr<UserCharacterInfo>& info, const std::string& additionalText);

    /// The material's thumbnail with its count under it.
    void SetupUserItemThumbnail(const UserMaterialModel& userMaterial);
    void Setup(const Ptr<UserMaterialModel>& userMaterial);

    // An entry of a unit change list: its wrapper's thumbnail (the unset look for the entry that empties the slot),
    // the selection mark following the entry, and the cover while the entry cannot be chosen.
    void Setup(const Ptr<SelectableUserCharacterInfo>& entry);
    void Setup(const Ptr<SelectableMountMonsterInfo>& entry, const std::string& additionalText);
    void Setup(const Ptr<SelectableOptionMonsterInfo>& entry);
    void Setup(const Ptr<SelectableWeaponInfo>& entry);
    void Setup(const Ptr<SelectableAccessoryInfo>& entry);

    /// An entry of a list that things are given up from; a selectable one is drawn again, with its mark and number,
    /// whenever it changes.
    void Setup(const Ptr<ProvidableItemInfo>& info, bool selectable);
    /// The entry's picture, its count (red when the bag is over capacity) or "-", and its cover: under the badges when
    /// the cover has no text.
    void SetupProvidableItemInfoIcon(const Ptr<ProvidableItemInfo>& info);
    void OnSelect(const Ptr<ProvidableItemInfo>& info);

    /// A target of an upgrade list: a character's or a companion's picture, its text, and its mark following its
    /// selection.
    void Setup(const Ptr<UpgradeTargetInfoBase>& target);
    void OnSelectionChange(const Ptr<UpgradeTargetInfoBase>& target);

    /// Follows the entry's selection, after the caller's own set-up of the record it holds; the entry becomes the
    /// model. Bindings of earlier set-ups are released first.
    template <class T, class F>
    void SetupSelectable(const Ptr<SelectableItem<T>>& item, F setup) {
        BindSelectable(item);
        setup(item->Model);
        Model = item;
    }

    /// The name of the long-press popup; none shows no popup.
    void SetMinipopDetail(Ptr<MinipopDetail> detail) { m_MinipopDetail.Set(std::move(detail)); }
    Ptr<MinipopDetail> GetMinipopDetail() const { return m_MinipopDetail.Get(); }

    /// Reads the favourite mark again from the record behind the thumbnail.
    void UpdateFavorite();

    /// The assignment badge of a kind, or of an entry's assignment state.
    void SetAssignedBadge(ThumbnailBadgeType type);
    void SetAssignedBadge(const Ptr<Object>& status);
    /// With the first-clear, boss-drop and bonus badges of the entry.
    void Setup(const Ptr<QuestRewardInfo>& reward);
    /// A reward of a quest's reward list: dimmed and marked completed once won, with its first-clear or boss-complete
    /// badge; the reward becomes the model.
    void Setup(const Ptr<RewardItem>& reward);
    /// An item that a quest can drop, with the once-only badge and the completed mark. The item stays the model, so
    /// that a tap still opens its detail.
    void Setup(const Ptr<QuestObtainGeneralItemInfo>& info, bool isPossessionLabel);
    void SetupOrbThumbnail(std::optional<int64_t> count = std::nullopt);
    void SetupExpThumbnail(std::optional<int64_t> count = std::nullopt);
    void SetupMoneyThumbnail(std::optional<int64_t> count = std::nullopt);
    void SetupPresentThumbnail(std::optional<int64_t> count = std::nullopt);
    void SetupPointThumbnail(int64_t point, const AssetPath::AssetPathData& icon);

    void SetDefaultOverlay(bool flag, const std::string& overlayText, bool keepUnderBadgeOverlay);
    void SetUnderBadgeOverlay(bool flag, bool keepDefaultOverlay);
    void HideOverlay();
    void SetupCustomOverlay(const std::string& overlayText);
    void SetCompleteOveray(bool completed) { m_DisplayCompletedIcon.Set(completed); }
    bool DisplayCompletedIcon() const { return m_DisplayCompletedIcon.Get(); }
    void SetSelect(bool select) { m_IsSelect.Set(select); }
    /// The mark of a recipe that can be made now.
    void SetAvailableRecipeBadge(bool available) { m_AvailableRecipeBadge.Set(available); }
    bool AvailableRecipeBadge() const { return m_AvailableRecipeBadge.Get(); }
    /// The number of a selected entry in its selection; 0 shows none.
    void SetSelectCount(int32_t count) { m_SelectCount.Set(count); }
    void SetGrowLimit(bool growLimit) { m_IsGrowLimit.Set(growLimit); }
    /// Marks a monster with an empty slot that no owned character could fill.
    void SetNotExistsSkillTrainerCharacter(bool notExists) { m_IsNotExistsSkillTrainingCharacter.Set(notExists); }
    void SetAdditonalText(const std::string& text, bool iconActive, bool colorToggle);
    void OnChangeSelected(bool selected) { m_IsSelect.Set(selected); }
    void OnChangeInteractable(bool interactable) { SetDefaultOverlay(!interactable, "", false); }
    void OnChangeDisplayOverlay(bool canSelect) { SetDefaultOverlay(!canSelect, "", false); }

    /// The element-match effect, which the layout plays.
    Ptr<ISimpleAnimationPresenter> MatchElmAnimationPresenter();
    /// The rare enemy's effect.
    Ptr<ISimpleAnimationPresenter> RareEffectAnimationPresenter();

    /// An enemy met on the way, or in the monster dictionary: locked ones show the bare frame, unmet ones in the
    /// dictionary the undefined look and met but unowned ones a silhouette; a rare one plays its effect.
    void Setup(const Ptr<EnemyThumbnailModel>& enemy, bool monsterDictionaryView);
    /// A monster that a clear lets into the field: its icon with generation stars and its name in the detail pop-up,
    /// with the completed mark when asked.
    void Setup(const Ptr<QuestNewPopEnemyModel>& enemy, bool showOverlayComplete);
    bool IsLocked() const { return m_IsLocked.Get(); }
    bool IsBoss() const { return m_IsBoss.Get(); }

    AssetPath::AssetPathData IconAssetPath() const { return m_IconAssetPath.Get(); }
    ThumbnailStarType GetRarity() const { return m_Rarity.Get(); }
    ThumbnailFrameType FrameType() const { return m_ThumbnailFrameType.Get(); }
    std::optional<ElementalType> Element() const { return m_ElementType.Get(); }
    ThumbnailLimitBreakType LimitBreakStep() const { return m_LimitBreakStep.Get(); }
    Ptr<ColorControlTextViewModel> AdditionalInfo() const { return m_AdditionalInfo.Get(); }
    bool IsFriend() const { return m_IsFriend.Get(); }
    void SetIsFriend(bool isFriend) { m_IsFriend.Set(isFriend); }
    bool IsDisplayUnset() const { return m_IsDisplayUnset.Get(); }
    bool IsUndefinedObject() const { return m_UndefinedObject.Get(); }
    bool IsSelect() const { return m_IsSelect.Get(); }
    int32_t SelectCount() const { return m_SelectCount.Get(); }
    bool IsDisplayOverlay() const { return m_IsDisplayOverlay.Get(); }
    bool IsDisplayOverlayUnderBadge() const { return m_IsDisplayOverlayUnderBadge.Get(); }
    std::string OverlayText() const { return m_OverlayText.Get(); }
    bool BonusDropBadgeActivate() const { return m_BonusDropBadgeActivate.Get(); }
    bool BossDropBadgeActivate() const { return m_BossDropBadgeActivate.Get(); }
    bool FirstClearBadgeActivate() const { return m_FirstClearBadgeActivate.Get(); }
    bool BossCompleteBadgeActivate() const { return m_BossCompleteBadgeActivate.Get(); }
    bool DisplayOnceBadge() const { return m_DisplayOnceBadge.Get(); }
    bool IsFavorite() const { return m_IsFavorite.Get(); }
    bool IsNew() const { return m_IsNew.Get(); }
    bool IsSilhouette() const { return m_IsSilhouette.Get(); }
    bool IsLevelMax() const { return m_IsLevelMax.Get(); }
    bool IsOverlap() const { return m_IsOverlap.Get(); }
    Ptr<Object> Overlap() const { return m_Overlap.Get(); }
    int32_t Generation() const { return m_Generation.Get(); }
    Rarity SubRarity() const { return m_SubRarity.Get(); }
    std::optional<WeaponType> RoleType() const;
    std::optional<OptionMonsterRole> OptionMonsterRoleType() const;
    /// A `ThumbnailBadgeType`, or the object whose assignment state the badge shows.
    const Value& AssignedBadgeType() const { return m_AssignedBadgeType.GetValue(); }

    /// The record or wrapper behind the thumbnail.
    Ptr<Object> Model;
    Ptr<Object> GetModel() const override { return Model; }

    /// The parameter of the record's detail popup; none by default.
    const Ptr<Object>& DetailParam() const { return m_DetailParam; }
    void SetItemDetail(const Ptr<ItemDetailParameter>& detail);
    /// Plays the detail sound and asks the screens for the detail popup of the parameter's kind, or of the item that
    /// the model is; anything else asks for nothing.
    void ShowDetail();
    /// The layout's command "ShowDetail": the argument is ignored.
    void OnShowDetail(const Ptr<ThumbnailViewModel>& /*viewModel*/) { ShowDetail(); }

private:
    void SetText(const std::string& text);
    void SetDictionaryMarks(MonsterIndexStatus status);
    void SetupCurrency(int32_t symbol, ThumbnailFrameType frame, std::optional<int64_t> count);
    void SetupEgg(Rarity rarity);
    void SetupWeaponDetail(const WeaponModel& weapon);
    void SetupAccessoryDetail(const AccessoryModel& accessory);
    void SetAssignedParty(bool isAssigned);
    void BindSelectable(const Ptr<SelectableItemBase>& item);
    template <class TEntry>
    void SetupUnitEntry(const Ptr<TEntry>& entry, const std::string& additionalText);
    void SetupOverlap(Rarity rarity, ThumbnailFrameType frame, std::optional<ElementalType> element,
                      std::optional<WeaponType> role, const Ptr<Object>& overlap);

    Property<AssetPath::AssetPathData> m_IconAssetPath{this, "IconAssetPath"};
    Property<ThumbnailStarType> m_Rarity{this, "Rarity"};
    Property<int32_t> m_Generation{this, "Generation"};
    Property<ThumbnailFrameType> m_ThumbnailFrameType{this, "ThumbnailFrameType"};
    Property<std::optional<ElementalType>> m_ElementType{this, "ElementType"};
    /// None, a `WeaponType`, or a companion's `OptionMonsterRole`.
    PropertyBase m_RoleType{this, "RoleType"};
    Property<bool> m_IsDisplayUnset{this, "IsDisplayUnset"};
    DisposableProperty<Ptr<ColorControlTextViewModel>> m_AdditionalInfo{this, "AdditionalInfo"};
    Property<bool> m_IsSelect{this, "IsSelect"};
    Property<int32_t> m_SelectCount{this, "SelectCount"};
    Property<bool> m_AvailableRecipeBadge{this, "AvailableRecipeBadge"};
    Property<ThumbnailLimitBreakType> m_LimitBreakStep{this, "LimitBreakStep"};
    Property<bool> m_IsFavorite{this, "IsFavorite"};
    /// A `ThumbnailBadgeType`, or an object with the assignment state.
    PropertyBase m_AssignedBadgeType{this, "AssignedBadgeType", Value(ThumbnailBadgeType::None)};
    Property<bool> m_IsRequired{this, "IsRequired"};
    Property<bool> m_IsDisplayOverlayUnderBadge{this, "IsDisplayOverlayUnderBadge"};
    Property<bool> m_IsDisplayOverlay{this, "IsDisplayOverlay"};
    Property<std::string> m_OverlayText{this, "OverlayText"};
    OnDemandProperty<SimpleAnimationControllerViewModel> m_MatchElementAnimation{this, "MatchElementAnimation"};
    Property<bool> m_IsBoss{this, "IsBoss"};
    Property<bool> m_IsNew{this, "IsNew"};
    OnDemandProperty<SimpleAnimationControllerViewModel> m_RareEffectAnimation{this, "RareEffectAnimation"};
    Property<bool> m_BonusDropBadgeActivate{this, "BonusDropBadgeActivate"};
    Property<bool> m_BossDropBadgeActivate{this, "BossDropBadgeActivate"};
    Property<bool> m_FirstClearBadgeActivate{this, "FirstClearBadgeActivate"};
    Property<bool> m_BossCompleteBadgeActivate{this, "BossCompleteBadgeActivate"};
    Property<bool> m_UndefinedObject{this, "UndefinedObject"};
    Property<bool> m_DisplayCompletedIcon{this, "DisplayCompletedIcon"};
    Property<bool> m_DisplayOnceBadge{this, "DisplayOnceBadge"};
    Property<bool> m_IsOverlap{this, "IsOverlap"};
    Property<Ptr<Object>> m_Overlap{this, "Overlap"};
    Property<bool> m_IsFriend{this, "IsFriend"};
    Property<Ptr<MinipopDetail>> m_MinipopDetail{this, "MinipopDetail"};
    Property<bool> m_IsLevelMax{this, "IsLevelMax"};
    Property<bool> m_IsTrainMax{this, "IsTrainMax"};
    Property<bool> m_IsGrowLimit{this, "IsGrowLimit"};
    Property<bool> m_IsSilhouette{this, "IsSilhouette"};
    Property<bool> m_IsLocked{this, "IsLocked"};
    Property<Rarity> m_SubRarity{this, "SubRarity"};
    Property<bool> m_IsNotExistsSkillTrainingCharacter{this, "IsNotExistsSkillTrainingCharacter"};
    Property<int32_t> m_Language{this, "Language"};
    Ptr<Object> m_DetailParam;
    EventMethod m_ShowDetailPublication{this, "ShowDetail", &ThumbnailViewModel::OnShowDetail};
};

} // namespace Velk
