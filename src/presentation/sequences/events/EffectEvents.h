#pragma once

#include "presentation/effects/EffectEventPlayer.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

/// The effect hash of an element, filled once from the element table.
struct ElementEffectHashes {
    void Initialize(const std::string& effectName, const ElementEffectsStruct& elementEffects);
    /// That of the element when the table has entries, else the plain hash.
    int Get(ElementalType element) const;
    bool IsInitialized() const { return m_EffectHash != 0; }
    /// The effect names to load for the elements that the loader loads.
    static void Declare(SequenceEventAssetLoader& loader, const std::string& effectName,
                        const ElementEffectsStruct& elementEffects);

    int m_EffectHash = 0;
    std::vector<int> m_ElementEffectHashs;
};

/// A looping effect on the character, owned by the event until its end.
class EffectEvent final : public AutoGenerate::EffectEventAutoGenerate {
public:
    void Initalize() override;
    void Begin() override;
    void End() override;
    void Abort() override { End(); }
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;

private:
    VELK_REFLECT(EffectEvent);

    ElementEffectHashes m_Hashes;
    EffectEventPlayer m_Player;
};

/// An effect placed once, which runs out by itself.
class EffectOneshotEvent final : public AutoGenerate::EffectOneshotEventAutoGenerate {
public:
    void Initalize() override;
    void Begin() override;
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;

private:
    VELK_REFLECT(EffectOneshotEvent);

    Handle<Transform> FindNode(const Character& character) const;
    Vector3 Grounded(Vector3 position) const;

    ElementEffectHashes m_Hashes;
};

/// Tweens material values of the character there and back, until the action completes or is cancelled.
class ShaderParamChangeEvent final : public AutoGenerate::ShaderParamChangeEventAutoGenerate {
public:
    void Begin() override;

private:
    VELK_REFLECT(ShaderParamChangeEvent);
};

/// Blends the emission colour, unless a change runs already.
class ChangeEmissionColorEvent final : public AutoGenerate::ChangeEmissionColorEventAutoGenerate {
public:
    void Begin() override;

private:
    VELK_REFLECT(ChangeEmissionColorEvent);
};

class ChangeFaceEvent final : public AutoGenerate::ChangeFaceEventAutoGenerate {
public:
    void Begin() override;

private:
    VELK_REFLECT(ChangeFaceEvent);
};

/// Swaps the weapons between the hands, and back at its end.
class ChangeWeaponNodeEvent final : public AutoGenerate::ChangeWeaponNodeEventAutoGenerate {
public:
    void Begin() override { SwitchParent(); }
    void End() override { SwitchParent(); }
    void Abort() override { SwitchParent(); }

private:
    VELK_REFLECT(ChangeWeaponNodeEvent);

    void SwitchParent() const;
};

} // namespace Velk
