#pragma once

#include "framework/core/Singleton.h"

namespace Velk {

class UIManager : public Singleton<UIManager> {
public:
    /// Takes one input lock.
    void Lock();
    /// Releases the oldest.
    void Unlock();
};

} // namespace Velk
