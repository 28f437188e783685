#pragma once
// What levels read of the running game: whether it runs (A/B variants apply only then), the A/B
// variant index, the active scene's name (a repetition level keeps the variant whose scene is loaded)
// and the player's inventory (lent weapons). The hub implements it once it exists; without one the
// defaults below answer.
#include <memory>
#include <string>

namespace User {
class Inventory;
}

namespace Levels {

class ILevelContext {
public:
    virtual ~ILevelContext() = default;
    virtual bool IsGameRunning() const = 0;
    // The A/B variant index of special levels (the hub's RegionResorting setting).
    virtual int RegionResorting() const = 0;
    virtual std::string ActiveSceneName() const = 0;
    // The player's inventory, or absent; valid for the current call.
    virtual User::Inventory* PlayerInventory() const = 0;
};

// Running, index 0, the engine's active scene, no inventory.
class DefaultLevelContext : public ILevelContext {
public:
    bool IsGameRunning() const override { return true; }
    int RegionResorting() const override { return 0; }
    std::string ActiveSceneName() const override;
    User::Inventory* PlayerInventory() const override { return nullptr; }
};

// The installed context (the default one when none is installed). Setting absent restores the default.
ILevelContext& LevelContext();
void SetLevelContext(std::shared_ptr<ILevelContext> context);

}  // namespace Levels
