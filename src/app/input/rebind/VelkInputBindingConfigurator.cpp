/*
 * Carries out changes to the Player bindings and counts how many of them share a key, button or
 * combination. A rebind goes through the ActionRebinder, whose start and cancel events are passed
 * on unchanged, while its completion first goes through Complete. Unset takes the same path
 * without waiting for a key. The counts read the effective paths at the time of the call, so they
 * reflect a change as soon as it is applied.
 */
#include "app/input/rebind/VelkInputBindingConfigurator.h"

namespace Velk::InputRebind {
namespace {

// The bindings that can collide. LongTapSkill and the gimmick actions share the attack button on purpose.

std::vector<Rebinder> KeyboardList(const VelkInputBindings_Player& all) {
    // Look and LockOn are in none of these three lists, and neither is Move_Gamepad, so a key
    // shared with them is not counted.
    return {all.Attack_KeyboardMouse(),           all.CharacterChange1_KeyboardMouse(),
            all.CharacterChange2_KeyboardMouse(), all.FlickSkillDown_KeyboardMouse(),
            all.FlickSkillLeft_KeyboardMouse(),   all.FlickSkillRight_KeyboardMouse(),
            all.FlickSkillUp_KeyboardMouse(),     all.Move_Down_KeyboardMouse(),
            all.Move_Left_KeyboardMouse(),        all.Move_Right_KeyboardMouse(),
            all.Move_Up_KeyboardMouse(),          all.OmegaDrive_KeyboardMouse(),
            all.Opmon1_KeyboardMouse(),           all.Opmon2_KeyboardMouse()};
}

std::vector<Rebinder> GamepadSingleList(const VelkInputBindings_Player& all) {
    return {all.Attack_Gamepad(), all.CharacterChange1_Gamepad(), all.CharacterChange2_Gamepad(),
            all.Opmon1_Gamepad(), all.Opmon2_Gamepad(),           all.Step_Gamepad()};
}

// The modifier comes first in each pair. Counting ignores the order, but Complete needs to know
// which half was changed.
std::vector<RebinderPair> GamepadPairList(const VelkInputBindings_Player& all) {
    return {{all.FlickSkillUp_Modifier_Gamepad(), all.FlickSkillUp_Binding_Gamepad()},
            {all.FlickSkillDown_Modifier_Gamepad(), all.FlickSkillDown_Binding_Gamepad()},
            {all.FlickSkillLeft_Modifier_Gamepad(), all.FlickSkillLeft_Binding_Gamepad()},
            {all.FlickSkillRight_Modifier_Gamepad(), all.FlickSkillRight_Binding_Gamepad()},
            {all.OmegaDrive_Modifier_Gamepad(), all.OmegaDrive_Binding_Gamepad()}};
}

int CountPath(const std::vector<Rebinder>& list, const std::string& path) {
    return static_cast<int>(std::ranges::count(list, path, &Rebinder::EffectivePath));
}

/// In either order.
int CountPair(const std::vector<RebinderPair>& list, const std::string& path1, const std::string& path2) {
    // Sets make the order irrelevant: a pair {A, B} matches the paths B and A. An empty path takes
    // part like any other, so {A, empty} matches a combination with one button unassigned.
    return static_cast<int>(std::ranges::count_if(list, [&](const RebinderPair& pair) {
        return std::set{pair.modifier.EffectivePath(), pair.binding.EffectivePath()} == std::set{path1, path2};
    }));
}

} // namespace

// The members are initialised in the order of their declaration: the map must come before
// Bindings, which is built from it, and Bindings before Composites. The parameter has been moved
// from by then, so Bindings reads the member.
VelkInputBindingConfigurator::VelkInputBindingConfigurator(Ptr<InputActionMap> playerActionMap, bool isGamepad)
    : PlayerActionMap(std::move(playerActionMap)), Bindings(PlayerActionMap),
      Composites(isGamepad ? GamepadPairList(Bindings) : std::vector<RebinderPair>()), m_IsGamepad(isGamepad) {
    m_ActionRebinder->OnStart.Add(this, [this](const Rebinder& rebinder) { OnStart(rebinder); });
    m_ActionRebinder->OnCancel.Add(this, [this](const Rebinder& rebinder) { OnCancel(rebinder); });
    m_ActionRebinder->OnComplete.Add(this, &VelkInputBindingConfigurator::Complete);
}

void VelkInputBindingConfigurator::Unset(const Rebinder& rebinder) {
    // Listeners get the same start and completion events as for a rebind, though no wait takes
    // place.
    OnStart(rebinder);
    rebinder.ApplyBindingOverride({});
    Complete(rebinder);
}

void VelkInputBindingConfigurator::ResetOverrides() {
    PlayerActionMap->RemoveAllBindingOverrides();
    OnReset();
}

void VelkInputBindingConfigurator::Complete(const Rebinder& changed) {
    // The two buttons of a combination differ: the one just chosen stays.
    for (const auto& [modifier, binding] : Composites) {
        // Equality goes by id, so this finds the pair that holds the changed binding. If the
        // modifier was just set to the button of its partner, the partner is emptied, and the
        // other way round. For keyboard and mouse the list is empty and nothing is cleared.
        if ((changed == modifier || changed == binding) && modifier.EffectivePath() == binding.EffectivePath())
            (changed == modifier ? binding : modifier).ApplyBindingOverride({});
    }
    // Raised after the clearing, so listeners that count paths see the final state.
    OnComplete(changed);
}

int VelkInputBindingConfigurator::KeyboardPathCount(const std::string& path) const {
    // Unassigned bindings all have an empty path and would otherwise count as sharing a key.
    return path.empty() ? 0 : CountPath(KeyboardList(Bindings), path);
}

int VelkInputBindingConfigurator::GamepadSinglePathCount(const std::string& path) const {
    // The second term adds combinations that have this path on one half and nothing on the other.
    // With Attack on A and a combination {A, empty}, the count is 2.
    return path.empty() ? 0
                        : CountPath(GamepadSingleList(Bindings), path) + CountPair(GamepadPairList(Bindings), path, {});
}

int VelkInputBindingConfigurator::GamepadCompositePathCount(const std::string& path1, const std::string& path2) const {
    // With one path empty, its term is 0 and the other is counted as a single button. With both
    // empty the sum is 0.
    if (path1.empty() || path2.empty())
        return GamepadSinglePathCount(path1) + GamepadSinglePathCount(path2);
    return CountPair(GamepadPairList(Bindings), path1, path2);
}

// Each binding finds itself in its own count, so 1 means unique and a collision starts at 2. Two
// keyboard actions on the same key each count 2, and the first one ends the search.
bool VelkInputBindingConfigurator::HasMultiBindKey() const {
    const auto buttonCollides = [this](const Rebinder& each) {
        return GamepadSinglePathCount(each.EffectivePath()) > 1;
    };
    const auto pairCollides = [this](const RebinderPair& each) {
        return GamepadCompositePathCount(each.modifier.EffectivePath(), each.binding.EffectivePath()) > 1;
    };
    const auto keyCollides = [this](const Rebinder& each) { return KeyboardPathCount(each.EffectivePath()) > 1; };
    return std::ranges::any_of(GamepadSingleList(Bindings), buttonCollides) ||
           std::ranges::any_of(GamepadPairList(Bindings), pairCollides) ||
           std::ranges::any_of(KeyboardList(Bindings), keyCollides);
}

} // namespace Velk::InputRebind
