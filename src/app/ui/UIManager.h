#pragma once

#include "framework/core/Singleton.h"

namespace Velk {

class UIFade;

class UIManager : public Singleton<UIManager> {
public:
    /// Takes one input lock.
    void Lock();
    /// Releases the oldest.
    void Unlock();

    Handle<UIFade> Fade() const;
};

} // namespace Velk
