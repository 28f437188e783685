#pragma once
// A loaded scene, as a small value: a handle into the scene list. An unloaded or unknown handle is
// not valid. The "DontDestroyOnLoad" scene holds the objects kept across scene loads.
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    const std::string& path() const;
    int buildIndex() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

private:
    int handle_ = 0;
};

enum class LoadSceneMode { Single, Additive };

}  // namespace Engine
