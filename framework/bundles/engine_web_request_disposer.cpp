/*
 * Holds finished or finishing loaders in two scene components until they report done and their
 * bundle state has let go of them. A handover finds or creates the component through a static slot
 * and adds a pair; Update then drops the pairs that may go. States are held weakly, so a waiting
 * pair does not keep one alive.
 */
#include "framework/bundles/engine_web_request_disposer.hpp"

#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/bundles/bundles_state.hpp"

namespace HVFramework::Core::AssetBundles {
namespace {

Engine::Ref<EngineWebRequestDisposer>& RequestSlot() {
    static Engine::Ref<EngineWebRequestDisposer> slot;
    return slot;
}

Engine::Ref<WWWDisposer>& WWWSlot() {
    static Engine::Ref<WWWDisposer> slot;
    return slot;
}

// Returns the live component in the slot, or creates an object with one and stores it, so a
// destroyed disposer is replaced at the next handover.
template <class T>
T* Ensure(Engine::Ref<T>& slot, const char* name) {
    if (T* live = slot.get()) return live;
    Engine::GameObject* object = Engine::GameObject::Create(name);
    T* component = object->AddComponent<T>();
    slot = component;
    return component;
}

}  // namespace

// A state that is gone cannot refer to the request, so its pair counts as free to go.
bool EngineWebRequestDisposer::EngineWebRequestPair::IsStateVaild() const {
    std::shared_ptr<BundlesState> state = bundlesState.lock();
    return state && state->engineWebRequest == request;
}

void EngineWebRequestDisposer::AddRequestToDisposer(std::shared_ptr<Engine::BundleWebRequest> request,
                                                    BundlesState* bundlesState) {
    // The state must be owned by a shared_ptr, as SetupTask makes it; otherwise the weak pointer
    // is empty.
    std::weak_ptr<BundlesState> state = bundlesState ? bundlesState->weak_from_this() : std::weak_ptr<BundlesState>();
    Ensure(RequestSlot(), kObjectName)->_requestToDispose.push_back({std::move(request), std::move(state)});
}

EngineWebRequestDisposer* EngineWebRequestDisposer::Instance() { return RequestSlot().get(); }

void EngineWebRequestDisposer::Awake() { Engine::DontDestroyOnLoad(gameObject()); }

void EngineWebRequestDisposer::Update() {
    // Released at once when done: the state no longer refers to a handed-over request.
    for (std::size_t i = _requestToDispose.size(); i-- > 0;) {
        // Erasing at i shifts only entries already visited, so the backward walk skips none. The
        // reference is dead after the erase and must not be used past it.
        const EngineWebRequestPair& pair = _requestToDispose[i];
        if (pair.request && !pair.request->isDone()) continue;
        if (pair.IsStateVaild()) continue;
        _requestToDispose.erase(_requestToDispose.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void EngineWebRequestDisposer::OnDestroy() {
    // Clears the slot only if it still names this object, so a newer disposer is not forgotten.
    if (RequestSlot().get() == this) RequestSlot() = nullptr;
}

bool WWWDisposer::WWWPair::IsStateVaild() const {
    std::shared_ptr<BundlesState> state = bundleState.lock();
    return state && state->www == www;
}

void WWWDisposer::AddwwwToDisposer(std::shared_ptr<Engine::BundleCacheLoader> toDispose, BundlesState* bundleState) {
    std::weak_ptr<BundlesState> state = bundleState ? bundleState->weak_from_this() : std::weak_ptr<BundlesState>();
    Ensure(WWWSlot(), kObjectName)->_wwwsToDispose.push_back({std::move(toDispose), std::move(state)});
}

WWWDisposer* WWWDisposer::Instance() { return WWWSlot().get(); }

void WWWDisposer::Awake() { Engine::DontDestroyOnLoad(gameObject()); }

void WWWDisposer::Update() {
    for (std::size_t i = _wwwsToDispose.size(); i-- > 0;) {
        const WWWPair& pair = _wwwsToDispose[i];
        if (pair.www && !pair.www->isDone()) continue;
        // A loader that is done still stays while its state's www points to it.
        if (pair.IsStateVaild()) continue;
        _wwwsToDispose.erase(_wwwsToDispose.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void WWWDisposer::OnDestroy() {
    if (WWWSlot().get() == this) WWWSlot() = nullptr;
}

}  // namespace HVFramework::Core::AssetBundles
