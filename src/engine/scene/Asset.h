#pragma once

#include "engine/core/Ptr.h"

#include <vector>

namespace Engine {

/// Something that content files hold and others refer to: a data asset, a texture, a template. Instantiating
/// shares the assets that fields refer to, where it copies any other object that they own.
class Asset : public Object {
public:
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    std::string ToString() const override;
    /// The memory that its contents take beside the object, such as pixels or vertices.
    virtual std::size_t HeldBytes() const { return 0; }
    /// Frees the graphics device's copy of it, which the device makes again when it is next drawn.
    virtual void ReleaseGpuCopy() const {}

    /// Keeps something that this asset refers to only by Handle, such as a template from another file.
    void KeepAlive(Ptr<Object> dependency) { m_Dependencies.push_back(std::move(dependency)); }
    const std::vector<Ptr<Object>>& Dependencies() const { return m_Dependencies; }

private:
    std::string m_Name;
    std::vector<Ptr<Object>> m_Dependencies;
};

} // namespace Engine
