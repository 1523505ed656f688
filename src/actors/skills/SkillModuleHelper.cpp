/*
 * Turns a skill's module record into a module that is attached to the character and initialized,
 * or into nothing. The record's type selects the class, whether it runs by long tap, and an extra
 * control if it has one. Record sizes are checked before attaching, so a refusal there leaves the
 * character as it was; the module's own values are checked after Initialize, so a refusal at that
 * point has to detach it again.
 */
#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/skills/HeavyMagicMultiLockMissile.h"
#include "actors/skills/HeavyMagicStepWarp.h"
#include "actors/skills/HyperModeExSkillModule.h"
#include "actors/skills/PowerSkillModules.h"
#include "actors/skills/SkillModule.h"
#include "actors/skills/StrikeSkillModules.h"
#include "actors/skills/WideSkillModules.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"

namespace Velk {

namespace {

struct ModuleKind {
    Ptr<SkillModule> module;
    bool isLongTap = false;
    Ptr<IPlayerSkillControllerModule> advancedCtrl;
};

// Ctrl stays void for a class without input rules of its own, and advancedCtrl is then null: the
// Guard kind has none, while HitBoost gets a WideHitBoostControl.
template <class T, class Ctrl = void>
ModuleKind Kind(bool isLongTap) {
    ModuleKind kind{Make<T>(), isLongTap, nullptr};
    if constexpr (!std::is_void_v<Ctrl>)
        kind.advancedCtrl = Make<Ctrl>();
    return kind;
}

ModuleKind KindOf(PlayerSkillModuleType type) {
    using enum PlayerSkillModuleType;
    switch (type) {
    case MultiMissile:
        return Kind<HeavyMagicMultiLockMissileLongTapSkillModule>(true);
    case Guard:
        return Kind<PowerGuardLongTapSkillModule>(true);
    case SpeedRush:
        return Kind<StrikeSpeedRushLongTapSkillModule>(true);
    case ExHyperMode:
        return Kind<HyperModeExSkillModule>(false);
    case HitBoost:
        return Kind<WideHitBoostLongTapSkillModule, WideHitBoostControl>(true);
    case Counter:
        return Kind<PowerCounterLongTapSkillModule>(true);
    case StepWarp:
        return Kind<HeavyMagicStepWarpLongTapSkillModule, HeavyMagicStepWarpControl>(true);
    case GliderAttack:
        return Kind<StrikeGriderAttackLongTapSkillModule, StrikeGriderAttackControl>(true);
    case SwingAttack:
        return Kind<WideSwingAttackLongTapSkillModule, WideSwingAttackControl>(true);
    }
    // A type without a case gives an empty module, and AttachSkillModule then returns null without
    // logging.
    return {};
}

void ReportRefused(const PlayerSkillModel& skill, const std::string& why) {
    EngineLog::Error(Format("Skill {0} gets no module: {1}", skill.PlayerSkillId, why));
}

/// What keeps the record from making a working module, before it is attached; empty when nothing does.
std::string CheckRecords(const SkillModule& module, const PlayerSkillModel& skill,
                         const PlayerSkillModuleModel& record) {
    const auto values = static_cast<int>(record.Values.size());
    // Longer records pass, shorter ones do not. The guard module asks for 6 values and 4 statuses,
    // so 5 values are refused and 7 are accepted. A class that overrides neither count asks for 0
    // and passes here.
    if (values < module.RequiredValueCount())
        return Format("its module record holds {0} values of the {1} it needs", values, module.RequiredValueCount());
    const auto statuses = static_cast<int>(skill.Statuses.size());
    if (statuses < module.RequiredStatusCount())
        return Format("it has {0} statuses of the {1} its module plays", statuses, module.RequiredStatusCount());
    return {};
}

} // namespace

Ptr<SkillModule> SkillModuleHelper::AttachSkillModule(const Ptr<PlayerSkillModel>& skill, Character& character,
                                                      OptionalModule<SkillModule>* slot) {
    const Ptr<PlayerSkillModuleModel> record = skill ? skill->Module : nullptr;
    if (!record)
        return nullptr;
    ModuleKind kind = KindOf(record->ModuleType);
    if (!kind.module)
        return nullptr;
    if (const std::string why = CheckRecords(*kind.module, *skill, *record); !why.empty()) {
        ReportRefused(*skill, why);
        return nullptr;
    }
    // Attaching comes before Initialize because OnAttach sets the character that Initialize passes
    // to the controllers; in the other order they would receive an empty handle.
    if (slot)
        slot->Attach(kind.module);
    else
        character.AttachModule(kind.module);
    kind.module->Initialize(skill, record, kind.isLongTap, kind.advancedCtrl);
    if (const std::string why = kind.module->CheckValues(); !why.empty()) {
        ReportRefused(*skill, why);
        // Detached by the same way it was attached, so that a refused module stays neither in the
        // slot nor on the character.
        if (slot)
            slot->Detach();
        else
            character.DetachModule(kind.module);
        return nullptr;
    }
    return kind.module;
}

} // namespace Velk
