/*
 * Carries out what scene objects do at run time: own components, switch on and off, deliver named
 * messages, and be found, ordered and moved between scenes. A GameObject keeps its own flags and
 * component list, while the shared World runs lifecycle callbacks, handles destruction and holds
 * the scene root lists and the per-type component lists that searches read. Callbacks and handlers
 * may destroy objects in mid-call, so message delivery copies handles first and tests them again
 * before use. The detail functions feed the FindObjectOfType templates: they pick the lists that
 * can match, filter candidates and decide which of two components comes first.
 */
#include "engine/scene/game_object.hpp"

#include <fmt/format.h>

#include <array>
#include <deque>

#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/internal/layer_writes.hpp"
#include "engine/scene/internal/world.hpp"

namespace Engine {

namespace {
// Goes up when set_layer really changes a layer, so a reader can compare two values to learn
// whether any layer changed in between.
std::uint64_t layerWrites = 0;
}  // namespace

std::uint64_t detail::LayerWrites() { return layerWrites; }

// ---- GameObject ------------------------------------------------------------------------------------

GameObject::GameObject(std::string name, bool rect) : Object(std::move(name)) {
    // The Transform is wired by hand instead of through AttachComponent, so the World is not told
    // of it here. Marking it awoken keeps a later Awake from being due, and pushing it first gives
    // components_ its fixed order.
    Transform* t = rect ? new RectTransform() : new Transform();
    t->gameObject_ = this;
    t->type_ = rect ? &TypeInfoFor<RectTransform>() : &TypeInfoFor<Transform>();
    t->awoken_ = true;
    transform_ = t;
    components_.push_back(t);
}

GameObject::~GameObject() {
    // Frees the Transform too, as it is the first entry of components_; transform_ is a second
    // pointer to it and must not be deleted separately.
    for (Component* c : components_) delete c;
}

GameObject* GameObject::Create(std::string name, bool rect) {
    World& w = World::Get();
    return w.NewGameObject(std::move(name), rect, SceneManager::GetActiveScene().handle());
}

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

void GameObject::set_layer(int layer) {
    // An out-of-range layer is logged and the old one kept. The range matches the 32 bits of the
    // masks that LayerMask::GetMask builds.
    if (layer < 0 || layer > 31) {
        Debug::LogError(fmt::format("A game object can only be in one layer. The layer needs to be in the range [0...31]; \"{}\" was given {}",
                                    name(), layer),
                        this);
        return;
    }
    if (layer != layer_) ++layerWrites;
    layer_ = layer;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // A root has no parent to switch it off, so it counts as standing under an active one. Under
    // an inactive parent activeSelf_ still changes, and the false passed on tells the World that
    // the object stays inactive in the hierarchy.
    bool parentActive = transform_->parent_ ? transform_->parent_->gameObject()->activeInHierarchy_ : true;
    // OnDisable or OnEnable may destroy the object: the notice goes only to a transform still alive.
    Ref<Transform> node(transform_);
    World::Get().RefreshActive(this, parentActive);
    if (node) NotifyLayout(*node, LayoutChange::Activity);
}

Scene GameObject::scene() const { return Scene(sceneHandle_); }

Component* GameObject::AttachComponent(Component* component, const TypeInfo& type) {
    World::Scope scope;  // the component's memory outlives this call even if its Awake destroys it
    // Owner and type are set before the World hears of the component, because Awake may run inside
    // OnComponentAttached and use both.
    component->gameObject_ = this;
    component->type_ = &type;
    components_.push_back(component);
    Ref<Component> self(component);
    World::Get().OnComponentAttached(component);
    // Null when the component was destroyed during its own Awake or OnEnable, so callers must test
    // the result even though creation succeeded.
    return self.get();
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) {
        Debug::LogError(fmt::format("AddComponent: no component type named \"{}\" is registered", typeName), this);
        return nullptr;
    }
    return AddComponent(*type);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.isComponent || !type.create) {
        Debug::LogError(fmt::format("AddComponent: \"{}\" cannot be created as a component", type.fullName), this);
        return nullptr;
    }
    auto* c = static_cast<Component*>(type.create());
    return AttachComponent(c, type);
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    // An unknown type name gives a quiet nullptr here, while AddComponent logs an error for it.
    if (!type || !type->isEngineType) return nullptr;
    for (Component* c : components_)
        if (IsAlive(c) && type->isEngineType(*c)) return c;
    return nullptr;
}

