#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

class Character;
class IPlayerControllerModule;
struct PlayerSkillModel;

/// The base of the skill modules, with the long-tap life cycle.
class SkillModule : public CharacterModule {
public:
    /// The controller module that drives it; none without one.
    virtual Ptr<IPlayerControllerModule> ControllerModule() const {
        VELK_PENDING("SkillModule::ControllerModule");
        return nullptr;
    }
    virtual void LoadAssets() { VELK_PENDING("SkillModule::LoadAssets"); }
    /// Aborts the long-tap skill while it is kept or on.
    virtual void AbortLongTap() { VELK_PENDING("SkillModule::AbortLongTap"); }
    virtual bool CanUseSkill() const {
        VELK_PENDING("SkillModule::CanUseSkill");
        return false;
    }
};

/// Makes the skill module that a skill's module record names.
class SkillModuleHelper {
public:
    /// Into the character's long-tap skill slot; none when the skill carries no module.
    static Ptr<SkillModule> AttachLongTapSkill(Character& /*character*/, const Ptr<PlayerSkillModel>& /*skill*/) {
        VELK_PENDING("SkillModuleHelper::AttachLongTapSkill");
        return nullptr;
    }
    /// Without a slot; none when the skill carries no module.
    static Ptr<SkillModule> AttachSkill(Character& /*character*/, const Ptr<PlayerSkillModel>& /*skill*/) {
        VELK_PENDING("SkillModuleHelper::AttachSkill");
        return nullptr;
    }
};

} // namespace Velk
