#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Velk {
class Character;
}

/// Tools of the developer builds for looking at monster models outside the game.
namespace Velk::Debugs {

/// Drives one aspect of a viewed character.
class MonsterController : public Object {
public:
    void SetCharacter(Handle<Velk::Character> character);

    Handle<Velk::Character> Character;

protected:
    virtual void OnSetCharacter() {}
};

/// Moves, turns and scales the character.
class MonsterTransformController : public MonsterController {
public:
    struct Parameter {
        Vector3 Position;
        Quaternion Rotation = Quaternion::Identity();
        Vector3 Scale = Vector3::One();
    };

    /// Reads the character's local placement into `Param`.
    void SetParameterFromInstance();
    /// Writes `Param` back to the character.
    void Apply();

    Parameter Param;
};

/// A character under view, with the controllers that drive it.
class MonsterViewer final : public Object, public IDisposable {
public:
    explicit MonsterViewer(Handle<Velk::Character> character) : Character(std::move(character)) {}

    template <class T>
    Ptr<T> CreateController() {
        const Ptr<T> controller = Make<T>();
        controller->SetCharacter(Character);
        return controller;
    }

    /// Destroys the character's scene object.
    void Dispose() override;

    Handle<Velk::Character> Character;
    /// The owner's, for its own use.
    Handle<Engine::Camera> Camera;
};

} // namespace Velk::Debugs
