#pragma once

#include "actors/character/CharacterModule.h"
#include "actors/character/CharacterSound.h"
#include "actors/targeting/ITargetable.h"
#include "combat/enchant/GrantEnchant.h"
#include "engine/scene/Component.h"

namespace Velk {

/// What the placeholder targets share: a point that can be aimed and looked at, and that every distance put to it
/// answers 1, so that it is neither nearer nor farther than another placeholder.
class PlaceholderTarget : public Component, public ITargetable {
public:
    Vector3 GetBulletTargetPosition() const override { return GetPosition(); }
    Handle<Character> GetCharacter() const override { return nullptr; }
    bool CanTarget() const override { return true; }
    bool CanLookAt() const override { return true; }
    float GetSqrMagnitude(const Vector3& /*point*/) const override { return 1; }
    float GetTargetRadius() const override { return 1; }
    float GetTargetUIRadius() const override { return 1; }
};

/// A target that is only a point in the world: its scene object's transform.
class DummyTransformTarget final : public PlaceholderTarget {
public:
    const Handle<Transform>& GetTransform() const override { return Component::GetTransform(); }
    Vector3 GetPosition() const override;

private:
    VELK_REFLECT(DummyTransformTarget);
};

/// A target that stands for the current player character, whichever unit that is when asked; the origin while there
/// is none.
class DummyCurrentPlayerTarget final : public PlaceholderTarget {
public:
    const Handle<Transform>& GetTransform() const override;
    Vector3 GetPosition() const override;

private:
    VELK_REFLECT(DummyCurrentPlayerTarget);
};

/// An enchantment granter that never grants: for models shown in menus.
class DummyGrantEnchant final : public Object, public IGrantEnchant {
public:
    void Apply(const Ptr<AdditionalEffectModel>& /*effect*/, const Ptr<ISkillModel>& /*skill*/,
               const Handle<Character>& /*grantor*/) override {}
    void Disable() override {}
    void Enable() override {}
    void SetGuard(bool /*guard*/) override {}
    bool IsActive() const { return false; }
    void SetActive(bool /*active*/) {}
};

/// The sound module of a model that plays a skill in a menu: its sounds play as interface sounds wherever the skill
/// places them, and all of them can be stopped at once.
class SkillPreviewCharacterSound final : public CharacterModule, public ICharacterSound {
public:
    /// Always as a system sound with a playback and no target; none, recording nothing, without a sound manager.
    Ptr<Sound::SoundPlayback> PlaySE(int32_t soundId, float volume, float pitch, bool isLoop,
                                     const Handle<Transform>& target, SoundDef::TYPE soundType,
                                     bool isRequirePlayback) override;
    /// Stops every sound still playing.
    void StopAll();
    /// The sounds started that have not stopped.
    std::size_t PlayingCount() const { return m_Sounds.size(); }

private:
    void OnStopped(const Ptr<Sound::SoundPlayback>& playback);

    std::vector<Ptr<Sound::SoundPlayback>> m_Sounds;
};

} // namespace Velk
