#pragma once

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Velk {

class Character;

/// Whether a character's scene object was active when the snapshot was taken.
struct CharacterActiveStateRecord {
    Handle<Engine::SceneObject> SceneObject;
    bool IsActive = false;
};

/// Which characters were shown, so that what hid them (an episode) can show them again when it ends.
class CharacterActiveStateSnapshot {
public:
    CharacterActiveStateSnapshot() = default;
    /// One record per character, in the list's order, of its own active flag.
    explicit CharacterActiveStateSnapshot(const std::vector<Handle<Character>>& list);

    /// Activates again every character that was active and is still registered; hides no one.
    void Apply() const;
    const std::vector<CharacterActiveStateRecord>& Records() const { return m_Records; }

private:
    std::vector<CharacterActiveStateRecord> m_Records;
};

} // namespace Velk
