#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/core/Ptr.h"

namespace Velk {

class InteractiveObject;

/// Learns from the gimmicks' trigger volumes which ones its character touches, and queues their contact, tap and
/// contact-while interactions.
class ObjectInteractionModule : public CharacterModule {
public:
    /// The character came into the object's trigger volume.
    void OnEnterObject(const Handle<InteractiveObject>& /*object*/) {
        VELK_PENDING("ObjectInteractionModule::OnEnterObject");
    }
    /// The character left it.
    void OnExitObject(const Handle<InteractiveObject>& /*object*/) {
        VELK_PENDING("ObjectInteractionModule::OnExitObject");
    }
};

} // namespace Velk
