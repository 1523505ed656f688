#pragma once

#include "ingame/gimmicks/InteractiveObject.h"

namespace Velk {

class EnchantEffectParameter;
struct AdditionalEffectModel;

/// A map volume that afflicts whoever stands in it with its effects, delivered as damage-free hits, and stops the
/// clocks of all their status effects while they stay inside.
class EnchantAreaGimmickObject final : public ContactWhileInteractionObject {
public:
    /// The one record the area grants, built once the map is ready.
    static constexpr int32_t AREA_EFFECT_ID = 998877;

    /// One character inside, with what it listens to.
    struct AreaCharacterInfo {
        AreaCharacterInfo(const Handle<Character>& character, EnchantAreaGimmickObject& area);
        void Release();

        Handle<Velk::Character> Character;
        Handle<EnchantAreaGimmickObject> Area;
    };

    bool CanInteractByParam(const Handle<Velk::Character>& /*character*/) override { return true; }
    bool IsGrantedAdditionalEffectId(int32_t /*id*/) const { return true; }
    void BeginInteraction(const Handle<Velk::Character>& character, bool isRemoteExecute) override;
    void EndInteraction(const Handle<Velk::Character>& character, bool isRemoteExecute) override;

    void RegisterManaged(const Handle<Velk::Character>& character);
    void ReleaseManaged(const Handle<Velk::Character>& character);
    /// Restarts what it froze of an effect on the character, and grants what the character lacks.
    void GrantEnchant(const Handle<Velk::Character>& character);
    /// Builds the effect record.
    void InitializeBySetting();

    int ManagedCount() const { return static_cast<int>(m_AreaCharacterInfoList.size()); }
    const std::vector<Ptr<AdditionalEffectModel>>& AdditionalEffects() const { return m_AdditionalEffects; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    VELK_REFLECT(EnchantAreaGimmickObject);

    Routine WaitForMap();
    void OnRevive(const Handle<Velk::Character>& character);
    static void RestartClocks(const Velk::Character& character);

    std::vector<AreaCharacterInfo> m_AreaCharacterInfoList;
    std::vector<Ptr<AdditionalEffectModel>> m_AdditionalEffects;
    RoutineHandle m_WaitForMap;
};

} // namespace Velk
