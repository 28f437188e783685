/*
 * Drives native-ad views against a recording ad service that the test scripts and then reads back.
 * SetUp makes the fixture's own service the current one, so the views on a page opened later talk
 * to it. Zone writes the JSON of one zone, Page wraps such JSON in a template and instantiates it,
 * and the path lookups read the live objects. A test scripts the service's answers, opens a page
 * and then steps frames, because answers arrive as frames pass.
 */
#pragma once
// Pages of native-ad views built from descriptions, over a fresh recording native-ads service.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/core/time.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "platform/native_ads.hpp"
#include "services/ads/native/native_ads_types.hpp"
#include "services/ads/native/native_zone.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

namespace NativeAdsTests {

class NativeAdsTest : public TestSupport::EngineTest {
protected:
    // Game seconds per stepped frame. Waits are measured in whole frames, so 30 seconds take about
    // 600 steps and a measured time can be off by a frame.
    static constexpr float kFrame = 0.05f;

    void SetUp() override {
        EngineTest::SetUp();
        // The page descriptions name their components by type string, so the types have to be
        // known before a page is instantiated.
        HVFramework::Services::AdsModule::RegisterNativeAdsTypes();
        Platform::SetCurrentNativeAds(ads);
    }
    void TearDown() override {
        // The engine goes down while the service is still current, so whatever components do as
        // they end still finds it; only then is the global cleared for the next test.
        EngineTest::TearDown();
        Platform::SetCurrentNativeAds(nullptr);
    }

    // Compares whole recorded lines, so "dispose NativeBannerMenus" does not count "dispose
    // NativeBannerMenusBackup". Calls add up over the test: a second creation is expected as 2,
    // not 1.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(ads->calls().begin(), ads->calls().end(), call));
    }
    // Steps frames until the predicate holds (at most `limit` seconds); answers the seconds of game time
    // that took, or -1.
    template <class Pred>
    static float SecondsUntil(Pred&& pred, float limit = 400.0f) {
        // The predicate is tried before any frame is stepped, so a condition that already holds
        // gives 0. The limit is looked at only after a failed try: with a limit of 1 second the
        // wait ends at about 1.05. Callers assert a result of at least 0, which turns the -1 of a
        // timeout into a failure.
        const float start = Engine::Time::time();
        while (!pred()) {
            if (Engine::Time::time() - start > limit) return -1.0f;
            TestSupport::Driver::StepFrames(1, kFrame);
        }
        return Engine::Time::time() - start;
    }

