#pragma once

#include "app/input/keyconfig/InputKeyIcon.h"
#include "framework/binding/binders/Binder.h"

namespace Velk {

/// The key of a key-config row, in its normal look or that of a collision.
class RebindKeyIcon : public Component {
public:
    /// A key that the keyboard does not have leaves the image as it is.
    void Set(std::string path);
    void SetError(bool isError);

private:
    VELK_REFLECT(RebindKeyIcon);

    /// Searched in order.
    std::vector<Ptr<InputKeyIconAsset>> m_Assets;
    std::vector<Ptr<InputKeyIconAsset>> m_ErrorAssets;
    Handle<Image> m_Image;

    std::string m_Path;
    bool m_IsError = false;
};

class RebindKeyIconBinder final : public DataBinding::Binder<std::string> {
private:
    void OnValueChanged(const std::string& path) override { GetComponent<RebindKeyIcon>()->Set(path); }
};

class RebindKeyIconErrorBinder final : public DataBinding::Binder<bool> {
private:
    void OnValueChanged(const bool& isError) override { GetComponent<RebindKeyIcon>()->SetError(isError); }
};

} // namespace Velk
