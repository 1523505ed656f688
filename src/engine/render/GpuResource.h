#pragma once

#include <memory>

namespace Engine {

/// The GPU's copy of a texture, mesh or shader. The device makes it at first use and again after a change.
struct GpuResource {
    virtual ~GpuResource() = default;
};

/// Where an asset keeps its GPU copy.
struct GpuSlot {
    std::unique_ptr<GpuResource> resource;
    bool stale = true;
};

} // namespace Engine
