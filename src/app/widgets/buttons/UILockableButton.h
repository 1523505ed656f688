#pragma once

#include "engine/ui/widgets/Button.h"

namespace Velk {

/// A button that can look locked: grey over its images and those of its active descendants. It still takes clicks.
class UILockableButton : public Button {
public:
    bool isLocking() const { return m_IsLocking; }
    void SetIsLocking(bool isLocking);

private:
    VELK_REFLECT(UILockableButton);

    bool m_IsLocking = false;
};

} // namespace Velk