namespace {

// Reusable lists for the handles a delivery copies before calling out (a handler may destroy or add
// components): one per nesting level, kept between calls, so a message allocates nothing once warm.
template <class T>
class Scratch {
public:
    Scratch() {
        // Depth() is the index of the next free list. The first Scratch finds depth 0 and an empty
        // pool, adds list 0 and leaves depth at 1; one nested inside it takes list 1. Pool and
        // depth exist once per T and are not synchronised, so delivery has to stay on one thread.
        auto& pool = Pool();
        if (Depth() == pool.size()) pool.emplace_back();
        list_ = &pool[Depth()++];
        list_->clear();
    }
    ~Scratch() {
        // clear() drops the handles but keeps the capacity, which is what spares the next use of
        // this level an allocation. Levels must end in reverse order of their start, which holds
        // as long as a Scratch is a local variable.
        list_->clear();
        --Depth();
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<T>& operator*() { return *list_; }
    std::vector<T>* operator->() { return list_; }

private:
    // A deque: growing it for a deeper level leaves the outer levels' lists where they are.
    static std::deque<std::vector<T>>& Pool() {
        static std::deque<std::vector<T>> pool;
        return pool;
    }
    static size_t& Depth() {
        static size_t depth = 0;
        return depth;
    }
    std::vector<T>* list_;
};

// Delivers to every component of `go` that answers the message; answers how many did.
int Deliver(GameObject* go, std::string_view message, const MessageArg& arg) {
    if (!go->activeInHierarchy()) return 0;
    int received = 0;
    Scratch<Ref<Component>> comps;
    for (Component* c : go->components())
        if (c->type().FindMethod(message)) comps->emplace_back(c);
    for (auto& ref : *comps) {
        Component* c = ref.get();
        // An earlier handler in this same delivery may have destroyed this component; it is then
        // skipped and not counted.
        if (!c) continue;
        const MethodInfo* m = c->type().FindMethod(message);
        // Counted before the call, so a handler whose argument does not fit still counts as a
        // receiver: the mismatch is logged, but no "has no receiver" error follows.
        ++received;
        bool ok = true;
        World::Get().CallSafely(c, "message handler", [&] { ok = m->invoke(*c, arg); });
        // The handle is tested again because the handler itself may have destroyed the component
        // that the log would name.
        if (!ok && ref)
            Debug::LogError(fmt::format("Failed to call function {} of class {}: the argument does not fit its parameter",
                                        message, c->type().fullName),
                            c);
    }
    return received;
}

void NoReceiver(std::string_view message, const Ref<GameObject>& go, std::string_view name, SendMessageOptions options) {
    if (options == SendMessageOptions::RequireReceiver)
        Debug::LogError(fmt::format("SendMessage {} has no receiver! (object \"{}\")", message, name), go.get());
}

void DeliverTree(GameObject* go, std::string_view message, const MessageArg& arg, int& received) {
    Ref<GameObject> self(go);
    received += Deliver(go, message, arg);
    // If a handler destroyed this object, its children are not visited; reading its transform
    // would no longer be valid.
    if (!self) return;
    Scratch<Ref<Transform>> children;
    // Children are copied as handles because a handler may reparent or destroy siblings, which
    // would upset a loop over the live list. A child added during the delivery to its siblings
    // does not get the message.
    children->assign(go->transform()->children().begin(), go->transform()->children().end());
    for (auto& child : *children)
        if (child) DeliverTree(child->gameObject(), message, arg, received);
}

}  // namespace

void GameObject::SendMessage(std::string_view message, const MessageArg& arg, SendMessageOptions options) {
    World::Scope scope;
    Ref<GameObject> self(this);
    // name() is read after the handlers have run; the scope keeps this object's memory valid until
    // then, even if one of them destroyed it.
    if (Deliver(this, message, arg) == 0) NoReceiver(message, self, name(), options);
}

void GameObject::SendMessageUpwards(std::string_view message, const MessageArg& arg, SendMessageOptions options) {
    World::Scope scope;
    Ref<GameObject> self(this);
    int received = 0;
    Scratch<Ref<GameObject>> chain;
    // The whole chain up to the root is fixed before the first delivery, so a handler that
    // reparents the object does not change who is asked. Inactive ancestors are in the chain, but
    // Deliver passes them over.
    for (Transform* t = transform_; t; t = t->parent()) chain->emplace_back(t->gameObject());
    for (auto& go : *chain)
        if (go) received += Deliver(go.get(), message, arg);
    if (received == 0) NoReceiver(message, self, name(), options);
}

void GameObject::BroadcastMessage(std::string_view message, const MessageArg& arg, SendMessageOptions options) {
    World::Scope scope;
    Ref<GameObject> self(this);
    int received = 0;
    DeliverTree(this, message, arg, received);
    if (received == 0) NoReceiver(message, self, name(), options);
}

GameObject* GameObject::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto roots = detail::AllRootObjects();
    // Any slash makes the name a path. For "/A/B/C" the leading slash is dropped, "A" is compared
    // with the root names and "B/C" is looked up below the matching root. "/A" has no further
    // slash, so the root itself is the answer.
    if (name.find('/') != std::string_view::npos) {
        std::string_view path = name;
        if (path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (GameObject* root : roots) {
            if (!root->activeInHierarchy() || root->name() != first) continue;
            if (slash == std::string_view::npos) return root;
            Transform* t = root->transform()->Find(path.substr(slash + 1));
            // A miss or an inactive target does not end the search: another root may bear the same
            // name, and the loop goes on to it.
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    for (GameObject* root : roots) {
        // The false argument leaves out inactive subtrees. The callback answers false once it has
        // a hit, which ends the walk.
        root->ForEachInTree(false, [&](const GameObject& go) {
            if (go.name() == name) found = const_cast<GameObject*>(&go);
            return found == nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // Gathers every match before taking the first, so it costs as much as FindGameObjectsWithTag.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : detail::AllRootObjects())
        root->ForEachInTree(false, [&](const GameObject& go) {
            if (go.tag_ == tag) out.push_back(const_cast<GameObject*>(&go));
            return true;
        });
    return out;
}

// ---- Component --------------------------------------------------------------------------------------

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
// A component has no name of its own while attached: it reads its object's name, and set_name
// below renames that object.
const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }
void Component::set_name(std::string name) {
    if (gameObject_) gameObject_->set_name(std::move(name));
}
// From here on the forwarding calls need an attached component, as gameObject_ is used without a
// test.
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }
void Component::SendMessage(std::string_view m, const MessageArg& a, SendMessageOptions o) const {
    gameObject_->SendMessage(m, a, o);
}
void Component::SendMessageUpwards(std::string_view m, const MessageArg& a, SendMessageOptions o) const {
    gameObject_->SendMessageUpwards(m, a, o);
}
void Component::BroadcastMessage(std::string_view m, const MessageArg& a, SendMessageOptions o) const {
    gameObject_->BroadcastMessage(m, a, o);
}

// ---- Behaviour --------------------------------------------------------------------------------------

Behaviour::~Behaviour() = default;

void Behaviour::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    World& w = World::Get();
    // On an inactive object, or while callbacks are suspended, only the flag changes and no
    // callback runs from here.
    if (!gameObject() || !gameObject()->activeInHierarchy() || w.callbacksSuspended()) return;
    // A behaviour that was not awoken before gets its Awake at this first enabling, ahead of
    // SetBehaviourEnabled. The flag is set first so that toggling enabled from within Awake cannot
    // start a second one.
    if (value && !awoken_) {
        awoken_ = true;
        w.CallSafely(this, "Awake", [this] { Awake(); });
    }
    w.SetBehaviourEnabled(this, value);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

// ---- object functions ----------------------------------------------------------------------------------

void Destroy(Object* object, float delaySeconds) { World::Get().QueueDestroy(object, delaySeconds); }

void DestroyImmediate(Object* object) { World::Get().DestroyNow(object); }

void DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!IsAlive(go) || go->isTemplate()) return;
    GameObject* root = go->transform()->root()->gameObject();
    if (root != go)
        Debug::LogWarning(fmt::format("DontDestroyOnLoad only works for root objects; \"{}\" keeps its root \"{}\"",
                                      go->name(), root->name()),
                          go);
    World& w = World::Get();
    // Already in the kept scene, so repeated calls change nothing.
    if (root->sceneHandle_ == w.keptScene.handle) return;
    // The root leaves its old list while it still carries that scene's handle, and joins the kept
    // list once the whole tree has the new one.
    w.RemoveRoot(root);
    std::vector<GameObject*> tree;
    // Each object stores its own scene handle, and scene() reads it without climbing to the root,
    // so the entire subtree has to be rewritten.
    std::function<void(GameObject*)> move = [&](GameObject* g) {
        g->sceneHandle_ = w.keptScene.handle;
        for (Transform* child : g->transform()->children()) move(child->gameObject());
    };
    move(root);
    w.AddRoot(root);
}

namespace detail {

std::vector<GameObject*> AllRootObjects() {
    World& w = World::Get();
    std::vector<GameObject*> out;
    for (auto& s : w.scenes)
        if (s.loaded) out.insert(out.end(), s.roots().begin(), s.roots().end());
    out.insert(out.end(), w.keptScene.roots().begin(), w.keptScene.roots().end());
    return out;
}

int TypeListCount() { return static_cast<int>(World::Get().typeLists().size()); }

const std::vector<Component*>& TypeList(int list) { return World::Get().typeLists()[list]; }

void UpdateTypeMatches(TypeMatches& matches, bool (*isT)(const Component*)) {
    const auto& lists = World::Get().typeLists();
    auto test = [&](int list) {
        // The result means "decided", not "matches": an empty list has no component to test and
        // stays open. One member speaks for the list, since a list holds a single exact type.
        if (lists[list].empty()) return false;
        if (isT(lists[list].front())) matches.lists.push_back(list);
        return true;
    };
    // Lists left open earlier are retried before new ones are scanned, so none is tested twice in
    // a call. With list sizes 3, 0, 2 the first call decides lists 0 and 2 and leaves 1 untested;
    // once list 1 gains a member, a later call decides it and drops it from untested.
    std::erase_if(matches.untested, test);
    for (; matches.scanned < static_cast<int>(lists.size()); ++matches.scanned)
        if (!test(matches.scanned)) matches.untested.push_back(matches.scanned);
    // Lists keep their index for the world's lifetime; keep the matches in that order.
    std::sort(matches.lists.begin(), matches.lists.end());
}

bool Findable(const Component* c, bool includeInactive) {
    const GameObject* go = c->gameObject();
    return !go->isTemplate() && (includeInactive || go->activeInHierarchy());
}

namespace {
int SceneRank(int handle) {
    World& w = World::Get();
    // A scene's rank is its position in the World's list, not its handle value.
    for (size_t i = 0; i < w.scenes.size(); ++i)
        if (w.scenes[i].handle == handle) return static_cast<int>(i);
    return static_cast<int>(w.scenes.size());  // the kept scene comes last
}
int Depth(const Transform* t) {
    int d = 0;
    for (; t->parent(); t = t->parent()) ++d;
    return d;
}
}  // namespace

bool BeforeInWorldOrder(const Component* a, const Component* b) {
    const GameObject* ga = a->gameObject();
    const GameObject* gb = b->gameObject();
    // Components of one object follow their order in components_. Comparing a component with
    // itself must answer false, because std::sort needs a strict ordering.
    if (ga == gb) {
        for (Component* c : ga->components()) {
            if (c == a) return c != b;
            if (c == b) return false;
        }
        return false;
    }
    const Transform* ta = ga->transform();
    const Transform* tb = gb->transform();
    // Both sides are first raised to the same depth, so that the loop further down can climb in
    // step and meet at a common parent.
    int da = Depth(ta), db = Depth(tb);
    // An ancestor comes before its descendants (pre-order).
    while (da > db) { ta = ta->parent(); --da; }
    while (db > da) { tb = tb->parent(); --db; }
    // Meeting here means one object is an ancestor of the other. If a is at depth 1 and b at depth
    // 3, only tb climbed, ta is still a's own transform and a comes first; with the roles swapped
    // ta has moved and the answer is false.
    if (ta == tb) return ta == ga->transform();
    // Ends at siblings, or at two roots, whose parents are both null. Roots have no shared parent
    // to order them, so they are compared by scene and then by rootIndex_.
    while (ta->parent() != tb->parent()) {
        ta = ta->parent();
        tb = tb->parent();
    }
    if (ta->parent()) return ta->GetSiblingIndex() < tb->GetSiblingIndex();
    const GameObject* ra = ta->gameObject();
    const GameObject* rb = tb->gameObject();
    if (ra->sceneHandle_ != rb->sceneHandle_) return SceneRank(ra->sceneHandle_) < SceneRank(rb->sceneHandle_);
    return ra->rootIndex_ < rb->rootIndex_;
}

}  // namespace detail

// ---- layers ---------------------------------------------------------------------------------------------

namespace {
std::array<std::string, 32> BuiltInLayerNames() {
    // Entries not set below stay empty, which marks a layer as unnamed.
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}
std::array<std::string, 32>& LayerNames() {
    // Built on first use, so the table is ready even for a caller that runs during static
    // initialisation.
    static std::array<std::string, 32> names = BuiltInLayerNames();
    return names;
}
// Layer names set by a run (content, tests) do not leak into the next one.
const bool kLayerNamesReset = RegisterResetHook("Engine.LayerNames", [] { LayerNames() = BuiltInLayerNames(); });
}  // namespace

namespace LayerMask {
int NameToLayer(std::string_view name) {
    auto& names = LayerNames();
    // Unnamed layers are skipped, so an empty name gives -1 and not the first unnamed layer. If
    // two layers share a name, the lower index wins.
    for (int i = 0; i < 32; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}
std::string LayerToName(int layer) { return layer >= 0 && layer < 32 ? LayerNames()[layer] : std::string(); }
int GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (auto& n : names) {
        int layer = NameToLayer(n);
        // Sets one bit per known name: "Default" is layer 0 and "UI" layer 5, so the pair gives 1
        // | 32 = 33. Unknown names add nothing, and a list without known names gives 0.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}
void SetLayerName(int layer, std::string name) {
    // An index outside 0 to 31 is ignored without a log. Giving an empty name makes the layer
    // unnamed again, so NameToLayer no longer finds it.
    if (layer >= 0 && layer < 32) LayerNames()[layer] = std::move(name);
}
}  // namespace LayerMask

}  // namespace Engine
