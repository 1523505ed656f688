#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

/// The base of the scenes at the bottom of the stack above the boot: start-up, title, opening, empty and in-game.
/// Each root event puts a new root in place of this one and every screen above it, and a root that ends frees the
/// memory that nothing uses any more.
class RootScene : public AppGameScene {
public:
    static constexpr const char* EventGotoTitle = "ROOT_GOTO_TITLE";
    static constexpr const char* EventGotoStartup = "ROOT_GOTO_START_UP";
    static constexpr const char* EventGotoOpening = "ROOT_GOTO_OPENING";
    static constexpr const char* EventGotoInGame = "ROOT_GOTO_IN_GAME";
    static constexpr const char* EventGotoOutGame = "ROOT_GOTO_OUT_GAME";
    static constexpr const char* EventGotoEmpty = "ROOT_GOTO_OUT_EMPTY";

protected:
    Routine OnDestroyScene() override;

    /// Changes this root and everything above it to a new scene of type T; true, as the event is taken.
    template <std::derived_from<GameScene> T>
    bool TryChange(Value args = {}) {
        Change<T>(std::move(args));
        return true;
    }
    /// The same for a scene of that registered name.
    bool TryChange(std::string_view sceneTypeName, Value args = {});

private:
    VELK_REFLECT(RootScene);

    bool OnGotoTitle();
    bool OnGotoStartup();
    bool OnGotoOpening();
    bool OnGotoInGame(const Value& param);
    bool OnGotoOutGame(const Value& param);
};

} // namespace Velk