    // A zone "<id>" with its elements named "<id>Media" (inside "<id>Frame"), "<id>CTA", "<id>Icon",
    // "<id>AdChoices", "<id>Name", "<id>Social", "<id>Body" (the last two inactive), "<id>Sponsored",
    // "<id>Action".
    static std::string Zone(const std::string& id, bool active = true) {
        // In zone "ZA", ref("Name", "Engine.UI.Text") gives "#ZAName:Engine.UI.Text": the object's
        // id, then the component wanted on it.
        const auto ref = [&](const char* part, const char* type) { return "\"#" + id + part + ":" + type + "\""; };
        // Id and name are the same string on purpose: references find an object by its id, while
        // the tests' paths find it by its name.
        const auto text = [&](const char* part, bool on = true) {
            return R"({"id": ")" + id + part + R"(", "name": ")" + id + part + R"(", "rect": true, "active": )" +
                   (on ? "true" : "false") + R"(, "components": [{"type": "Engine.UI.Text"}]})";
        };
        // The text is spliced together without escaping, so the id must hold no quotes or
        // backslashes. An element renamed here has to be renamed in both its reference and its
        // child object.
        return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "rect": true, "active": )" + (active ? "true" : "false") +
               R"(, "components": [{"type": "HVFramework.Services.AdsModule.UINativeZone", "fields": {)"
               R"("_mediaView": )" + ref("Media", "Engine.RectTransform") +
               R"(, "_ctaButton": )" + ref("CTA", "Engine.RectTransform") +
               R"(, "_iconView": )" + ref("Icon", "Engine.RectTransform") +
               R"(, "_adchoices": )" + ref("AdChoices", "Platform.NativeAdChoices") +
               R"(, "_advertiserName": )" + ref("Name", "Engine.UI.Text") +
               R"(, "_socialContext": )" + ref("Social", "Engine.UI.Text") +
               R"(, "_body": )" + ref("Body", "Engine.UI.Text") +
               R"(, "_sponsored": )" + ref("Sponsored", "Engine.UI.Text") +
               R"(, "_callTOAction": )" + ref("Action", "Engine.UI.Text") + R"(}}], "children": [)"
               R"({"id": ")" + id + R"(Frame", "name": ")" + id + R"(Frame", "rect": true, "children": [)"
               R"({"id": ")" + id + R"(Media", "name": ")" + id + R"(Media", "rect": true}]}, )"
               R"({"id": ")" + id + R"(CTA", "name": ")" + id + R"(CTA", "rect": true}, )"
               R"({"id": ")" + id + R"(Icon", "name": ")" + id + R"(Icon", "rect": true}, )"
               R"({"id": ")" + id + R"(AdChoices", "name": ")" + id + R"(AdChoices", "rect": true, "components": [{"type": "Platform.NativeAdChoices"}]}, )" +
               text("Name") + ", " + text("Social", false) + ", " + text("Body", false) + ", " + text("Sponsored") + ", " +
               text("Action") + "]}";
    }
    // A page holding a camera tagged "MainCamera" ("UICamera") and the given objects.
    static Engine::GameObject* Page(const std::string& children) {
        // Counts over the whole process, not per test, so no two pages share a resource name and a
        // template loaded earlier cannot be taken for the new one.
        static int pages = 0;
        const std::string name = "NativePage" + std::to_string(++pages);
        auto source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
        // The camera entry ends with a comma, so the children must be at least one object, with
        // commas between several.
        source->Set("resources/" + name + ".json",
                    R"({"object": {"name": "Page", "rect": true, "children": [)"
                    R"({"name": "UICamera", "tag": "MainCamera", "components": [{"type": "Engine.Camera"}]}, )" +
                        children + "]}}");
        Engine::GameObject* page = Engine::Instantiate(Engine::Resources::LoadTemplate(name));
        // The source is needed only until the page is instantiated; taking it out again keeps
        // sources from piling up across pages.
        Engine::Content::RemoveSource(source);
        return page;
    }
    // The zone at the path below the page.
    static HVFramework::Services::AdsModule::UINativeZone* ZoneOf(Engine::GameObject* page, const std::string& path) {
        // Paths start below the page and use slashes, as in "BannerA/ZA". Null means that either
        // the object or its component was not found.
        Engine::Transform* found = page->transform()->Find(path);
        return found ? found->gameObject()->GetComponent<HVFramework::Services::AdsModule::UINativeZone>() : nullptr;
    }
    static Engine::UI::Text* TextOf(Engine::GameObject* page, const std::string& path) {
        Engine::Transform* found = page->transform()->Find(path);
        return found ? found->gameObject()->GetComponent<Engine::UI::Text>() : nullptr;
    }
    static bool Active(Engine::GameObject* page, const std::string& path) {
        // True only when the object and all its parents are active. A path that matches nothing
        // also reads as inactive, so check the spelling of a path that is expected to be hidden.
        Engine::Transform* found = page->transform()->Find(path);
        return found && found->gameObject()->activeInHierarchy();
    }

    // Made anew with each test's fixture, so no recorded calls or scripted answers carry over.
    std::shared_ptr<Platform::RecordingNativeAdsService> ads = std::make_shared<Platform::RecordingNativeAdsService>();
};

}  // namespace NativeAdsTests
