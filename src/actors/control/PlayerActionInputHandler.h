#pragma once

#include "app/input/actions/ActionMaps.h"

namespace Velk {

/// Turns the actions of the Player map into requests on the controlled unit.
class PlayerActionInputHandler final : public Object, public IPlayerActions {
public:
    void Initialize(const Ptr<InputAction>& /*move*/, const Ptr<InputAction>& /*look*/,
                    const Ptr<InputAction>& /*lockOn*/) {
        VELK_PENDING("PlayerActionInputHandler::Initialize");
    }
    void Update() { VELK_PENDING("PlayerActionInputHandler::Update"); }

    void OnMove(const InputContext&) override { VELK_PENDING("PlayerActionInputHandler::OnMove"); }
    void OnLook(const InputContext&) override { VELK_PENDING("PlayerActionInputHandler::OnLook"); }
    void OnAttack(const InputContext&) override { VELK_PENDING("PlayerActionInputHandler::OnAttack"); }
    void OnStep(const InputContext&) override { VELK_PENDING("PlayerActionInputHandler::OnStep"); }
    void OnLockOn(const InputContext&) override { VELK_PENDING("PlayerActionInputHandler::OnLockOn"); }
    void OnOpmon1(const InputContext&) override { VELK_PENDING("PlayerActionInputHandler::OnOpmon1"); }
    void OnOpmon2(const InputContext&) override { VELK_PENDING("PlayerActionInputHandler::OnOpmon2"); }
    void OnCharacterChange1(const InputContext&) override {
        VELK_PENDING("PlayerActionInputHandler::OnCharacterChange1");
    }
    void OnCharacterChange2(const InputContext&) override {
        VELK_PENDING("PlayerActionInputHandler::OnCharacterChange2");
    }
    void OnLongTapSkill(const InputContext&) override { VELK_PENDING("PlayerActionInputHandler::OnLongTapSkill"); }
    void OnOmegaDrive(const InputContext&) override { VELK_PENDING("PlayerActionInputHandler::OnOmegaDrive"); }
    void OnInteractGimmick(const InputContext&) override {
        VELK_PENDING("PlayerActionInputHandler::OnInteractGimmick");
    }
    void OnInteractGimmickSub(const InputContext&) override {
        VELK_PENDING("PlayerActionInputHandler::OnInteractGimmickSub");
    }
    void OnFlickSkillUp(const InputContext&) override { VELK_PENDING("PlayerActionInputHandler::OnFlickSkillUp"); }
    void OnFlickSkillDown(const InputContext&) override { VELK_PENDING("PlayerActionInputHandler::OnFlickSkillDown"); }
    void OnFlickSkillLeft(const InputContext&) override { VELK_PENDING("PlayerActionInputHandler::OnFlickSkillLeft"); }
    void OnFlickSkillRight(const InputContext&) override {
        VELK_PENDING("PlayerActionInputHandler::OnFlickSkillRight");
    }

    Action<> OnInputFlickSkill;
};

} // namespace Velk
