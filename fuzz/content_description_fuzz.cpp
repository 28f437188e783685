// Feeds its input to the engine's content readers through their real load paths: as a scene description
// ("scenes/Fuzz.json"), as a template and as a data asset ("resources/Fuzz.json", also referred to by
// another asset so cycles through it are reached), then runs a frame and resets the engine. Whatever
// the bytes, loading logs and carries on: no crash, no leak, no undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"

namespace {

using namespace Engine;

enum class Mode { First = 0, Second = 1, Third = 7 };

// A data asset with a field of each kind a reader handles, references to its own kind included.
class FuzzNode : public ScriptableObject {
public:
    Ref<FuzzNode> next;
    std::vector<Ref<FuzzNode>> links;
    int count = 0;
    unsigned char small = 0;
    double ratio = 0;
    std::string label;
    Mode mode = Mode::First;
    std::vector<float> values;
    Vector3 where;
    static void Reflect(auto& t) {
        t.Field("next", &FuzzNode::next).Field("links", &FuzzNode::links).Field("count", &FuzzNode::count);
        t.Field("small", &FuzzNode::small).Field("ratio", &FuzzNode::ratio).Field("label", &FuzzNode::label);
        t.Field("mode", &FuzzNode::mode).Field("values", &FuzzNode::values).Field("where", &FuzzNode::where);
    }
};

class FuzzBehaviour : public Behaviour {
public:
    float speed = 1;
    int count = 0;
    long long big = 0;
    bool flag = false;
    std::string text;
    Mode mode = Mode::First;
    Vector2 v2;
    Vector3 v3;
    Vector4 v4;
    Quaternion q;
    Ref<GameObject> target;
    Ref<FuzzBehaviour> buddy;
    Ref<Transform> place;
    Ref<FuzzNode> asset;
    std::vector<int> ints;
    std::vector<bool> bools;
    std::vector<Ref<GameObject>> objects;
    std::vector<std::vector<int>> grid;
    static void Reflect(auto& t) {
        t.Field("speed", &FuzzBehaviour::speed).Field("count", &FuzzBehaviour::count).Field("big", &FuzzBehaviour::big);
        t.Field("flag", &FuzzBehaviour::flag).Field("text", &FuzzBehaviour::text).Field("mode", &FuzzBehaviour::mode);
        t.Field("v2", &FuzzBehaviour::v2).Field("v3", &FuzzBehaviour::v3).Field("v4", &FuzzBehaviour::v4);
        t.Field("q", &FuzzBehaviour::q).Field("target", &FuzzBehaviour::target).Field("buddy", &FuzzBehaviour::buddy);
        t.Field("place", &FuzzBehaviour::place).Field("asset", &FuzzBehaviour::asset).Field("ints", &FuzzBehaviour::ints);
        t.Field("bools", &FuzzBehaviour::bools).Field("objects", &FuzzBehaviour::objects).Field("grid", &FuzzBehaviour::grid);
    }
};

struct Setup {
    Setup() {
        // Every input logs; printing each line would drown the fuzzer's own output.
        Debug::AddSink([](const LogEntry&) {});
        Settings settings;  // no shipped folder: only the memory source answers
        Initialize(settings);
        RegisterType<FuzzNode>("Fuzz.Node");
        RegisterType<FuzzBehaviour>("Fuzz.Behaviour");
    }
    std::shared_ptr<MemorySource> source = std::make_shared<MemorySource>("fuzz input");
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    std::string input(reinterpret_cast<const char*>(data), size);
    auto& source = *setup.source;
    source.Clear();
    source.Set("scenes/Fuzz.json", input);
    source.Set("resources/Fuzz.json", input);
    source.Set("resources/Other.json", R"({"type": "Fuzz.Node", "fields": {"next": "@Fuzz", "links": ["@Other"]}})");
    Content::AddSource(setup.source, 10);  // the reset below removes it

    SceneManager::LoadScene("Fuzz");
    SceneManager::LoadScene("Fuzz", LoadSceneMode::Additive);
    if (GameObject* t = Resources::LoadTemplate("Fuzz")) Instantiate(t);
    Resources::LoadAsset("Other");
    Resources::LoadAsset("Fuzz");
    Resources::LoadText("Fuzz");
    Step(1.0f / 60.0f);
    Reset();
    return 0;
}
