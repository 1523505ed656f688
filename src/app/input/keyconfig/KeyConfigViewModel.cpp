/*
 * Keeps the rows of the key-config screens in step with a configurator's bindings. Setup pairs
 * rows with rebinders and hands the list to Follow, which fills the rows and subscribes to the
 * configurator. A click looks up the row's rebinder in that list and passes it to the
 * configurator, whose complete, cancel and reset events lead back to Refresh, so paths and error
 * marks are worked out again from the live bindings. The derived classes supply the way of
 * counting collisions. m_Config has to be set before Follow runs.
 */
#include "app/input/keyconfig/KeyConfigViewModel.h"

#include "outgame/settings/OptionData.h"

namespace Velk {

using InputRebind::Rebinder;

VELK_REGISTER(KeyConfigElementViewModel) {}

VELK_REGISTER(KeyConfigGamepadViewModel) {}

VELK_REGISTER(KeyConfigKeyboardViewModel) {}

void KeyConfigViewModel::ClickEdit(Ptr<KeyConfigElementViewModel> row) {
    const auto relation = std::ranges::find(m_Relations, row, &Relation::row);
    if (relation == m_Relations.end())
        return;
    // A row that was waiting loses its turn.
    StopEditing();
    m_Config->Start(relation->rebinder);
    // The flags are set after StopEditing, which clears IsEditing on the rows and works out
    // IsError again. A waiting row shows no collision; the Refresh that follows the end of the
    // rebind brings the mark back if it still applies.
    row->IsEditing.Set(true);
    row->IsError.Set(false);
}

// The row itself is not touched here: its path changes when an event of the configurator leads to
// Refresh.
void KeyConfigViewModel::ClickUnset(Ptr<KeyConfigElementViewModel> row) {
    if (const auto relation = std::ranges::find(m_Relations, row, &Relation::row); relation != m_Relations.end())
        m_Config->Unset(relation->rebinder);
}

void KeyConfigViewModel::ClickDefault() {
    OnClickDefault();
}

// The list is stored first because Refresh reads it. Each call adds the listeners again, so it is
// meant to run once for a configurator.
void KeyConfigViewModel::Follow(std::vector<Relation> relations) {
    m_Relations = std::move(relations);
    Refresh();
    m_Config->OnComplete.Add(this, &KeyConfigViewModel::OnRebindEnded);
    m_Config->OnCancel.Add(this, &KeyConfigViewModel::OnRebindEnded);
    m_Config->OnReset.Add(this, &KeyConfigViewModel::Refresh);
}

void KeyConfigViewModel::Refresh() {
    for (const auto& [row, rebinder] : m_Relations) {
        const std::string path = rebinder.EffectivePath();
        row->Path.Set(path);
        // Two rows on the same key both count 2 and are both marked, while a key used once counts
        // 1 and is not. Unassigned rows are left out, or they would collide with each other. The
        // long-tap row is never marked, whatever its count.
        row->IsError.Set(row != m_LongTapSkill.Get() && !path.empty() && CountUses(rebinder) > 1);
    }
}

void KeyConfigViewModel::StopEditing() {
    Refresh();
    for (const Relation& relation : m_Relations)
        relation.row->IsEditing.Set(false);
}

// Which binding ended does not matter: a new key on one row can cause or clear a collision on
// another, so the whole list is refreshed.
void KeyConfigViewModel::OnRebindEnded(const Rebinder&) {
    StopEditing();
}

KeyConfigGamepadViewModel::KeyConfigGamepadViewModel() {
    // The values that Setup and a reset write go through this same property.
    m_CursorSpeed.Observe(this, [this](float speed) { OnChangeCursorSpeed(speed); });
}

void KeyConfigGamepadViewModel::Setup(Ptr<Configurator> config, float cursorSpeed) {
    SetupGamepad(std::move(config));
    const InputRebind::VelkInputBindings_Player& bindings = m_Config->Bindings;
    // For a combination, the plain row takes the modifier and the row ending in 2 takes the button
    // pressed with it.
    Follow({{m_Attack, bindings.Attack_Gamepad()},
            {m_LongTapSkill, bindings.LongTapSkill_Gamepad()},
            {m_Minimon1, bindings.Opmon1_Gamepad()},
            {m_Minimon2, bindings.Opmon2_Gamepad()},
            {m_CharacterChange1, bindings.CharacterChange1_Gamepad()},
            {m_CharacterChange2, bindings.CharacterChange2_Gamepad()},
            {m_FlickSkillUp, bindings.FlickSkillUp_Modifier_Gamepad()},
            {m_FlickSkillDown, bindings.FlickSkillDown_Modifier_Gamepad()},
            {m_FlickSkillLeft, bindings.FlickSkillLeft_Modifier_Gamepad()},
            {m_FlickSkillRight, bindings.FlickSkillRight_Modifier_Gamepad()},
            {m_OmegaDrive, bindings.OmegaDrive_Modifier_Gamepad()},
            {m_FlickSkillUp2, bindings.FlickSkillUp_Binding_Gamepad()},
            {m_FlickSkillDown2, bindings.FlickSkillDown_Binding_Gamepad()},
            {m_FlickSkillLeft2, bindings.FlickSkillLeft_Binding_Gamepad()},
            {m_FlickSkillRight2, bindings.FlickSkillRight_Binding_Gamepad()},
            {m_OmegaDrive2, bindings.OmegaDrive_Binding_Gamepad()},
            {m_Step, bindings.Step_Gamepad()}});
    m_CursorSpeed.Set(cursorSpeed);
    // The cursor speed is not a binding, so the Refresh on a reset does not cover it.
    m_Config->OnReset.Add(this, [this] { m_CursorSpeed.Set(OptionData::DEFAULT_CURSOR_SPEED); });
}

int KeyConfigGamepadViewModel::CountUses(const Rebinder& rebinder) const {
    // Half of a combination is counted as the pair: with LB as modifier and A as binding, either
    // row asks about LB with A, not about LB alone. Both rows thus get the same count and are
    // marked together, unless one of them is empty.
    for (const auto& [modifier, binding] : m_Config->Composites) {
        if (rebinder == modifier || rebinder == binding)
            return m_Config->GamepadCompositePathCount(modifier.EffectivePath(), binding.EffectivePath());
    }
    return m_Config->GamepadSinglePathCount(rebinder.EffectivePath());
}

void KeyConfigKeyboardViewModel::Setup(Ptr<Configurator> config) {
    m_Config = std::move(config);
    const InputRebind::VelkInputBindings_Player& bindings = m_Config->Bindings;
    Follow({{m_Attack, bindings.Attack_KeyboardMouse()},
            {m_LongTapSkill, bindings.LongTapSkill_KeyboardMouse()},
            {m_Minimon1, bindings.Opmon1_KeyboardMouse()},
            {m_Minimon2, bindings.Opmon2_KeyboardMouse()},
            {m_CharacterChange1, bindings.CharacterChange1_KeyboardMouse()},
            {m_CharacterChange2, bindings.CharacterChange2_KeyboardMouse()},
            {m_FlickSkillUp, bindings.FlickSkillUp_KeyboardMouse()},
            {m_FlickSkillDown, bindings.FlickSkillDown_KeyboardMouse()},
            {m_FlickSkillLeft, bindings.FlickSkillLeft_KeyboardMouse()},
            {m_FlickSkillRight, bindings.FlickSkillRight_KeyboardMouse()},
            {m_OmegaDrive, bindings.OmegaDrive_KeyboardMouse()},
            {m_MoveForward, bindings.Move_Up_KeyboardMouse()},
            {m_MoveBack, bindings.Move_Down_KeyboardMouse()},
            {m_MoveLeft, bindings.Move_Left_KeyboardMouse()},
            {m_MoveRight, bindings.Move_Right_KeyboardMouse()}});
}

// Each keyboard binding has a single row here, so its path is counted on its own.
int KeyConfigKeyboardViewModel::CountUses(const Rebinder& rebinder) const {
    return m_Config->KeyboardPathCount(rebinder.EffectivePath());
}

} // namespace Velk
