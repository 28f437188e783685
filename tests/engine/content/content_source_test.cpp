/*
 * Checks how content is looked up when several sources can answer the same path. In-memory sources
 * are placed before or behind the shipped folder by priority, and the tests read through Content
 * as well as through the scene and resource loaders built on it, so both levels must agree. Paths
 * that could leave a source are refused before any source is asked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/engine/probe.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using EngineTests::KernelTest;

namespace {

// The source holds one entry at first; callers add more with Set.
std::shared_ptr<MemorySource> SourceWith(std::string path, std::string bytes) {
    auto s = std::make_shared<MemorySource>();
    s->Set(std::move(path), std::move(bytes));
    return s;
}

}  // namespace

TEST(ContentPaths, OnlyRelativePathsThatStayInsideTheirSourceAreSafe) {
    const std::pair<const char*, bool> cases[] = {
        {"scenes/Start.json", true}, {"resources/Bundles/Manifest.json", true}, {"a", true},
        {"", false},                 {"/etc/passwd", false},                     {"../outside", false},
        {"resources/../x", false},   {"resources/..", false},                    {"./scenes/Start.json", false},
        {"a//b", false},             {"a/", false},                              {"a\\b", false},
    };
    for (auto [path, safe] : cases) EXPECT_EQ(Content::IsSafePath(path), safe) << path;
    // The length is given because a plain C string would end at the zero byte and be checked as
    // "a", which the table above calls safe.
    EXPECT_FALSE(Content::IsSafePath(std::string_view("a\0b", 3)));
}

TEST_F(KernelTest, AnAddedSourceShadowsTheShippedFolderUntilItIsRemoved) {
    // The shipped content has scenes/EmptyScene.json (no objects) and resources/BuildInfo.txt.
    auto bundle = SourceWith("scenes/EmptyScene.json", R"({"objects": [{"name": "FromBundle"}]})");
    // A second path, so that scenes and resources are both seen to come from the same added
    // source.
    bundle->Set("resources/BuildInfo.txt", "bundle build");
    Content::AddSource(bundle, 10);
    ASSERT_TRUE(SceneManager::LoadScene("EmptyScene"));
    EXPECT_NE(GameObject::Find("FromBundle"), nullptr);
    // ASSERT, because the next line dereferences the result.
    ASSERT_NE(Resources::LoadText("BuildInfo"), nullptr);
    EXPECT_EQ(Resources::LoadText("BuildInfo")->text(), "bundle build");

    EXPECT_TRUE(Content::RemoveSource(bundle));
    EXPECT_FALSE(Content::RemoveSource(bundle)) << "already gone";
    ASSERT_TRUE(SceneManager::LoadScene("EmptyScene"));
    EXPECT_EQ(GameObject::Find("FromBundle"), nullptr) << "the shipped file answers again";
    // The shipped scene is empty, so zero roots shows that the object from the bundle is gone and
    // nothing took its place.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(KernelTest, SourcesAreAskedByPriorityThenNewestFirstAndAnUnsafePathIsNeverAsked) {
    auto low = SourceWith("resources/Note.txt", "low");
    auto high = SourceWith("resources/Note.txt", "high");
    auto later = SourceWith("resources/Note.txt", "later");
    auto behind = SourceWith("scenes/Start.json", "{}");
    behind->Set("resources/OnlyBehind.txt", "behind");
    // This source really holds the unsafe path, so the empty answers below come from the path
    // being refused and not from a missing entry.
    behind->Set("../escape.txt", "outside");
    Content::AddSource(low, 5);
    Content::AddSource(high, 10);
    EXPECT_EQ(Content::Read("resources/Note.txt"), "high");
    Content::AddSource(later, 10);
    EXPECT_EQ(Content::Read("resources/Note.txt"), "later") << "equal priority: the one added last";
    // The source moves from priority 5 to 20 and so passes both sources at 10. Had the second call
    // been ignored, "later" would still answer.
    Content::AddSource(low, 20);
    EXPECT_EQ(Content::Read("resources/Note.txt"), "low") << "added again: moved to its new place";

    Content::AddSource(behind, -1);
    // Both hold scenes/Start.json and the shipped one wins; a path that the shipped folder lacks
    // still falls through to the source behind it.
    EXPECT_EQ(Content::SourceOf("scenes/Start.json"), &Content::ShippedFolder()) << "a negative priority is behind";
    EXPECT_EQ(Content::Read("resources/OnlyBehind.txt"), "behind");
    EXPECT_EQ(Content::Read("../escape.txt"), std::nullopt);
    EXPECT_FALSE(Content::Exists("../escape.txt"));

    auto names = Content::List("resources");
    // Three sources hold Note.txt, yet the merged list names it once.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Note.txt"), 1) << "listed once";
    EXPECT_NE(std::find(names.begin(), names.end(), "BuildInfo.txt"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "OnlyBehind.txt"), names.end());

    // The expected error is announced before the call that logs it.
    TestSupport::ExpectError("no text asset \"../escape\"");
    EXPECT_EQ(Resources::LoadText("../escape"), nullptr);
    EXPECT_FALSE(SceneManager::SceneExists("../scenes/Start"));
}
