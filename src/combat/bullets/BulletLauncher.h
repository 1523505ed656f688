#pragma once

namespace Velk {

class Character;

/// Fires a character's bullets.
class IBulletLauncher : public Object {
public:
    /// Stops every bullet this launcher fired.
    virtual void Clear() = 0;
};

/// The launcher every character gets by default: it takes pooled bullets from the bullet manager.
class BulletLauncher : public IBulletLauncher {
public:
    void Clear() override { VELK_PENDING("BulletLauncher::Clear"); }
};

} // namespace Velk
