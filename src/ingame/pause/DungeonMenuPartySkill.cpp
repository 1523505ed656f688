/*
 * Fills the pause menu's party view: a tab per unit, the chosen unit's skills or abilities, and
 * one description panel for the picked entry. Control starts in the party view's Setup, which
 * fills the tabs, connects the handlers for one of two modes and selects a first unit. Selecting a
 * unit refills the list and picks its first entry, and picking an entry moves the mark and swaps
 * the description. The list and the tabs only raise actions when tapped; the party view, which
 * holds the current unit, decides what follows. Child view models are made once in the
 * constructors and refilled afterwards, so handlers attached to them stay valid.
 */
#include "ingame/pause/DungeonMenuPartySkill.h"

#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/skills/SkillFrameViewModel.h"
#include "outgame/units/unitdetail/SelectableUnitAbilitySet.h"

namespace Velk {

VELK_REGISTER(DungeonMenuUnitSkillListItemViewModel) {}
VELK_REGISTER(DungeonMenuPartyUnitSelectTabViewModel) {}
VELK_REGISTER(DungeonMenuPartyUnitSelectTabGroupViewModel) {}
VELK_REGISTER(DungeonMenuUnitSkillViewModel) {}
VELK_REGISTER(DungeonMenuSkillDescription) {}
VELK_REGISTER(DungeonMenuPartySkillViewModel) {}

namespace {

/// The thumbnail's extra text under a party tab's character.
constexpr const char* TAB_ADDITIONAL_TEXT = "-";

/// No icon is asked for without an icon id: a load of none fails and sends the player to the title.
AssetPath::AssetPathData CharacterIconPath(const Ptr<CharacterModel>& model) {
    // A null model ends in the same empty path as an icon id of 0 or less, so callers can pass
    // what they found without checking it.
    return model && model->IconId > 0 ? AssetPath::CharacterIcon::NameData(model->IconId) : AssetPath::AssetPathData{};
}

// Null when the owned character has no playable record behind it; CharacterIconPath accepts that.
Ptr<CharacterModel> CharacterOf(const UserCharacterModel& character) {
    const Ptr<PlayableCharacterModel> playable = character.PlayableCharacter();
    return playable ? playable->Character() : nullptr;
}

} // namespace

// List items

void DungeonMenuUnitSkillListItemViewModel::SetupExSkill(const PlayerSkillModel& skill,
                                                         const PlayableCharacterModel& character) {
    const Ptr<CharacterModel> model = character.Character();
    m_IconAssetPath.Set(CharacterIconPath(model));
    m_SkillNameText.Set(skill.Name);
}

void DungeonMenuUnitSkillListItemViewModel::SetupOptionSkill(const OptionMonsterSkillModel& skill,
                                                             const OptionMonsterModel& monster,
                                                             OptionMonsterStandType standType) {
    // The same guard as in CharacterIconPath, here for a companion: an id of 0 or less gives an
    // empty path.
    m_IconAssetPath.Set(monster.IconId > 0 ? AssetPath::MonsterIcon::NameData(monster.IconId)
                                           : AssetPath::AssetPathData{});
    m_SkillNameText.Set(skill.Name);
    m_StandType = standType;
}

void DungeonMenuUnitSkillListItemViewModel::SetupLongTapSkill(const PlayerSkillModel& skill) {
    m_FlickSkillIcon.Set(ComboCommandType::LongTap);
    m_SkillNameText.Set(skill.Name);
}

void DungeonMenuUnitSkillListItemViewModel::SetupFlickSkill(const PlayerSkillModel& skill,
                                                            ComboCommandType commandType) {
    // Two command types are kept apart: the icon follows the skill's own command, while
    // m_CommandType remembers the slot's, so FlickSkillIcon() and CommandType() need not agree.
    m_FlickSkillIcon.Set(skill.CommandType);
    m_SkillNameText.Set(skill.Name);
    m_CommandType = commandType;
}

void DungeonMenuUnitSkillListItemViewModel::SetSelected(bool selected) {
    m_Selector.Set(selected);
}

// Unit tabs

DungeonMenuPartyUnitSelectTabViewModel::DungeonMenuPartyUnitSelectTabViewModel() {
    // Made here because Setup uses the thumbnail without a null check.
    m_CharacterThumbnail.Set(Make<ThumbnailViewModel>());
}

void DungeonMenuPartyUnitSelectTabViewModel::Setup(const UserCharacterModel& character) {
    const Ptr<ThumbnailViewModel> thumbnail = m_CharacterThumbnail.Get();
    const Ptr<CharacterModel> model = CharacterOf(character);
    // Runs even without a character model; the thumbnail then gets an empty path instead of
    // keeping the icon of an earlier character.
    thumbnail->SetupSimple(CharacterIconPath(model), ThumbnailFrameType::CharaWhite);
    thumbnail->SetAdditonalText(TAB_ADDITIONAL_TEXT, false, true);
}

DungeonMenuPartyUnitSelectTabGroupViewModel::DungeonMenuPartyUnitSelectTabGroupViewModel() {
    // Relies on SlotOf knowing every number up to UNIT_COUNT: raising the count without adding a
    // case there would dereference null here.
    for (int32_t no = 1; no <= UNIT_COUNT; ++no)
        SlotOf(no)->unit.Set(Make<DungeonMenuPartyUnitSelectTabViewModel>());
}

// Turns a unit number, counted from 1, into its slot. Any other number gives null, which the
// public methods turn into no tab, no change or false.
DungeonMenuPartyUnitSelectTabGroupViewModel::Slot* DungeonMenuPartyUnitSelectTabGroupViewModel::SlotOf(int32_t no) {
    switch (no) {
    case 1:
        return &m_Unit1;
    case 2:
        return &m_Unit2;
    case 3:
        return &m_Unit3;
    default:
        return nullptr;
    }
}

const DungeonMenuPartyUnitSelectTabGroupViewModel::Slot* DungeonMenuPartyUnitSelectTabGroupViewModel::SlotOf(
    int32_t no) const {
    // Casting const away is harmless here, as the other overload only picks a member's address and
    // writes nothing.
    return const_cast<DungeonMenuPartyUnitSelectTabGroupViewModel*>(this)->SlotOf(no);
}

// Callers that use the result directly, as the party view does, must keep `no` within 1 to
// UNIT_COUNT.
Ptr<DungeonMenuPartyUnitSelectTabViewModel> DungeonMenuPartyUnitSelectTabGroupViewModel::Tab(int32_t no) const {
    const Slot* slot = SlotOf(no);
    return slot ? slot->unit.Get() : nullptr;
}

void DungeonMenuPartyUnitSelectTabGroupViewModel::SetActivate(int32_t no, bool activate) {
    if (Slot* slot = SlotOf(no))
        slot->activate.Set(activate);
}

void DungeonMenuPartyUnitSelectTabGroupViewModel::SetInteractable(int32_t no, bool interactable) {
    if (Slot* slot = SlotOf(no))
        slot->interactable.Set(interactable);
}

bool DungeonMenuPartyUnitSelectTabGroupViewModel::IsActivate(int32_t no) const {
    const Slot* slot = SlotOf(no);
    return slot && slot->activate.Get();
}

bool DungeonMenuPartyUnitSelectTabGroupViewModel::IsInteractable(int32_t no) const {
    const Slot* slot = SlotOf(no);
    return slot && slot->interactable.Get();
}

// The skill list

DungeonMenuUnitSkillViewModel::DungeonMenuUnitSkillViewModel()
    : m_ExItem(Make<DungeonMenuUnitSkillListItemViewModel>()), m_LongTapFrame(Make<SkillFrameViewModel>()),
      m_OptionLeftItem(Make<DungeonMenuUnitSkillListItemViewModel>()),
      m_OptionRightItem(Make<DungeonMenuUnitSkillListItemViewModel>()) {
    // Each property shares its object with the plain pointer beside it: the layout binds to the
    // property, the code works through the pointer. Replacing one alone would split them.
    m_ExSkill.Set(m_ExItem);
    m_LongTapSkill.Set(m_LongTapFrame);
    m_OptionSkillLeft.Set(m_OptionLeftItem);
    m_OptionSkillRight.Set(m_OptionRightItem);
    // Taps are passed on as this class's own actions and mark nothing here; the mark moves when
    // the owner answers with Select().
    m_ExItem->onClick.Add(this, [this] { onSelectExSkill(); });
    m_LongTapFrame->OnClick.Add(this, [this] { onSelectLongTapSkill(); });
    m_OptionLeftItem->onClick.Add(this, [this] { onSelectOptionSkill(OptionMonsterStandType::Left); });
    m_OptionRightItem->onClick.Add(this, [this] { onSelectOptionSkill(OptionMonsterStandType::Right); });
    for (Flick* flick : {&m_Forward, &m_Left, &m_Right, &m_Back}) {
        flick->frame = Make<SkillFrameViewModel>();
        flick->property.Set(flick->frame);
        // Each handler captures its own copy of the command type, so a tap on the frame of m_Left
        // raises onSelectFlickSkill with FlickLeft.
        const ComboCommandType type = flick->type;
        flick->frame->OnClick.Add(this, [this, type] { onSelectFlickSkill(type); });
    }
    // The ability arrives as a plain Object because it may be a mount monster's slot or a passive
    // skill; SelectAbility of the party view tells them apart.
    m_Ability.Get()->OnClickSkill.Add(this, [this](const Ptr<Object>& ability) { onSelectAbility(ability); });
}

// Every type but the three named ones lands on m_Forward, so callers get a valid reference without
// checking. ComboCommandType::None, the default in DungeonMenuSkillInfo, therefore also means the
// forward flick.
DungeonMenuUnitSkillViewModel::Flick& DungeonMenuUnitSkillViewModel::FlickOf(ComboCommandType type) {
    switch (type) {
    case ComboCommandType::FlickLeft:
        return m_Left;
    case ComboCommandType::FlickRight:
        return m_Right;
    case ComboCommandType::FlickBack:
        return m_Back;
    default:
        return m_Forward;
    }
}

const DungeonMenuUnitSkillViewModel::Flick& DungeonMenuUnitSkillViewModel::FlickOf(ComboCommandType type) const {
    return const_cast<DungeonMenuUnitSkillViewModel*>(this)->FlickOf(type);
}

const Ptr<SkillFrameViewModel>& DungeonMenuUnitSkillViewModel::FlickFrame(ComboCommandType type) const {
    return FlickOf(type).frame;
}

bool DungeonMenuUnitSkillViewModel::FlickActivate(ComboCommandType type) const {
    return FlickOf(type).activate.Get();
}

const Ptr<DungeonMenuUnitSkillListItemViewModel>& DungeonMenuUnitSkillViewModel::OptionItem(
    OptionMonsterStandType side) const {
    // Only Right is tested, so OptionMonsterStandType::None reads as the left companion, here and
    // in OptionActivate.
    return side == OptionMonsterStandType::Right ? m_OptionRightItem : m_OptionLeftItem;
}

bool DungeonMenuUnitSkillViewModel::OptionActivate(OptionMonsterStandType side) const {
    return (side == OptionMonsterStandType::Right ? m_OptionSkillActivateRight : m_OptionSkillActivateLeft).Get();
}

// Fills the rows from one unit and leaves ability mode. Each skill is reached through a chain of
// records (owned character, playable character, skill), where a missing link makes the rest null
// and so hides the row. The unit itself isn't kept; the party view remembers it.
void DungeonMenuUnitSkillViewModel::SetupSkill(const UserPartyUnitModel& unit) {
    const Ptr<UserCharacterModel> character = unit.UserCharacter();
    const Ptr<PlayableCharacterModel> playable = character ? character->PlayableCharacter() : nullptr;
    const Ptr<PlayerSkillModel> exSkill = playable ? playable->ExtremeSkill() : nullptr;
    // A row with no skill of this unit to show is hidden, not left showing the unit shown before it.
    if (playable && exSkill)
        m_ExItem->SetupExSkill(*exSkill, *playable);
    m_ExSkillActivate.Set(character && exSkill);

    const Ptr<UserMountMonsterModel> mount = unit.UserMountMonster();
    const Ptr<MountMonsterModel> mountModel = mount ? mount->MountMonster() : nullptr;
    const Ptr<PlayerSkillModel> longTap = mountModel ? mountModel->LongTapSkill() : nullptr;
    if (longTap)
        m_LongTapFrame->Setup(*longTap);
    m_LongTapSkillActivate.Set(mount && longTap);

    // The group's heading starts off and is turned on by any slot whose skill is found, so a unit
    // with no flick skill shows no heading.
    m_FlickSkillActivate.Set(false);
    for (const Ptr<PlayerSkillSlotModel>& slot : unit.PlayerSkillSlots) {
        Flick& flick = FlickOf(slot->CommandType);
        // An id below 1 stands for an empty slot and skips the lookup. An id that the database
        // doesn't know ends the same way, with the flick hidden.
        const Ptr<PlayerSkillModel> skill =
            slot->SkillId < 1 ? nullptr : Database::I().PlayerSkills().FindByKey(slot->SkillId);
        if (!skill) {
            flick.activate.Set(false);
            continue;
        }
        flick.frame->Setup(*skill, slot->SkillLevel, 0);
        flick.activate.Set(true);
        m_FlickSkillActivate.Set(true);
    }

    bool hasOption = false;
    // Both sides run through the same steps, and the heading needs just one of them. With no left
    // companion and a right one that has a skill, left is set to false, right to true, and
    // hasOption ends as true.
    for (const OptionMonsterStandType side : {OptionMonsterStandType::Left, OptionMonsterStandType::Right}) {
        const Ptr<UserOptionMonsterModel> owned = unit.GetOptionMonster(side);
        const Ptr<OptionMonsterModel> monster = owned ? owned->OptionMonster() : nullptr;
        const Ptr<OptionMonsterSkillModel> skill = monster ? monster->OptionMonsterSkill() : nullptr;
        const bool shown = monster && skill;
        if (shown)
            OptionItem(side)->SetupOptionSkill(*skill, *monster, side);
        (side == OptionMonsterStandType::Right ? m_OptionSkillActivateRight : m_OptionSkillActivateLeft).Set(shown);
        hasOption = hasOption || shown;
    }
    m_OptionSkillActivate.Set(hasOption);
    // Besides hiding the abilities, this makes Select() work again, which returns at once while
    // the flag is on.
    m_AbilityActivate.Set(false);
}

// The counterpart of SetupSkill: every skill row and heading goes off before the abilities come
// on, so the two kinds are not shown together. The party view holds the same set, and the entry it
// selects there later is selected in the set given to this list.
void DungeonMenuUnitSkillViewModel::SetupAbility(const Ptr<SelectableUnitAbilitySet>& abilities) {
    m_ExSkillActivate.Set(false);
    m_LongTapSkillActivate.Set(false);
    m_FlickSkillActivate.Set(false);
    for (Flick* flick : {&m_Forward, &m_Left, &m_Right, &m_Back})
        flick->activate.Set(false);
    m_OptionSkillActivate.Set(false);
    m_OptionSkillActivateLeft.Set(false);
    m_OptionSkillActivateRight.Set(false);
    m_Ability.Get()->SetupSelectable(abilities);
    m_AbilityActivate.Set(true);
}

// Clears all eight marks: EX, long tap, four flicks and two companions. Hidden rows are included,
// so a mark can't reappear when a row is shown for another unit.
void DungeonMenuUnitSkillViewModel::ClearSelection() {
    m_ExItem->SetSelected(false);
    m_LongTapFrame->SetSelected(false);
    for (Flick* flick : {&m_Forward, &m_Left, &m_Right, &m_Back})
        flick->frame->SetSelected(false);
    m_OptionLeftItem->SetSelected(false);
    m_OptionRightItem->SetSelected(false);
}

void DungeonMenuUnitSkillViewModel::Select(const DungeonMenuSkillInfo& info) {
    // In ability mode the skill rows are hidden, and the picked ability is selected in its own
    // list instead. SelectAbility still calls this method, and that call ends here.
    if (m_AbilityActivate.Get())
        return;
    ClearSelection();
    using Type = DungeonMenuSkillInfo::SkillType;
    // CommandType is read for a flick only and StandType for a companion only, so callers may
    // leave the field that doesn't apply at its default.
    switch (info.Type) {
    case Type::Ex:
        m_ExItem->SetSelected(true);
        break;
    case Type::LongTap:
        m_LongTapFrame->SetSelected(true);
        break;
    case Type::Flick:
        FlickOf(info.CommandType).frame->SetSelected(true);
        break;
    case Type::Option:
        OptionItem(info.StandType)->SetSelected(true);
        break;
    case Type::Ability:
        break;
    }
}

// The description

DungeonMenuSkillDescription::DungeonMenuSkillDescription()
    : m_OmegaDrivePanel(Make<PlayerSkillViewModel>()), m_PlayerSkillPanel(Make<PlayerSkillViewModel>()),
      m_OpmonSkillPanel(Make<PlayerSkillViewModel>()), m_AbilityPanel(Make<PassiveSkillDetailPopViewModel>()) {
    // The four panels live as long as this object, and showing another entry only refills one and
    // switches the flags.
    m_OmegaDrive.Set(m_OmegaDrivePanel);
    m_PlayerSkill.Set(m_PlayerSkillPanel);
    m_OpmonSkill.Set(m_OpmonSkillPanel);
    m_AbilityDetail.Set(m_AbilityPanel);
}

void DungeonMenuSkillDescription::ShowOnly(Property<bool>& activate) {
    // Must come before the flag is set, since it lowers all four, including the one about to be
    // shown. This order keeps at most one panel on, which ShownName relies on.
    SetupEmpty();
    activate.Set(true);
}

void DungeonMenuSkillDescription::SetupOmegaDrive(const PlayerSkillModel& skill) {
    ShowOnly(m_OmegaDriveActivate);
    m_OmegaDrivePanel->SkillFrame()->Setup(skill);
    m_OmegaDrivePanel->SetDescription(skill.Description);
}

// Serves flicks and long taps alike. A flick brings the level of its slot, while the long tap has
// no slot and passes -1.
void DungeonMenuSkillDescription::SetupFlickLongTapSkill(const PlayerSkillModel& skill, int32_t level) {
    ShowOnly(m_PlayerSkillActivate);
    m_PlayerSkillPanel->SkillFrame()->Setup(skill, level, 0);
    m_PlayerSkillPanel->SetDescription(skill.Description);
}

void DungeonMenuSkillDescription::SetupOpmonSkill(const OptionMonsterModel& monster) {
    ShowOnly(m_OpmonSkillActivate);
    const Ptr<OptionMonsterSkillModel> skill = monster.OptionMonsterSkill();
    // Reset before the check, so a companion without a skill doesn't keep the frame of the one
    // described before it.
    m_OpmonSkillPanel->SkillFrame()->SetupDefault();
    if (!skill)
        return;
    m_OpmonSkillPanel->SkillFrame()->Model = skill;
    // The frame names the skill; the description's values are those of the monster's first step.
    m_OpmonSkillPanel->SetDescription(monster.SkillDescription(0));
}

void DungeonMenuSkillDescription::SetupAbility(const Ptr<PassiveSkillModel>& ability) {
    ShowOnly(m_AbilityActivate);
    // The detail panel takes its ability wrapped in a PassiveSkillInfo. SelectAbility, the caller
    // here, has already turned a null ability away.
    m_AbilityPanel->Setup(Make<PassiveSkillInfo>(ability));
}

// Lowers the flags only. The panels keep their last content unseen, so what is shown must be
// judged by the flags and not by the panels.
void DungeonMenuSkillDescription::SetupEmpty() {
    m_OmegaDriveActivate.Set(false);
    m_PlayerSkillActivate.Set(false);
    m_OpmonSkillActivate.Set(false);
    m_AbilityActivate.Set(false);
}

std::string DungeonMenuSkillDescription::ShownName() const {
    // Pairs of pointers let the loop read the members in place without copying them. The order
    // doesn't matter, as at most one flag is on.
    for (const auto& [activate, panel] : {std::pair{&m_OmegaDriveActivate, &m_OmegaDrivePanel},
                                          {&m_PlayerSkillActivate, &m_PlayerSkillPanel},
                                          {&m_OpmonSkillActivate, &m_OpmonSkillPanel}})
        if (activate->Get())
            return (*panel)->SkillFrame()->Name();
    // The ability panel has another type than the three above and can't join their list.
    return m_AbilityActivate.Get() ? m_AbilityPanel->SkillFrame()->Name() : std::string();
}

// The party view

DungeonMenuPartySkillViewModel::DungeonMenuPartySkillViewModel()
    : m_Tabs(Make<DungeonMenuPartyUnitSelectTabGroupViewModel>()), m_Skills(Make<DungeonMenuUnitSkillViewModel>()),
      m_Description(Make<DungeonMenuSkillDescription>()) {
    m_UnitTab.Set(m_Tabs);
    m_UnitSkill.Set(m_Skills);
    m_SkillDescription.Set(m_Description);
}

void DungeonMenuPartySkillViewModel::Setup(const std::vector<Ptr<UserPartyUnitModel>>& units, bool isSkillMode,
                                           int32_t selectUnitNo) {
    m_Units = units;
    for (const Ptr<UserPartyUnitModel>& unit : units) {
        // Units numbered outside 1 to 3 have no tab, and skipping them keeps Tab() from returning
        // null below.
        if (unit->No < 1 || unit->No > DungeonMenuPartyUnitSelectTabGroupViewModel::UNIT_COUNT)
            continue;
        const Ptr<UserCharacterModel> character = unit->UserCharacter();
        if (character)
            m_Tabs->Tab(unit->No)->Setup(*character);
        // A unit without a character has its tab switched off, so whatever the thumbnail held is
        // not shown.
        m_Tabs->SetActivate(unit->No, static_cast<bool>(character));
    }
    // Has to be set before the first SelectUnit below, which reads it to choose between skills and
    // abilities.
    m_IsSkillModeUI.Set(isSkillMode);
    if (isSkillMode) {
        // The skill handlers look up m_Current when tapped and don't capture a unit, so they
        // follow every later change of tab. It is null until a unit has been selected.
        m_Skills->onSelectExSkill.Add(this, [this] {
            if (m_Current)
                SelectExSkill(*m_Current);
        });
        m_Skills->onSelectLongTapSkill.Add(this, [this] {
            if (m_Current)
                SelectLongTapSkill(*m_Current);
        });
        m_Skills->onSelectFlickSkill.Add(this, [this](ComboCommandType type) {
            if (m_Current)
                SelectFlickSkill(*m_Current, type);
        });
        m_Skills->onSelectOptionSkill.Add(this, [this](OptionMonsterStandType side) {
            if (m_Current)
                SelectOptionSkill(*m_Current, side);
        });
    } else {
        // An ability carries all that its description needs, so this handler doesn't ask for the
        // current unit.
        m_Skills->onSelectAbility.Add(this, [this](const Ptr<Object>& ability) { SelectAbility(ability); });
    }
    m_Tabs->onSelectUnit.Add(this, [this](int32_t no) {
        // The tab number is used as a position: tab 2 picks m_Units[1]. The units must therefore
        // be in number order from 1 without gaps. A number past the end is ignored.
        if (no >= 1 && no <= static_cast<int32_t>(m_Units.size()))
            SelectUnit(m_Units[no - 1]);
    });
    // Comes last, when tabs, mode and handlers are ready. If no unit is found, SelectUnit returns
    // without changing anything.
    SelectUnit(FirstSelection(units, selectUnitNo));
}

void DungeonMenuPartySkillViewModel::SelectUnit(const Ptr<UserPartyUnitModel>& unit) {
    if (!unit)
        return;
    for (int32_t no = 1; no <= DungeonMenuPartyUnitSelectTabGroupViewModel::UNIT_COUNT; ++no) {
        // Exactly one tab ends up selected, and it can't be tapped again. For unit 2, tab 2 is
        // selected and not interactable, while tabs 1 and 3 are the reverse.
        m_Tabs->Tab(no)->SetSelect(no == unit->No);
        m_Tabs->SetInteractable(no, no != unit->No);
    }
    // The new unit is stored before the listeners are told, so SelectUnitNo() is already right
    // inside OnChangeSelectUnit. The list and the description still belong to the previous unit at
    // that moment.
    m_Current = unit;
    m_SelectUnitNo = unit->No;
    OnChangeSelectUnit(unit->No);
    if (m_IsSkillModeUI.Get()) {
        m_Skills->SetupSkill(*unit);
        // Picking the EX skill replaces the previous unit's description at once; a unit without
        // one gets an empty description.
        SelectExSkill(*unit);
        return;
    }
    // A new set is built on each selection and kept as a member, so that the same object serves
    // the list and the search for the first ability.
    m_Abilities = Make<SelectableUnitAbilitySet>(*unit);
    m_Skills->SetupAbility(m_Abilities);
    // FirstAbility also selects the entry in its list. When it finds none, the null it returns
    // empties the description.
    SelectAbility(FirstAbility(*m_Abilities));
}

void DungeonMenuPartySkillViewModel::SelectExSkill(const UserPartyUnitModel& unit) {
    const Ptr<UserCharacterModel> character = unit.UserCharacter();
    const Ptr<PlayableCharacterModel> playable = character ? character->PlayableCharacter() : nullptr;
    const Ptr<PlayerSkillModel> skill = playable ? playable->ExtremeSkill() : nullptr;
    // The mark is moved whether or not a skill is found, which also clears the mark of the entry
    // picked before.
    m_Skills->Select({.Type = DungeonMenuSkillInfo::SkillType::Ex});
    // A unit without a character has no EX skill to describe.
    if (skill)
        m_Description->SetupOmegaDrive(*skill);
    else
        m_Description->SetupEmpty();
}

void DungeonMenuPartySkillViewModel::SelectLongTapSkill(const UserPartyUnitModel& unit) {
    const Ptr<UserMountMonsterModel> mount = unit.UserMountMonster();
    const Ptr<MountMonsterModel> model = mount ? mount->MountMonster() : nullptr;
    const Ptr<PlayerSkillModel> skill = model ? model->LongTapSkill() : nullptr;
    m_Skills->Select({.Type = DungeonMenuSkillInfo::SkillType::LongTap});
    // Without a skill the description stays as it is; SetupSkill has hidden the row in that case.
    if (skill)
        m_Description->SetupFlickLongTapSkill(*skill, -1);
}

void DungeonMenuPartySkillViewModel::SelectFlickSkill(const UserPartyUnitModel& unit, ComboCommandType type) {
    const auto slot = std::ranges::find_if(
        unit.PlayerSkillSlots, [type](const Ptr<PlayerSkillSlotModel>& each) { return each->CommandType == type; });
    // With no slot for this command, neither the mark nor the description changes.
    if (slot == unit.PlayerSkillSlots.end())
        return;
    const Ptr<PlayerSkillModel> skill = Database::I().PlayerSkills().FindByKey((*slot)->SkillId);
    m_Skills->Select({.Type = DungeonMenuSkillInfo::SkillType::Flick, .CommandType = type});
    if (skill)
        m_Description->SetupFlickLongTapSkill(*skill, (*slot)->SkillLevel);
}

void DungeonMenuPartySkillViewModel::SelectOptionSkill(const UserPartyUnitModel& unit, OptionMonsterStandType side) {
    const Ptr<UserOptionMonsterModel> owned = unit.GetOptionMonster(side);
    const Ptr<OptionMonsterModel> monster = owned ? owned->OptionMonster() : nullptr;
    m_Skills->Select({.Type = DungeonMenuSkillInfo::SkillType::Option, .StandType = side});
    // A companion without a skill still goes through, and SetupOpmonSkill then shows the default
    // frame.
    if (monster)
        m_Description->SetupOpmonSkill(*monster);
}

void DungeonMenuPartySkillViewModel::SelectAbility(const Ptr<Object>& ability) {
    // Either kind of object is accepted. A passive skill is taken from this cast directly; a slot
    // fails it, is caught by the next one and gives up its skill there.
    Ptr<PassiveSkillModel> skill = ability.As<PassiveSkillModel>();
    if (const Ptr<PassiveSkillStatusModel> slot = ability.As<PassiveSkillStatusModel>()) {
        // An empty slot has nothing to describe, and the description stays as it was.
        if (!slot->HasPassiveSkill())
            return;
        skill = slot->PassiveSkill();
    }
    // Reached with null when the unit has no ability, or when the object is neither of the two
    // kinds.
    if (!skill) {
        m_Description->SetupEmpty();
        return;
    }
    m_Skills->Select({.Type = DungeonMenuSkillInfo::SkillType::Ability});
    m_Description->SetupAbility(skill);
}

Ptr<UserPartyUnitModel> DungeonMenuPartySkillViewModel::FirstSelection(
    const std::vector<Ptr<UserPartyUnitModel>>& units, int32_t selectUnitNo) {
    if (selectUnitNo >= 1) {
        // An explicit wish is strict: asking for unit 2 among units 1 and 3 gives null and not the
        // nearest unit.
        const auto preferred = std::ranges::find_if(
            units, [selectUnitNo](const Ptr<UserPartyUnitModel>& unit) { return unit->No == selectUnitNo; });
        return preferred == units.end() ? nullptr : *preferred;
    }
    // Compares the numbers and doesn't trust the order, so units 3 and 1 give unit 1. An empty
    // party gives the end iterator, and so null.
    const auto lowest =
        std::ranges::min_element(units, {}, [](const Ptr<UserPartyUnitModel>& unit) { return unit->No; });
    return lowest == units.end() ? nullptr : *lowest;
}

Ptr<Object> DungeonMenuPartySkillViewModel::FirstAbility(const SelectableUnitAbilitySet& abilities) {
    // The slot must exist and also hold a skill. The slot itself is returned, not its skill, which
    // is why SelectAbility unwraps slots.
    for (const Ptr<SelectableItem<PassiveSkillStatusModel>>& item : *abilities.MountMonsterAbilities)
        if (item->Model && item->Model->HasPassiveSkill()) {
            abilities.MountMonsterAbilities->Select(item);
            return item->Model;
        }
    // The order of the lists is the order of preference, and the search stops at the first hit. If
    // the weapon has no ability and both accessories do, the one of accessory 1 is selected and
    // accessory 2 is left alone. Items here hold the passive skill directly, so a null check is
    // enough.
    for (const auto& list : {abilities.WeaponAbilities, abilities.Accessory1Abilities, abilities.Accessory2Abilities})
        for (const Ptr<SelectableItem<PassiveSkillModel>>& item : *list)
            if (item->Model) {
                list->Select(item);
                return item->Model;
            }
    return nullptr;
}

} // namespace Velk
