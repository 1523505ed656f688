#pragma once

namespace Nivora::AssetBundles {

class IProfileEventHandler {
public:
    virtual ~IProfileEventHandler() = default;
    virtual void OnLoadRequest(const std::string& hash, const std::string& name) = 0;
    virtual void OnLoadStart(const std::string& hash, const std::string& name) = 0;
    virtual void OnLoadAbort(const std::string& hash, const std::string& name) = 0;
    virtual void OnLoadSuccess(const std::string& hash, const std::string& name) = 0;
    virtual void OnLoadError(const std::string& hash, const std::string& name, const Error& exception) = 0;
    virtual void OnUnload(const std::string& hash) = 0;
};

/// Broadcasts load events to profilers. The loader itself raises none of them.
namespace ProfileEventService {

void AddHandler(const Ptr<IProfileEventHandler>& handler);
void RemoveHandler(const Ptr<IProfileEventHandler>& handler);

void OnLoadRequest(const std::string& hash, const std::string& name);
void OnLoadStart(const std::string& hash, const std::string& name);
void OnLoadAbort(const std::string& hash, const std::string& name);
void OnLoadSuccess(const std::string& hash, const std::string& name);
void OnLoadError(const std::string& hash, const std::string& name, const Error& exception);
void OnUnload(const std::string& hash);

} // namespace ProfileEventService

} // namespace Nivora::AssetBundles
