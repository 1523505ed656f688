#pragma once

#include "outgame/header/UIOutGameHeaderViewModel.h"

namespace Velk {

/// A screen that shows the header of the menus, and which of its parts.
class IHasOutGameHeader {
public:
    virtual ~IHasOutGameHeader() = default;
    /// May be empty, which hides the name plate.
    virtual std::string Title() const = 0;
    virtual bool IsActiveHome() const = 0;
    virtual bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const = 0;
};

/// A screen that changes the header further once it was set up for it.
class IOutGameHeaderActivateHandle {
public:
    virtual ~IOutGameHeaderActivateHandle() = default;
    virtual void OnActiveOutGameHeader() = 0;
};

} // namespace Velk
