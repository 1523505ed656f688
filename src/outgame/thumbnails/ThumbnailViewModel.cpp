/*
 * Turns the game's item, character, monster and farm models into the values one thumbnail shows:
 * icon path, frame, stars, element, role, limit break step, label, badges and overlays. The Setup
 * overloads take pointers and deal with null, then mostly pass the model to a SetupItemThumbnail
 * overload, which ends in SetupThumbnail or a wrapper of it. SetupThumbnail overwrites rarity,
 * frame, role and limit break step together, so values special to one kind are set after it. Along
 * the way Model and m_DetailParam record what is shown, and ShowDetail later picks the popup to
 * open from these two.
 */
#include "outgame/thumbnails/ThumbnailViewModel.h"

#include "outgame/lists/infos/ProvidableItemInfos.h"

#include "app/animation/SimpleAnimationControllerViewModel.h"

#include "app/scenes/AppGameSceneManager.h"
#include "app/widgets/labels/TextToggleColor.h"
#include "assets/AssetPath.h"
#include "data/breeding/BreedingRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/RecipeRecords.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/stages/QuestResultRecords.h"
#include "engine/core/strings/Strings.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/lists/infos/ProvidableItemInfos.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "outgame/thumbnails/ItemDetailParameter.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"

namespace Velk {
namespace {

// Added to the number parsed from a limit break material's BaseImage to get its icon id: a base
// image of "12" asks for icon 1012.
constexpr int32_t LIMIT_BREAK_ICON_OFFSET = 1000;

// Decides whether a farm building gets a picture at all: SetupItemThumbnail for buildings does
// nothing when this is false.
bool IsTrainingMotion(FarmMotionType type) {
    using enum FarmMotionType;
    return type == TrainingHp || type == TrainingSp || type == TrainingAttack || type == TrainingPhysicalDefense ||
           type == TrainingMagicalDefense;
}

} // namespace

VELK_REGISTER(ColorControlTextViewModel) {}
VELK_REGISTER(ThumbnailViewModel) {}

// The cast keeps the number, so the first five star types must stay in step with rarities 0 to 4.
// A value outside that range, such as 7 or -1, becomes RarityOne rather than an enum value that
// could be taken for a generation.
ThumbnailStarType RarityExtension::ToThumbnailStarType(Rarity rarity) {
    const int value = static_cast<int>(rarity);
    return value >= 0 && value <= 4 ? static_cast<ThumbnailStarType>(value) : ThumbnailStarType::RarityOne;
}

// Picks between two parallel sets of frames, one for items and one for characters. Star0 has no
// case of its own and takes the white frame, as does any value beyond Star4.
ThumbnailFrameType RarityExtension::ToThumbnailFrameType(Rarity rarity, bool isItem) {
    using enum ThumbnailFrameType;
    switch (rarity) {
    case Rarity::Star1:
        return isItem ? ItemBrawn : CharaBrawn;
    case Rarity::Star2:
        return isItem ? ItemBronze : CharaBronze;
    case Rarity::Star3:
        return isItem ? ItemSilver : CharaSilver;
    case Rarity::Star4:
        return isItem ? ItemGold : CharaGold;
    default:
        return isItem ? ItemWhite : CharaWhite;
    }
}

// One enum carries both plain rarities and monster generations, so the count depends on which part
// the value falls in. Inside the generation range it is the distance from GenerationZero, so
// GenerationZero + 3 gives 3; outside it the enum's own number is the count.
int32_t ThumbnailStarTypeExtensions::GetStarCount(ThumbnailStarType type) {
    const int32_t value = static_cast<int32_t>(type);
    constexpr int32_t first = static_cast<int32_t>(ThumbnailStarType::GenerationZero);
    constexpr int32_t last = static_cast<int32_t>(ThumbnailStarType::GenerationSeven);
    return value >= first && value <= last ? value - first : value;
}

// The inverse of the generation branch in GetStarCount. The generation has to stay between zero
// and the distance to GenerationSeven, or GetStarCount will not read the same number back.
ThumbnailStarType ThumbnailStarTypeExtensions::FromGeneration(int32_t generation) {
    return static_cast<ThumbnailStarType>(generation + static_cast<int32_t>(ThumbnailStarType::GenerationZero));
}

// Works by offset: the frame types from Element_None onward must follow the order of
// ElementalType. An element numbered 2 gives the frame two places after Element_None, so inserting
// a value in one enum means inserting it in the other.
ThumbnailFrameType ElementToFrameType(ElementalType element) {
    return static_cast<ThumbnailFrameType>(static_cast<int32_t>(element) +
                                           static_cast<int32_t>(ThumbnailFrameType::Element_None));
}

// A maximum of zero means the thing has no limit break, so the step is ignored and None returned.
// Otherwise the step is capped: step 5 with a maximum of 4 gives 4, and step 2 gives 2.
ThumbnailLimitBreakType ConvertToLimitBreakStepType(int32_t currentStep, int32_t maxStep) {
    if (maxStep == 0)
        return ThumbnailLimitBreakType::None;
    return static_cast<ThumbnailLimitBreakType>(std::min(currentStep, maxStep));
}

void ColorControlTextViewModel::Setup(std::string text, bool iconActive, bool colorToggle) {
    m_Text.Set(std::move(text));
    m_IconActive.Set(iconActive);
    m_ColorToggle.Set(colorToggle);
}

// Follows a shared text and toggle model instead of fixed values. The model must not be null, as
// it is read directly at the end. The icon flag is left as it was.
void ColorControlTextViewModel::Setup(const Ptr<TextToggleColor>& textToggleColor) {
    using Step = Action<Ptr<TextToggleColor>>;
    // Both actions are built once and captured by the two steps below, so the removing step hands
    // back the same actions that the adding step registered.
    const Action<std::string> onText(this, &ColorControlTextViewModel::OnChangeText);
    const Action<bool> onToggle(this, &ColorControlTextViewModel::OnChangeToggle);
    ModelBind(textToggleColor,
              Step(this,
                   [onText, onToggle](const Ptr<TextToggleColor>& model) {
                       model->OnChangeText.Add(onText);
                       model->OnChangeToggle.Add(onToggle);
                   }),
              Step(this, [onText, onToggle](const Ptr<TextToggleColor>& model) {
                  model->OnChangeText.Remove(onText);
                  model->OnChangeToggle.Remove(onToggle);
              }));
    // The events report changes, so the current text and toggle are copied here; without this the
    // label would stay stale until the model next changed.
    m_Text.Set(textToggleColor->GetText());
    m_ColorToggle.Set(textToggleColor->GetToggle());
}

ThumbnailViewModel::ThumbnailViewModel() {
    m_Language.Set(static_cast<int32_t>(TextHolder::CurrentLanguage()));
}

Ptr<ISimpleAnimationPresenter> ThumbnailViewModel::MatchElmAnimationPresenter() {
    return m_MatchElementAnimation.Made()->GetPresenter();
}

Ptr<ISimpleAnimationPresenter> ThumbnailViewModel::RareEffectAnimationPresenter() {
    return m_RareEffectAnimation.Made()->GetPresenter();
}

// A level of 12 gives "Lv12". Any other type ignores the value and gives the shared empty text.
std::string ThumbnailViewModel::CreateAdditionalInfoText(AdditionalInfoType type, int32_t value) {
    return type == AdditionalInfoType::Level ? "Lv" + std::to_string(value) : ADDITIONAL_INFO_EMPTY;
}

// The common end of nearly all the setup paths. It does not touch the label, badges, overlays,
// sub-rarity or the overlap flag, so callers that need those set them themselves. An absent
// element leaves the element value unchanged, while an absent role clears the role.
void ThumbnailViewModel::SetupThumbnail(const AssetPath::AssetPathData& icon, Rarity rarity, ThumbnailFrameType frame,
                                        std::optional<ElementalType> element, std::optional<WeaponType> role,
                                        ThumbnailLimitBreakType limitBreak) {
    m_IconAssetPath.Set(icon);
    m_Rarity.Set(RarityExtension::ToThumbnailStarType(rarity));
    m_ThumbnailFrameType.Set(frame);
    if (element)
        m_ElementType.Set(element);
    // The role is held in a Value because the slot can carry a WeaponType or an OptionMonsterRole.
    // An empty Value stands for no role, and the two getters below tell the kinds apart by type.
    m_RoleType.SetValue(role ? Value(*role) : Value());
    m_LimitBreakStep.Set(limitBreak);
}

// Gives nothing both when no role is set and when the slot holds an option monster's role, so a
// caller can ask for either kind without checking first.
std::optional<WeaponType> ThumbnailViewModel::RoleType() const {
    const auto* role = m_RoleType.GetValue().TryGet<WeaponType>();
    return role ? std::optional(*role) : std::nullopt;
}

std::optional<OptionMonsterRole> ThumbnailViewModel::OptionMonsterRoleType() const {
    const auto* role = m_RoleType.GetValue().TryGet<OptionMonsterRole>();
    return role ? std::optional(*role) : std::nullopt;
}

// For things without rarity, element or role of their own: the star value comes from Star0 and the
// limit break step is None.
void ThumbnailViewModel::SetupSimple(const AssetPath::AssetPathData& path, ThumbnailFrameType frame) {
    SetupThumbnail(path, Rarity::Star0, frame, std::nullopt, std::nullopt, ThumbnailLimitBreakType::None);
}

// The look of an empty slot, used by the Setup overloads for characters, general items and mount
// monsters when given null. The overloads for farm buildings and for the three reward types return
// on null instead and leave the thumbnail as it is.
void ThumbnailViewModel::SetupUnset() {
    SetupSimple({}, ThumbnailFrameType::Empty);
    m_IsDisplayUnset.Set(true);
    m_IsSelect.Set(false);
    HideOverlay();
}

// Differs from the unset look in its frame and in the flag it raises. The general item switch uses
// it for gacha tickets and then adds their count as the label.
void ThumbnailViewModel::SetupUndefined() {
    SetupSimple({}, ThumbnailFrameType::Undefined);
    m_UndefinedObject.Set(true);
    m_IsSelect.Set(false);
    HideOverlay();
}

void ThumbnailViewModel::SetupUndefined(const std::string& additionalValue) {
    SetupUndefined();
    SetText(additionalValue);
}

// Puts a new label object in place of the old one instead of editing it, so anyone holding the
// earlier object no longer sees changes.
void ThumbnailViewModel::SetText(const std::string& text) {
    const auto info = Make<ColorControlTextViewModel>();
    info->Setup(text);
    m_AdditionalInfo.Set(info);
}

void ThumbnailViewModel::SetAdditonalText(const std::string& text, bool iconActive, bool colorToggle) {
    const auto info = Make<ColorControlTextViewModel>();
    info->Setup(text, iconActive, colorToggle);
    m_AdditionalInfo.Set(info);
}

// Shared by the orb, exp, money and present thumbnails, which differ in symbol and frame. Without
// a count the label is left alone; the general item switch relies on this and writes the count
// itself at its end.
void ThumbnailViewModel::SetupCurrency(int32_t symbol, ThumbnailFrameType frame, std::optional<int64_t> count) {
    SetupSimple(AssetPath::ItemSymbol::NameData(symbol), frame);
    if (count)
        SetText(std::to_string(*count));
}

void ThumbnailViewModel::SetupOrbThumbnail(std::optional<int64_t> count) {
    SetupCurrency(ORB_SYMBOL, ThumbnailFrameType::Orb, count);
}

void ThumbnailViewModel::SetupExpThumbnail(std::optional<int64_t> count) {
    SetupCurrency(EXP_SYMBOL, ThumbnailFrameType::ItemWhite, count);
}

void ThumbnailViewModel::SetupMoneyThumbnail(std::optional<int64_t> count) {
    SetupCurrency(MONEY_SYMBOL, ThumbnailFrameType::ItemWhite, count);
}

void ThumbnailViewModel::SetupPresentThumbnail(std::optional<int64_t> count) {
    SetupCurrency(PRESENT_SYMBOL, ThumbnailFrameType::ItemWhite, count);
}

// Uses the orb frame with an icon chosen by the caller, and unlike the currencies it always writes
// the number, a zero included.
void ThumbnailViewModel::SetupPointThumbnail(int64_t point, const AssetPath::AssetPathData& icon) {
    SetupSimple(icon, ThumbnailFrameType::Orb);
    SetText(std::to_string(point));
}

// A non-zero MonsterModelId means the picture is composed from the model instead of loaded as one
// icon. The overlap slot takes a pointer to a non-const object, hence the const_cast; it refers to
// the caller's material itself, not to a copy.
void ThumbnailViewModel::SetupItemThumbnail(const MaterialModel& material) {
    if (material.MonsterModelId != 0) {
        SetupOverlap(material.Rarity, ThumbnailFrameType::Element_None, std::nullopt, std::nullopt,
                     Ptr<MaterialModel>(const_cast<MaterialModel*>(&material)));
        return;
    }
    SetupThumbnail(AssetPath::MaterialIcon::NameData(material.MaterialId), material.Rarity,
                   ThumbnailFrameType::Element_None, std::nullopt, std::nullopt, ThumbnailLimitBreakType::None);
    // SetupThumbnail leaves the overlap flag alone, so a thumbnail that showed a composed picture
    // before has to drop it here for the plain icon to count.
    m_IsOverlap.Set(false);
}

void ThumbnailViewModel::SetupItemThumbnail(const UpgradeMaterialModel& material) {
    SetupThumbnail(AssetPath::UpgradeMaterial::NameData(material.UpgradeMaterialId), Rarity::Star0,
                   ThumbnailFrameType::Element_None, std::nullopt, std::nullopt, ThumbnailLimitBreakType::None);
}

void ThumbnailViewModel::SetupItemThumbnail(const UtilityTicketModel& ticket) {
    SetupSimple(AssetPath::UtilityTicketIcon::NameData(ticket.UtilityTicketId), ThumbnailFrameType::ItemWhite);
}

void ThumbnailViewModel::SetupItemThumbnail(const LimitBreakMaterialModel& material) {
    // A character's material shows the character's face composed on the plate of its rarity.
    if (material.Type == LimitBreakMaterialType::Character) {
        SetupOverlap(material.Rarity, ThumbnailFrameType::Element_None, std::nullopt, std::nullopt,
                     Ptr<LimitBreakMaterialModel>(const_cast<LimitBreakMaterialModel*>(&material)));
        return;
    }
    // Cleared for the same reason as for plain materials: the thumbnail may have shown a
    // character's composed face before.
    m_IsOverlap.Set(false);
    // A base image that is not a whole number has no picture.
    const std::optional<int> image = Strings::ParseInt(material.BaseImage);
    SetupSimple(image ? AssetPath::LimitBreakMaterialIcon::NameData(*image + LIMIT_BREAK_ICON_OFFSET)
                      : AssetPath::AssetPathData{},
                ThumbnailFrameType::ItemWhite);
}

void ThumbnailViewModel::SetupItemThumbnail(const CharacterModel& character) {
    SetupThumbnail(AssetPath::CharacterIcon::NameData(character.IconId), Rarity::Star0, ThumbnailFrameType::Empty,
                   std::nullopt, std::nullopt, ThumbnailLimitBreakType::None);
}

void ThumbnailViewModel::SetupItemThumbnail(const PlayableCharacterModel& character) {
    // The face record can be missing; icon id 0 is then used, while rarity, element and role still
    // come from the playable character.
    const Ptr<CharacterModel> face = character.Character();
    SetupThumbnail(AssetPath::CharacterIcon::NameData(face ? face->IconId : 0), character.Rarity,
                   ElementToFrameType(character.ElementalType), character.ElementalType,
                   MountTypeExtension::ToWeaponType(character.MountType), ThumbnailLimitBreakType::None);
}

void ThumbnailViewModel::Setup(const Ptr<CharacterModel>& character, const std::string& additionalText) {
    if (!character) {
        SetupUnset();
        return;
    }
    Model = character;
    SetupItemThumbnail(*character);
    SetText(additionalText);
}

void ThumbnailViewModel::Setup(const Ptr<PlayableCharacterModel>& character, const std::string& additionalText) {
    if (!character) {
        SetupUnset();
        return;
    }
    Model = character;
    SetupItemThumbnail(*character);
    SetText(additionalText);
}

// Works from a flat model that already carries its icon id, so no face record is looked up. Model
// is not changed by this overload.
void ThumbnailViewModel::Setup(const CharacterThumbnailModel& character, bool isFriend) {
    SetupThumbnail(AssetPath::CharacterIcon::NameData(character.CharacterIconId), character.Rarity,
                   ElementToFrameType(character.ElementalType), character.ElementalType,
                   MountTypeExtension::ToWeaponType(character.MountType), ThumbnailLimitBreakType::None);
    m_IsFriend.Set(isFriend);
}

void ThumbnailViewModel::SetupItemThumbnail(const MountMonsterModel& monster) {
    SetupThumbnail(AssetPath::MonsterIcon::NameData(monster.IconId), Rarity::Star0, ThumbnailFrameType::Empty,
                   monster.ElementalType, MountTypeExtension::ToWeaponType(monster.MountType),
                   ThumbnailLimitBreakType::None);
    // These must follow SetupThumbnail, which has just written the Star0 value and the Empty
    // frame. GenerationZero marks the stars as generations and the grade itself goes into
    // m_Generation; the frame then takes the element's colour.
    m_Rarity.Set(ThumbnailStarType::GenerationZero);
    m_Generation.Set(monster.Grade);
    m_ThumbnailFrameType.Set(ElementToFrameType(monster.ElementalType));
}

void ThumbnailViewModel::SetupItemThumbnail(const WeaponModel& weapon) {
    SetupThumbnail(AssetPath::WeaponIcon::NameData(weapon.ModelId), weapon.Rarity,
                   ElementToFrameType(weapon.ElementalType), weapon.ElementalType, weapon.WeaponType,
                   ThumbnailLimitBreakType::None);
    // Sub-rarity is not among SetupThumbnail's values, so it is set apart; a weapon's recipe does
    // the same.
    m_SubRarity.Set(weapon.SubRarity);
    SetupWeaponDetail(weapon);
}

// Leaves the icon path empty and hands over the model in m_Overlap, from which the picture is
// composed. Rarity, frame, element and role still apply around it.
void ThumbnailViewModel::SetupOverlap(Rarity rarity, ThumbnailFrameType frame, std::optional<ElementalType> element,
                                      std::optional<WeaponType> role, const Ptr<Object>& overlap) {
    SetupThumbnail({}, rarity, frame, element, role, ThumbnailLimitBreakType::None);
    m_IsOverlap.Set(true);
    m_Overlap.Set(overlap);
}

// Both branches end in SetupAccessoryDetail, so the detail is prepared whether the accessory has a
// composed picture or a plain icon. A new early return would need that call too.
void ThumbnailViewModel::SetupItemThumbnail(const AccessoryModel& accessory) {
    if (accessory.MonsterModelId != 0) {
        SetupOverlap(accessory.Rarity, ThumbnailFrameType::Element_None, std::nullopt, std::nullopt,
                     Ptr<AccessoryModel>(const_cast<AccessoryModel*>(&accessory)));
        SetupAccessoryDetail(accessory);
        return;
    }
    SetupThumbnail(AssetPath::AccessroyIcon_N::NameData(accessory.AccessoryId), accessory.Rarity,
                   ThumbnailFrameType::Element_None, std::nullopt, std::nullopt, ThumbnailLimitBreakType::None);
    m_IsOverlap.Set(false);
    SetupAccessoryDetail(accessory);
}

// Eggs have their own rarity scale: Star0 is silver and Star1 gold, where the usual item mapping
// would give white and brawn. Other rarities get the Empty frame. All eggs share one icon, and the
// star value stays that of Star0 whatever the egg's rarity.
void ThumbnailViewModel::SetupEgg(Rarity rarity) {
    const ThumbnailFrameType frame = rarity == Rarity::Star0   ? ThumbnailFrameType::ItemSilver
                                     : rarity == Rarity::Star1 ? ThumbnailFrameType::ItemGold
                                                               : ThumbnailFrameType::Empty;
    SetupThumbnail(AssetPath::Egg::NameData(MonsterEggModel::DefaultIconId()), Rarity::Star0, frame, std::nullopt,
                   std::nullopt, ThumbnailLimitBreakType::None);
}

void ThumbnailViewModel::SetupItemThumbnail(const MonsterEggModel& egg) {
    SetupEgg(egg.Rarity);
}

void ThumbnailViewModel::SetupItemThumbnail(const MountMonsterEggModel& egg) {
    SetupEgg(egg.Rarity);
}

// Shows the recipe as the thing it makes. The element comes from the made item, but only a weapon
// also colours the frame and supplies a role. An accessory's recipe, for example, keeps the
// Element_None frame, and a recipe without an item has neither element nor role.
void ThumbnailViewModel::SetupItemThumbnail(const ItemRecipeModel& recipe) {
    std::optional<WeaponType> role;
    ThumbnailFrameType frame = ThumbnailFrameType::Element_None;
    std::optional<ElementalType> element;
    if (recipe.Item) {
        element = recipe.Item->GetElementType();
        if (recipe.Item->Type == GeneralItemType::Weapon) {
            if (const Ptr<WeaponModel> weapon = recipe.Item->GetWeapon()) {
                role = weapon->WeaponType;
                m_SubRarity.Set(weapon->SubRarity);
            }
            frame = ElementToFrameType(*element);
        }
    }
    SetupOverlap(recipe.Rarity, frame, element, role, Ptr<ItemRecipeModel>(const_cast<ItemRecipeModel*>(&recipe)));
}

void ThumbnailViewModel::SetupItemThumbnail(const FarmBuildingModel& building) {
    // A building with any other motion leaves the thumbnail exactly as it was.
    if (IsTrainingMotion(building.MotionType))
        SetupSimple(AssetPath::FarmTraining::NameData(building.FarmBuildingId), ThumbnailFrameType::ItemWhite);
}

void ThumbnailViewModel::Setup(const Ptr<UserFarmBuildingModel>& building, bool hasLevelLabel, bool isAssigned) {
    if (!building)
        return;
    if (const Ptr<FarmBuildingModel> master = building->FarmBuilding())
        SetupItemThumbnail(*master);
    // The badge is written in both cases, so a building that is no longer assigned loses its badge
    // when set up again.
    SetAssignedBadge(isAssigned ? ThumbnailBadgeType::Using : ThumbnailBadgeType::None);
    // A level of 3 shows as "Lv3" with the icon off and the colour toggle on. Without the level
    // label the present label stays.
    if (hasLevelLabel)
        SetAdditonalText(CreateAdditionalInfoText(AdditionalInfoType::Level, building->Level), false, true);
    Model = building;
}

// Finds the typed record behind the item and passes it to the matching overload. When the record
// is missing, most cases change no picture, while a mount monster falls back to an empty frame.
// The count is written in every case.
void ThumbnailViewModel::SetupItemThumbnail(const GeneralItemModel& item) {
    switch (item.Type) {
    case GeneralItemType::Weapon:
        if (const Ptr<WeaponModel> weapon = item.GetWeapon()) {
            SetupItemThumbnail(*weapon);
            // Has to come after the overload, whose SetupThumbnail call resets the step to None;
            // set earlier, a step of 2 would be lost. The accessory, mount monster and playable
            // character cases keep the same order.
            m_LimitBreakStep.Set(static_cast<ThumbnailLimitBreakType>(item.GetLimitBreakStep()));
        }
        break;
    case GeneralItemType::Accessory:
        if (const Ptr<AccessoryModel> accessory = item.GetAccessory()) {
            SetupItemThumbnail(*accessory);
            m_LimitBreakStep.Set(static_cast<ThumbnailLimitBreakType>(item.GetLimitBreakStep()));
        }
        break;
    case GeneralItemType::MountMonsterEgg:
        if (const Ptr<MountMonsterEggModel> egg = item.GetMountMonsterEgg())
            SetupItemThumbnail(*egg);
        break;
    case GeneralItemType::ItemRecipe:
        if (const Ptr<ItemRecipeModel> recipe = item.GetItemRecipe())
            SetupItemThumbnail(*recipe);
        break;
    case GeneralItemType::FarmBuilding:
        if (const Ptr<FarmBuildingModel> building = item.GetFarmBuilding())
            SetupItemThumbnail(*building);
        break;
    case GeneralItemType::CharacterExp:
        SetupExpThumbnail();
        break;
    case GeneralItemType::Money:
        SetupMoneyThumbnail();
        break;
    case GeneralItemType::Gold:
        SetupOrbThumbnail();
        break;
    case GeneralItemType::FreeWalkPoint:
        SetupPresentThumbnail();
        break;
    case GeneralItemType::GachaTicket:
        SetupUndefined();
        break;
    case GeneralItemType::MountMonster:
        if (const Ptr<MountMonsterModel> monster = item.GetMountMonster()) {
            SetupItemThumbnail(*monster);
            m_LimitBreakStep.Set(static_cast<ThumbnailLimitBreakType>(item.GetLimitBreakStep()));
        } else {
            SetupSimple({}, ThumbnailFrameType::Empty);
        }
        break;
    case GeneralItemType::OptionMonster:
        if (const Ptr<OptionMonsterModel> monster = item.GetOptionMonster()) {
            SetupItemThumbnail(*monster);
            // ShowDetail prefers m_DetailParam to Model, so with this parameter an option monster
            // opens its own popup instead of the general item one. It is built here because the
            // limit break step belongs to the item, not to the monster's record. The favourite
            // option is off, as the info describes a record and not a monster the player holds.
            const auto detail = Make<DetailPopParameterOptionMonster>();
            detail->SetInfo(Make<SimpleOptionMonsterInfo>(monster, item.GetLimitBreakStep()));
            detail->isExistFavorite = false;
            m_DetailParam = detail;
            m_LimitBreakStep.Set(static_cast<ThumbnailLimitBreakType>(item.GetLimitBreakStep()));
        }
        break;
    case GeneralItemType::PlayableCharacter:
        if (const Ptr<PlayableCharacterModel> character = item.GetPlayableCharacter()) {
            SetupItemThumbnail(*character);
            m_LimitBreakStep.Set(static_cast<ThumbnailLimitBreakType>(item.GetLimitBreakStep()));
        }
        break;
    case GeneralItemType::Material:
        if (const Ptr<MaterialModel> material = item.GetMaterial())
            SetupItemThumbnail(*material);
        break;
    case GeneralItemType::LimitBreakMaterial:
        if (const Ptr<LimitBreakMaterialModel> material = item.GetLimitBreakMaterial())
            SetupItemThumbnail(*material);
        break;
    case GeneralItemType::UpgradeMaterial:
        if (const Ptr<UpgradeMaterialModel> material = item.GetUpgradeMaterial())
            SetupItemThumbnail(*material);
        break;
    case GeneralItemType::UtilityTicket:
        if (const Ptr<UtilityTicketModel> ticket = item.GetUtilityTicket())
            SetupItemThumbnail(*ticket);
        break;
    default:
        SetupSimple({}, ThumbnailFrameType::Empty);
        break;
    }
    // Runs after the switch so that it replaces any label set on the way. It also ensures that a
    // label object exists, which the possession label in Setup relies on.
    SetText(std::to_string(item.Count));
}

void ThumbnailViewModel::Setup(const Ptr<GeneralItemModel>& item, bool isPossessionLabel) {
    if (!item) {
        SetupUnset();
        return;
    }
    SetupItemThumbnail(*item);
    // Rewrites the label just made with the number the player holds: an item with a count of 5, of
    // which 120 are held, ends up showing "120".
    if (isPossessionLabel && m_AdditionalInfo.Get())
        m_AdditionalInfo.Get()->Setup(std::to_string(GeneralItemModelExtensions::Possession(*item)));
    Model = item;
}

void ThumbnailViewModel::Setup(const Ptr<MountMonsterModel>& monster, const std::string& additionalText) {
    if (!monster) {
        SetupUnset();
        return;
    }
    Model = monster;
    SetupItemThumbnail(*monster);
    SetText(additionalText);
}

// Takes a non-null monster; the null check is in the Setup overload below. If the master record is
// missing the picture is empty, but the flags and the detail are still filled from the user's
// record.
void ThumbnailViewModel::SetupUserItemThumbnail(const Ptr<UserMountMonsterModel>& userMountMonster) {
    if (const Ptr<MountMonsterModel> monster = userMountMonster->MountMonster()) {
        SetupItemThumbnail(*monster);
    } else {
        SetupSimple({}, ThumbnailFrameType::Empty);
    }
    m_IsFavorite.Set(userMountMonster->IsFavorite);
    m_IsNew.Set(userMountMonster->IsNew);
    m_IsLevelMax.Set(userMountMonster->IsMaxParameterLevel());
    const auto detail = Make<DetailPopParameterMountMonster>();
    detail->SetInfo(Make<MountMonsterInfo>(userMountMonster));
    detail->IsPrevFavorite = userMountMonster->IsFavorite;
    // Changing the favourite mark and the nickname is offered in the popup for active monsters
    // alone.
    detail->isExistFavorite = userMountMonster->IsActive();
    detail->isExistChangeNickName = userMountMonster->IsActive();
    // The callback is stored inside the detail itself, so capturing a strong pointer to it would
    // make the detail keep itself alive. The weak pointer is pinned for the call, and
    // UpdateFavorite runs only if the popup reports a changed favourite.
    detail->OnComplete.Add(this, [this, weak = Weak<DetailPopParameterMountMonster>(detail)] {
        if (const auto completed = weak.Pin(); completed && completed->IsUpdateFavorite())
            UpdateFavorite();
    });
    m_DetailParam = detail;
}

void ThumbnailViewModel::Setup(const Ptr<UserMountMonsterModel>& userMountMonster, const std::string& additionalText) {
    if (!userMountMonster) {
        SetupUnset();
        return;
    }
    Model = userMountMonster;
    SetupUserItemThumbnail(userMountMonster);
    SetText(additionalText);
}

// The reward holds either a user's mount monster or an item, and the inner Setup makes that thing
// the Model, not the reward info. The badges are set afterwards and so apply to both kinds, even
// when the item is null and the slot shows as unset.
void ThumbnailViewModel::Setup(const Ptr<QuestRewardInfo>& reward) {
    if (!reward)
        return;
    if (reward->IsUserMountMonster())
        Setup(reward->userMountMonster(), ADDITIONAL_INFO_EMPTY);
    else
        Setup(reward->item);
    m_BonusDropBadgeActivate.Set(reward->isBossDropBonus);
    m_BossDropBadgeActivate.Set(reward->isBossDrop);
    m_FirstClearBadgeActivate.Set(reward->isFirstClear);
}

void ThumbnailViewModel::Setup(const Ptr<RewardItem>& reward) {
    if (!reward)
        return;
    // The reward itself becomes the Model; ShowDetail recognises it and opens the detail of the
    // item inside.
    Model = reward;
    if (reward->Model)
        SetupItemThumbnail(*reward->Model);
    // Dims a completed reward and turns off the overlay under the badge. The empty text means that
    // the overlay text is not changed.
    SetDefaultOverlay(reward->Completed, "", false);
    m_DisplayCompletedIcon.Set(reward->Completed);
    m_BossCompleteBadgeActivate.Set(reward->IsBossCompleteReward());
    m_FirstClearBadgeActivate.Set(reward->IsFirstClearReward());
}

void ThumbnailViewModel::Setup(const Ptr<QuestObtainGeneralItemInfo>& info, bool isPossessionLabel) {
    if (!info)
        return;
    // Sets Model to the item inside the info, or shows the unset look when there is none; the two
    // flags after it are written either way.
    Setup(info->Model, isPossessionLabel);
    m_DisplayCompletedIcon.Set(info->IsCompleted);
    m_DisplayOnceBadge.Set(info->IsOnce);
}

// An empty text keeps the one set earlier, so the overlay can be switched without knowing its
// wording. Unless asked to keep it, the overlay under the badge is turned off, so that the two are
// not shown together by default callers here.
void ThumbnailViewModel::SetDefaultOverlay(bool flag, const std::string& overlayText, bool keepUnderBadgeOverlay) {
    m_IsDisplayOverlay.Set(flag);
    if (!overlayText.empty())
        m_OverlayText.Set(overlayText);
    if (!keepUnderBadgeOverlay)
        m_IsDisplayOverlayUnderBadge.Set(false);
}

// The mirror of SetDefaultOverlay: turning this overlay on or off also clears the default one
// unless the caller keeps it.
void ThumbnailViewModel::SetUnderBadgeOverlay(bool flag, bool keepDefaultOverlay) {
    m_IsDisplayOverlayUnderBadge.Set(flag);
    if (!keepDefaultOverlay)
        m_IsDisplayOverlay.Set(false);
}

void ThumbnailViewModel::HideOverlay() {
    m_IsDisplayOverlay.Set(false);
    m_IsDisplayOverlayUnderBadge.Set(false);
}

// The text decides the state: "Sold out" shows the default overlay with those words, while an
// empty string hides both overlays and leaves the old words stored.
void ThumbnailViewModel::SetupCustomOverlay(const std::string& overlayText) {
    SetDefaultOverlay(!overlayText.empty(), overlayText, false);
}

// The detail popup

void ThumbnailViewModel::SetItemDetail(const Ptr<ItemDetailParameter>& detail) {
    // From now on ShowDetail opens this parameter and no longer looks at Model; setting null
    // brings the choice by Model back.
    m_DetailParam = detail;
}

namespace {

/// The in-game scene's event that opens the detail popup of that parameter's kind.
std::optional<InGameScene::Event> DetailEventOf(const Ptr<Object>& parameter) {
    if (parameter.Is<DetailPopParameterCharacter>())
        return InGameScene::Event::DetailPopCharacter;
    if (parameter.Is<DetailPopParameterMountMonster>())
        return InGameScene::Event::DetailPopMountMonster;
    if (parameter.Is<DetailPopParameterOptionMonster>())
        return InGameScene::Event::DetailPopOptionMonster;
    if (parameter.Is<DetailPopParameterWeapon>())
        return InGameScene::Event::DetailPopWeapon;
    if (parameter.Is<DetailPopParameterAccessory>())
        return InGameScene::Event::DetailPopAccessory;
    if (parameter.Is<ItemDetailParameter>())
        return InGameScene::Event::DetailItem;
    // For a parameter of another type ShowDetail sends no event, and it does not fall back to
    // Model either.
    return std::nullopt;
}

} // namespace

// The sound comes first, so it is heard even when there is no scene manager or nothing to open.
// After that m_DetailParam takes precedence over Model.
void ThumbnailViewModel::ShowDetail() {
    SoundManager::PlaySEforUX(SHOW_DETAIL_SE);
    const auto scenes = AppGameSceneManager::I();
    if (!scenes)
        return;
    if (m_DetailParam) {
        if (const auto event = DetailEventOf(m_DetailParam))
            scenes->Dispatch(*event, Value(m_DetailParam));
        return;
    }
    // Without a parameter the Model's type decides, and every branch sends the same event with a
    // general item. A Model of another type, or none, opens nothing.
    if (const Ptr<GeneralItemModel> item = Model.As<GeneralItemModel>())
        scenes->Dispatch(InGameScene::Event::DetailItem, Value(item));
    else if (const Ptr<RewardItem> reward = Model.As<RewardItem>())
        scenes->Dispatch(InGameScene::Event::DetailItem, Value(reward->Model));
    else if (const Ptr<ProvidableItemInfo> info = Model.As<ProvidableItemInfo>())
        // A thing without a master record, or a ticket, has no detail.
        if (const Ptr<GeneralItemModel> general = info->GetGeneralItemModel())
            scenes->Dispatch(InGameScene::Event::DetailItem, Value(general));
}

} // namespace Velk
