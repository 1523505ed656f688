#pragma once

namespace Nivora::AssetBundles {

class BundleRequestInfo;
class LoadingMethod;

/// Makes the method for each bundle.
class LoadingMethodCreator {
public:
    using Function = Func<Ptr<LoadingMethod>(std::string)>;

    static LoadingMethodCreator FromLambda(Function function);

    Ptr<LoadingMethod> Create(const std::string& name) const;
    LoadingMethodCreator& Offset(uint64_t offset);

private:
    Function m_Func;
    uint64_t m_Offset = 0;
};

/// Turns one request into an open bundle, step by step. It ends by setting the request's bundle or triggering its
/// error.
class LoadingMethod : public Object {
public:
    /// Opens every bundle from its downloaded file.
    static LoadingMethodCreator Default();

    /// Takes the first step at once.
    void Start(Weak<BundleRequestInfo> info);
    /// Takes a step, and says whether the method has finished.
    bool Update();
    Routine Abort();

    /// Where the bundle begins within its file or stream.
    uint64_t Offset() const { return m_Offset; }
    Ptr<LoadingMethod> SetOffset(uint64_t offset);

    virtual bool IsDownloading() const { return false; }
    /// What must be disposed with the bundle, or before another attempt.
    virtual Ptr<IDisposable> GetDisposable() const { return nullptr; }

protected:
    /// One step. False once there is no further one.
    virtual bool LoadingImpl() = 0;
    virtual Routine AbortImpl() = 0;

    BundleRequestInfo& Info() const { return *m_Info; }

private:
    Weak<BundleRequestInfo> m_Info;
    uint64_t m_Offset = 0;
    bool m_IsFinished = false;
};

} // namespace Nivora::AssetBundles
