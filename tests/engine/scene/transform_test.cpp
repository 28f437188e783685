/*
 * Checks transforms against a second, slower calculation. The Plain functions work out world
 * values from local values alone, by walking the parent chain, and the tests compare them with
 * what Transform answers from its caches. The main test builds a small tree from a seeded
 * generator, applies random edits, and after each one reads a single random node, so that later
 * edits meet caches in different states. The remaining tests use fixed setups for matrix layout,
 * zero scale, the hasChanged flag, layout fields and destroyed children. The Plain functions must
 * stay independent of the cached getters, or an error could confirm itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "tests/engine/math/expect.hpp"
#include "tests/support/engine_driver.hpp"

using Engine::GameObject;
using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Space;
using Engine::Transform;
using Engine::Vector3;
using MathTests::ExpectNear;

namespace {

// The world values recomputed from local values alone on every call, walking the chain the way the
// engine did before it cached anything. The cached reads must agree with these.
Vector3 Mul(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// A zero divisor gives 0 on that axis instead of infinity, e.g. (6, 4, 9) by (2, 0, 3) is (3, 0,
// 3). An axis scaled to zero cannot be undone, and the engine is expected to answer the same.
Vector3 Div(Vector3 a, Vector3 b) {
    return {b.x != 0 ? a.x / b.x : 0.0f, b.y != 0 ? a.y / b.y : 0.0f, b.z != 0 ? a.z / b.z : 0.0f};
}

// Each pass carries the point from one node's space into its parent's: scale, then rotate, then
// move. At a node at (1, 0, 0) with scale 2 and no turn, (0, 0, 1) becomes (1, 0, 2).
Vector3 PlainTransformPoint(const Transform* t, Vector3 p) {
    for (; t; t = t->parent()) p = t->localPosition() + t->localRotation() * Mul(t->localScale(), p);
    return p;
}
Vector3 PlainTransformVector(const Transform* t, Vector3 v) {
    for (; t; t = t->parent()) v = t->localRotation() * Mul(t->localScale(), v);
    return v;
}
// Goes up to the root before it undoes anything, because a world point has to leave the outermost
// space first. Within a node the steps of PlainTransformPoint are reversed: subtract the position,
// turn back, divide by the scale.
Vector3 PlainInverseTransformPoint(const Transform* t, Vector3 p) {
    Vector3 inParent = t->parent() ? PlainInverseTransformPoint(t->parent(), p) : p;
    return Div(Quaternion::Inverse(t->localRotation()) * (inParent - t->localPosition()), t->localScale());
}
Vector3 PlainInverseTransformVector(const Transform* t, Vector3 v) {
    Vector3 inParent = t->parent() ? PlainInverseTransformVector(t->parent(), v) : v;
    return Div(Quaternion::Inverse(t->localRotation()) * inParent, t->localScale());
}
// The local position is already given in the parent's space, so only the ancestors are applied to
// it.
Vector3 PlainPosition(const Transform* t) {
    return t->parent() ? PlainTransformPoint(t->parent(), t->localPosition()) : t->localPosition();
}
// The parent stands on the left, so the local turn acts first; quaternion products do not commute.
Quaternion PlainRotation(const Transform* t) {
    return t->parent() ? PlainRotation(t->parent()) * t->localRotation() : t->localRotation();
}
// A plain product per axis that ignores the rotations between the nodes, so under a turned and
// unevenly scaled parent it is not an exact world size.
Vector3 PlainLossyScale(const Transform* t) {
    return t->parent() ? Mul(PlainLossyScale(t->parent()), t->localScale()) : t->localScale();
}
// Through the general 4x4 product, independent of the engine's own affine shortcut.
Matrix4x4 PlainLocalToWorld(const Transform* t) {
    Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    return t->parent() ? PlainLocalToWorld(t->parent()) * local : local;
}

// Relative to the size of the expected value: chains of scales up to 2 make world values of tens of metres.
void ExpectClose(Vector3 got, Vector3 want, const std::string& what) {
    // A wanted vector of length 49 allows 2e-4 * 50 = 0.01, while one near zero still allows 2e-4.
    float tolerance = 2e-4f * (1.0f + want.magnitude());
    ExpectNear(got, want, tolerance, what);
}
// Compares the components, so q and -q count as different although they turn alike. The engine's
// product therefore has to come out with the same sign as PlainRotation's.
void ExpectSameRotation(Quaternion got, Quaternion want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
    EXPECT_NEAR(got.w, want.w, 1e-5f) << what;
}
void ExpectMatrixClose(const Matrix4x4& got, const Matrix4x4& want, const std::string& what) {
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(got[i], want[i], 2e-4f * (1.0f + std::fabs(want[i]))) << what << " element " << i;
}

// Every cached read of `t` against the plain recomputation. `inverseFirst` reads the world-to-local side
// before anything else, so that both caches get refreshed from a stale state.
void ExpectMatchesPlain(const Transform* t, Vector3 probe, bool inverseFirst) {
    const std::string who = t->name();
    if (inverseFirst) {
        ExpectClose(t->InverseTransformPoint(probe), PlainInverseTransformPoint(t, probe), who + " inverse point");
        ExpectClose(t->InverseTransformVector(probe), PlainInverseTransformVector(t, probe), who + " inverse vector");
    }
    ExpectClose(t->position(), PlainPosition(t), who + " position");
    ExpectSameRotation(t->rotation(), PlainRotation(t), who + " rotation");
    ExpectClose(t->lossyScale(), PlainLossyScale(t), who + " lossyScale");
    ExpectClose(t->TransformPoint(probe), PlainTransformPoint(t, probe), who + " point");
    ExpectClose(t->TransformVector(probe), PlainTransformVector(t, probe), who + " vector");
    ExpectClose(t->TransformDirection(probe), PlainRotation(t) * probe, who + " direction");
    ExpectMatrixClose(t->localToWorldMatrix(), PlainLocalToWorld(t), who + " localToWorldMatrix");
    if (!inverseFirst) {
        ExpectClose(t->InverseTransformPoint(probe), PlainInverseTransformPoint(t, probe), who + " inverse point");
        ExpectClose(t->InverseTransformVector(probe), PlainInverseTransformVector(t, probe), who + " inverse vector");
    }
    ExpectClose(t->worldToLocalMatrix().MultiplyPoint3x4(probe), PlainInverseTransformPoint(t, probe),
                who + " worldToLocalMatrix");
}

// A new value needs a case in ApplyEdit and an entry in kEveryEdit; without the entry neither a
// run of its own nor the mixed one picks it.
enum class Edit {
    LocalPosition,
    LocalRotation,
    LocalScale,
    Position,
    Rotation,
    PositionAndRotation,
    ParentKeepingWorld,
    ParentKeepingLocal,
    SiblingIndex,
    RotateSelf,
    RotateWorld,
    RotateAxis,
    RotateAround,
    LookAt,
    TranslateSelf,
    TranslateWorld,
};

struct NamedEdit {
    Edit edit;
    const char* name;
};
// Drives the random test: each entry gets a run of its own under this name, and together they make
// the mixed run.
const std::vector<NamedEdit> kEveryEdit = {
    {Edit::LocalPosition, "local position"},
    {Edit::LocalRotation, "local rotation"},
    {Edit::LocalScale, "local scale"},
    {Edit::Position, "world position"},
    {Edit::Rotation, "world rotation"},
    {Edit::PositionAndRotation, "SetPositionAndRotation"},
    {Edit::ParentKeepingWorld, "SetParent keeping world values"},
    {Edit::ParentKeepingLocal, "SetParent keeping local values"},
    {Edit::SiblingIndex, "sibling moves"},
    {Edit::RotateSelf, "Rotate by Euler angles in self space"},
    {Edit::RotateWorld, "Rotate by Euler angles in world space"},
    {Edit::RotateAxis, "Rotate about an axis"},
    {Edit::RotateAround, "RotateAround"},
    {Edit::LookAt, "LookAt"},
    {Edit::TranslateSelf, "Translate in self space"},
    {Edit::TranslateWorld, "Translate in world space"},
};

// Maps the raw engine output itself. The standard fixes the sequence of std::mt19937 for a seed
// but leaves the algorithms of its distributions to the library, so using those could change the
// draws between platforms.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : engine_(seed) {}
    // The remainder runs from 0 to 1000000, so both ends can be reached; with Range(-3, 3) a
    // remainder of 500000 gives 0.
    float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(engine_() % 1000001u) / 1000000.0f; }
    int Index(size_t count) { return static_cast<int>(engine_() % count); }
    bool Coin() { return engine_() % 2 == 0; }
    Vector3 Point() { return {Range(-3, 3), Range(-3, 3), Range(-3, 3)}; }
    // Stays between 0.5 and 2, away from zero, so the inverse functions can undo it; zero scale
    // has its own test.
    Vector3 Scale() { return {Range(0.5f, 2), Range(0.5f, 2), Range(0.5f, 2)}; }
    Vector3 Euler() { return {Range(-180, 180), Range(-180, 180), Range(-180, 180)}; }
    // A very short vector is a poor axis once normalized, so anything of length 0.1 or less is
    // replaced by up.
    Vector3 Axis() {
        Vector3 a = Point();
        return a.magnitude() > 0.1f ? a : Vector3::up();
    }

private:
    std::mt19937 engine_;
};

Transform* Make(const std::string& name, Transform* parent = nullptr) {
    Transform* t = GameObject::Create(name)->transform();
    if (parent) t->SetParent(parent, false);
    return t;
}

// Two roots; the first holds a tree four levels deep:
//   R0 - A - C - E
//      |   \ D
//      \ B
//   R1 - F
// With `unturnedEvery` n > 0, every n-th node keeps the identity rotation (as most bones do).
std::vector<Transform*> MakeTree(Rng& rng, int unturnedEvery = 0) {
    Transform* r0 = Make("R0");
    Transform* a = Make("A", r0);
    Transform* b = Make("B", r0);
    Transform* c = Make("C", a);
    Transform* d = Make("D", a);
    Transform* e = Make("E", c);
    Transform* r1 = Make("R1");
    Transform* f = Make("F", r1);
    std::vector<Transform*> nodes{r0, a, b, c, d, e, r1, f};
    for (size_t i = 0; i < nodes.size(); ++i) {
        Transform* t = nodes[i];
        t->set_localPosition(rng.Point());
        // Drawn even for a node that stays unturned, so that the later draws are the same for
        // every unturnedEvery.
        const Vector3 euler = rng.Euler();
        // With 2, the indices 0, 2, 4 and 6 keep the identity: R0, B, D and R1, so turned nodes
        // hang below unturned ones.
        if (unturnedEvery == 0 || i % static_cast<size_t>(unturnedEvery) != 0) t->set_localEulerAngles(euler);
        t->set_localScale(rng.Scale());
    }
    return nodes;
}

void DestroyRoots(const std::vector<Transform*>& nodes) {
    // Collects the roots before destroying any, because destroying one takes its children along
    // and parent() must not be asked of those. Reparenting may have made any node a root, so the
    // list is searched afresh.
    std::vector<GameObject*> roots;
    for (Transform* t : nodes)
        if (!t->parent()) roots.push_back(t->gameObject());
    for (GameObject* root : roots) Engine::DestroyImmediate(root);
}

using TransformTest = TestSupport::EngineTest;

// Applies one edit to a random node and checks the edit's own promise (where it makes one) against the
// plain recomputation, which shows that the setter worked from fresh parent values. Answers a description
// for the failure trace.
std::string ApplyEdit(Edit edit, std::vector<Transform*>& nodes, Rng& rng) {
    Transform* t = nodes[rng.Index(nodes.size())];
    std::string what = t->name();
    switch (edit) {
        case Edit::LocalPosition:
            t->set_localPosition(rng.Point());
            return what + " localPosition";
        case Edit::LocalRotation:
            t->set_localRotation(Quaternion::Euler(rng.Euler()));
            return what + " localRotation";
        case Edit::LocalScale:
            t->set_localScale(rng.Scale());
            return what + " localScale";
        case Edit::Position: {
            Vector3 p = rng.Point();
            t->set_position(p);
            ExpectClose(PlainPosition(t), p, what + " position after set_position");
            return what + " position";
        }
        case Edit::Rotation: {
            Quaternion q = Quaternion::Euler(rng.Euler());
            t->set_rotation(q);
            EXPECT_LT(Quaternion::Angle(PlainRotation(t), q), 0.05f) << what << " rotation after set_rotation";
            return what + " rotation";
        }
        case Edit::PositionAndRotation: {
            Vector3 p = rng.Point();
            Quaternion q = Quaternion::Euler(rng.Euler());
            t->SetPositionAndRotation(p, q);
            ExpectClose(PlainPosition(t), p, what + " position after SetPositionAndRotation");
            return what + " SetPositionAndRotation";
        }
        case Edit::ParentKeepingWorld:
        case Edit::ParentKeepingLocal: {
            // nullptr stands for no parent and keeps the list from being empty. Nodes below t are
            // left out, since hanging t under one of them would close a loop.
            std::vector<Transform*> candidates{nullptr};
            for (Transform* n : nodes)
                if (!n->IsChildOf(t)) candidates.push_back(n);
            Transform* parent = candidates[rng.Index(candidates.size())];
            bool keepWorld = edit == Edit::ParentKeepingWorld;
            Vector3 before = t->position();
            t->SetParent(parent, keepWorld);
            // Only the position is checked: with turned parents of uneven scale, a position,
            // rotation and per-axis scale cannot in general reproduce the old world shape.
            if (keepWorld) ExpectClose(PlainPosition(t), before, what + " position kept through SetParent");
            return what + " SetParent(" + (parent ? parent->name() : "none") + (keepWorld ? ", keep world)" : ")");
        }
        case Edit::SiblingIndex:
            t->SetSiblingIndex(rng.Index(4));
            return what + " SetSiblingIndex";
        case Edit::RotateSelf:
            t->Rotate(rng.Euler(), Space::Self);
            return what + " Rotate self";
        case Edit::RotateWorld:
            t->Rotate(rng.Euler(), Space::World);
            return what + " Rotate world";
        case Edit::RotateAxis:
            t->Rotate(rng.Axis(), rng.Range(-180, 180), rng.Coin() ? Space::Self : Space::World);
            return what + " Rotate about an axis";
        case Edit::RotateAround: {
            Vector3 point = rng.Point();
            Vector3 axis = rng.Axis();
            float angle = rng.Range(-180, 180);
            // Worked out before the call, which moves the node. The offset from the point is
            // turned and added back: around the origin, 90 degrees about up takes (0, 0, 1) to (1,
            // 0, 0).
            Vector3 expected = point + Quaternion::AngleAxis(angle, axis) * (PlainPosition(t) - point);
            t->RotateAround(point, axis, angle);
            ExpectClose(PlainPosition(t), expected, what + " position after RotateAround");
            return what + " RotateAround";
        }
        case Edit::LookAt: {
            Vector3 target = rng.Point();
            Vector3 direction = (target - PlainPosition(t)).normalized();
            t->LookAt(target);
            // If the target lies on the node, there is no direction to look in and the normalized
            // vector is short, so the check is skipped.
            if (direction.magnitude() > 0.5f)
                ExpectClose(PlainRotation(t) * Vector3::forward(), direction, what + " forward after LookAt");
            return what + " LookAt";
        }
        case Edit::TranslateSelf: {
            Vector3 delta = rng.Point();
            Vector3 expected = PlainPosition(t) + PlainRotation(t) * delta;
            t->Translate(delta, Space::Self);
            ExpectClose(PlainPosition(t), expected, what + " position after Translate self");
            return what + " Translate self";
        }
        case Edit::TranslateWorld: {
            Vector3 delta = rng.Point();
            Vector3 expected = PlainPosition(t) + delta;
            t->Translate(delta, Space::World);
            ExpectClose(PlainPosition(t), expected, what + " position after Translate world");
            return what + " Translate world";
        }
    }
    return what;
}

// One run of the random test. Each step picks one of edits, so a list of one repeats the same
// edit; unturnedEvery is passed on to MakeTree.
struct EditCase {
    std::string name;
    std::vector<Edit> edits;
    int steps;
    std::uint32_t seed;
    int unturnedEvery = 0;
};

}  // namespace

TEST_F(TransformTest, CachedWorldValuesMatchAPlainRecomputationAfterRandomEdits) {
    std::vector<EditCase> cases;
    std::uint32_t seed = 1234;
    std::vector<Edit> every;
    for (const NamedEdit& e : kEveryEdit) {
        // The sixteen kinds get seeds 1234 to 1249, so each runs on a tree and sequence of its
        // own.
        cases.push_back({e.name, {e.edit}, 40, seed++});
        every.push_back(e.edit);
    }
    cases.push_back({"every kind mixed", every, 400, 99});
    const std::vector<Edit> reparenting{Edit::ParentKeepingWorld, Edit::ParentKeepingLocal, Edit::LocalPosition,
                                        Edit::LocalScale};
    cases.push_back({"reparenting and local writes", reparenting, 200, 7});
    // Edits that keep a local rotation, on a tree where half the nodes are not turned from their parent.
    const std::vector<Edit> keepingTurns{Edit::LocalPosition, Edit::LocalScale, Edit::ParentKeepingLocal,
                                         Edit::TranslateWorld, Edit::SiblingIndex};
    cases.push_back({"unturned nodes among turned ones", keepingTurns, 200, 11, 2});

    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rng rng(c.seed);
        std::vector<Transform*> nodes = MakeTree(rng, c.unturnedEvery);
        for (int step = 0; step < c.steps; ++step) {
            std::string edit = ApplyEdit(c.edits[rng.Index(c.edits.size())], nodes, rng);
            SCOPED_TRACE("step " + std::to_string(step) + ": " + edit);
            // Reading only some nodes leaves the rest stale, so later edits meet a mix of fresh and stale.
            ExpectMatchesPlain(nodes[rng.Index(nodes.size())], rng.Point(), rng.Coin());
            // A wrong value would go on failing in later steps, so the first report, with its
            // trace, ends the test.
            if (HasFailure()) return;
        }
        // The steps read one node each, so this pass covers nodes that have stayed unread since
        // their last change.
        for (Transform* t : nodes) ExpectMatchesPlain(t, rng.Point(), rng.Coin());
        DestroyRoots(nodes);
    }
}

TEST_F(TransformTest, MatricesFollowTheColumnVectorConventionFromTheRootDown) {
    Transform* root = Make("Root");
    root->set_localPosition({10, 0, 0});
    root->set_localRotation(Quaternion::AngleAxis(90, Vector3::up()));  // forward turns into right
    root->set_localScale({2, 2, 2});
    Transform* child = Make("Child", root);
    child->set_localPosition({0, 0, 1});

    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned into (2, 0, 0) and moved by 10, which
    // gives the translation (12, 0, 0).
    Matrix4x4 m = child->localToWorldMatrix();
    ExpectNear(m.GetPosition(), {12, 0, 0}, 1e-5f, "translation column");
    ExpectNear(Vector3(m(0, 2), m(1, 2), m(2, 2)), {2, 0, 0}, 1e-5f, "the child's forward axis, scaled");
    EXPECT_EQ(m.GetRow(3).w, 1.0f);
    EXPECT_EQ(m.GetRow(3).x, 0.0f);
    ExpectNear(child->worldToLocalMatrix().MultiplyPoint3x4({12, 0, 0}), Vector3::zero(), 1e-5f, "origin back");
    // From the child's origin at x = 12 it is 2 units to 14, one local unit at scale 2, and right
    // turns back into forward.
    ExpectNear(child->worldToLocalMatrix().MultiplyPoint3x4({14, 0, 0}), {0, 0, 1}, 1e-5f, "one forward back");
    ExpectMatrixClose(child->worldToLocalMatrix() * m, Matrix4x4::identity(), "inverse times forward");
    ExpectMatrixClose(root->localToWorldMatrix(), Matrix4x4::TRS({10, 0, 0}, root->localRotation(), {2, 2, 2}),
                      "a root's matrix is its own TRS");
}

TEST_F(TransformTest, AnAxisScaledToZeroMapsToZeroOnTheWayBackWithoutLosingTheOthers) {
    Transform* root = Make("Root");
    root->set_localScale({0, 1, 2});
    root->set_localPosition({1, 1, 1});
    Transform* child = Make("Child", root);
    child->set_localPosition({5, 1, 1});

    // Subtracting the root's position gives (6, 2, 4), dividing by (0, 1, 2) gives (0, 2, 2), and
    // subtracting the child's position leaves (-5, 1, 1).
    ExpectNear(child->InverseTransformPoint({7, 3, 5}), {-5, 1, 1}, 1e-5f, "inverse point");
    ExpectNear(child->worldToLocalMatrix().MultiplyPoint3x4({7, 3, 5}), {-5, 1, 1}, 1e-5f, "inverse matrix");
    ExpectNear(child->InverseTransformVector({4, 4, 4}), {0, 4, 2}, 1e-5f, "inverse vector");
    ExpectNear(child->position(), {1, 2, 3}, 1e-5f, "the zeroed axis collapses onto the parent");
}

TEST_F(TransformTest, HasChangedStartsTrueAndReadsLeaveItAsGameCodeSetIt) {
    Transform* root = Make("Root");
    Transform* child = Make("Child", root);
    EXPECT_TRUE(root->hasChanged());
    EXPECT_TRUE(child->hasChanged());
    // Leaves one flag off and one on, so the reads below are checked both for setting a flag and
    // for clearing one.
    child->set_hasChanged(false);
    (void)child->position();
    (void)child->InverseTransformPoint({1, 2, 3});
    (void)child->worldToLocalMatrix();
    (void)root->lossyScale();
    EXPECT_FALSE(child->hasChanged());
    EXPECT_TRUE(root->hasChanged());
}

TEST_F(TransformTest, HasChangedTurnsOnForTheChangedTransformAndItsDescendantsOnly) {
    struct Case {
        std::string name;
        std::function<void(Transform* target, Transform* other)> change;
    };
    const std::vector<Case> cases = {
        {"local position", [](Transform* t, Transform*) { t->set_localPosition({1, 0, 0}); }},
        {"local rotation", [](Transform* t, Transform*) { t->set_localEulerAngles({0, 30, 0}); }},
        {"local scale", [](Transform* t, Transform*) { t->set_localScale({2, 2, 2}); }},
        {"world position", [](Transform* t, Transform*) { t->set_position({0, 3, 0}); }},
        {"world rotation", [](Transform* t, Transform*) { t->set_rotation(Quaternion::Euler(10, 0, 0)); }},
        {"Translate", [](Transform* t, Transform*) { t->Translate({0, 0, 1}); }},
        {"Rotate", [](Transform* t, Transform*) { t->Rotate({0, 5, 0}); }},
        {"LookAt", [](Transform* t, Transform*) { t->LookAt({4, 0, 4}); }},
        {"SetParent keeping world", [](Transform* t, Transform* o) { t->SetParent(o, true); }},
        {"SetParent keeping local", [](Transform* t, Transform* o) { t->SetParent(o, false); }},
        {"unparented", [](Transform* t, Transform*) { t->SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* root = Make("Root");
        root->set_localPosition({0, 1, 0});
        Transform* target = Make("Target", root);
        Transform* grandchild = Make("Grandchild", target);
        Transform* sibling = Make("Sibling", root);
        sibling->set_localPosition({2, 0, 0});
        for (Transform* t : {root, target, grandchild, sibling}) t->set_hasChanged(false);

        c.change(target, sibling);
        EXPECT_TRUE(target->hasChanged());
        EXPECT_TRUE(grandchild->hasChanged());
        EXPECT_FALSE(root->hasChanged());
        // Holds even when the sibling becomes the new parent: gaining a child does not move it.
        EXPECT_FALSE(sibling->hasChanged());
        // Asked before root is destroyed. In the unparented case target is its own root and would
        // be left behind, so it is destroyed separately.
        Transform* targetRoot = target->root();
        Engine::DestroyImmediate(root->gameObject());
        if (targetRoot != root) Engine::DestroyImmediate(targetRoot->gameObject());
    }
}

TEST_F(TransformTest, HasChangedReachesDescendantsClearedWhileTheirAncestorsWereStale) {
    Transform* root = Make("Root");
    Transform* middle = Make("Middle", root);
    Transform* leaf = Make("Leaf", middle);

    // Nothing has been read: the whole chain is stale when the leaf is cleared.
    root->set_localPosition({1, 0, 0});
    leaf->set_hasChanged(false);
    // The leaf was already stale when its flag was cleared. A write that stopped at stale nodes
    // would never reach it and the flag would stay off.
    root->set_localPosition({2, 0, 0});
    EXPECT_TRUE(leaf->hasChanged()) << "a second write above a cleared leaf";

    // The middle changes twice without a read, the leaf is cleared in between.
    leaf->set_hasChanged(false);
    middle->set_localScale({2, 2, 2});
    middle->set_localScale({3, 3, 3});
    leaf->set_hasChanged(false);
    // Middle is stale from its own two writes here, so the root's write has to pass through it to
    // reach the leaf.
    root->set_localRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(leaf->hasChanged()) << "a write at the root after repeated writes in the middle";
    ExpectClose(leaf->position(), PlainPosition(leaf), "leaf position");

    // Clearing the middle only leaves the leaf changed.
    root->set_hasChanged(false);
    // Clearing a flag concerns that node alone and is not passed down, so the leaf keeps its own.
    middle->set_hasChanged(false);
    EXPECT_TRUE(leaf->hasChanged());
    EXPECT_FALSE(middle->hasChanged());
}

TEST_F(TransformTest, ARectTransformsLayoutFieldsLeaveItsWorldValuesAndHasChangedAlone) {
    Transform* canvas = GameObject::Create("Canvas", true)->transform();
    canvas->set_localPosition({100, 50, 0});
    Engine::RectTransform* panel = GameObject::Create("Panel", true)->rectTransform();
    panel->SetParent(canvas, false);
    panel->set_localPosition({10, 0, 0});
    // Reads (110, 50, 0), the canvas position plus the local offset, before the flag is cleared
    // and the layout fields are written.
    Vector3 before = panel->position();
    panel->set_hasChanged(false);

    panel->anchoredPosition = {30, 40};
    panel->set_sizeDelta({200, 100});
    panel->set_anchorMin({0, 0});
    panel->set_pivot({0, 1});
    panel->set_offsetMax({5, 5});

    ExpectNear(panel->position(), before, 1e-5f, "position");
    EXPECT_FALSE(panel->hasChanged());
}

TEST_F(TransformTest, WritingAParentAfterItsChildIsDestroyedStillUpdatesTheRest) {
    Transform* root = Make("Root");
    Transform* gone = Make("Gone", root);
    Transform* kept = Make("Kept", root);
    kept->set_localPosition({0, 0, 1});
    (void)gone->position();
    (void)kept->position();
    Engine::DestroyImmediate(gone->gameObject());

    // This write has to reach the child that remains; a leftover entry for the destroyed one would
    // be touched here.
    root->set_localPosition({5, 0, 0});
    ExpectNear(kept->position(), {5, 0, 1}, 1e-5f, "kept child follows");
    EXPECT_EQ(root->childCount(), 1);
}
