// The weapon and bullet-skin download views: hidden and done once for cached content, the bytes and
// progress while downloading, the matching error message, completion; and the rifle view telling
// them which item it shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/resources/resources.hpp"
#include "engine/ui/selectable.hpp"
#include "game/state/levels/bundle_catalogue.hpp"
#include "game/state/levels/recording_bundle_catalogue.hpp"
#include "tests/ui/menus/weapon_view_fixture.hpp"
#include "ui/menus/download/ui_item_download_status.hpp"
#include "ui/menus/rifle_view/ui_rifle_view.hpp"

using namespace Kestrova::UI::Menus;
using Engine::GameObject;
using State = HVFramework::Core::AssetBundles::BundlesDownloadState;
using Status = State::Status;

namespace {

// Puts both download views on a catalogue and a download state that the test controls. The
// catalogue decides whether an item's content is missing, and the state says what a view shows
// while it is.
class DownloadStatusTest : public WeaponViewTests::WeaponViewTest {
protected:
    void SetUp() override {
        WeaponViewTest::SetUp();
        catalogue = std::make_shared<Levels::RecordingBundleCatalogue>();
        catalogue->cached = false;
        catalogue->ready = false;
        Levels::SetBundleCatalogue(catalogue);
        // The source reads the field at each call, so a test changes what the views see by
        // assigning state. It is shared by the whole class of view, not set on one instance.
        UIWeaponDownloadStatus::SetStateSource([this](const WeaponDatas::WeaponData&) { return state; });
        BulletSkin::UIBulletDownloadStatus::SetStateSource([this](const WeaponDatas::BulletSkinData&) { return state; });
    }
    // The sources capture this fixture, so they have to be removed before it is destroyed; a later
    // view would otherwise call into a dead object.
    void TearDown() override {
        UIWeaponDownloadStatus::SetStateSource(nullptr);
        BulletSkin::UIBulletDownloadStatus::SetStateSource(nullptr);
        Levels::SetBundleCatalogue(nullptr);
        WeaponViewTest::TearDown();
    }

    // A view with every group, laid out as the menus author it.
    template <class View>
    View* MakeView(const std::string& name) {
        GameObject* object = Node(name);
        auto* view = object->AddComponent<View>();
        // The root is a child and not the view's own object, so hiding it leaves the component
        // active and its per-frame refresh running. That is how a hidden view can come back by
        // itself.
        view->_root = Node("Root", object);
        view->_progressRoot = Node("Progress", view->_root.get());
        // The template keyword is required because the type of view depends on the parameter, and
        // the compiler cannot otherwise tell that AddComponent is a template.
        view->_progressBar = Node("Bar", view->_progressRoot.get())->template AddComponent<Engine::UI::Slider>();
        view->_progressLabel = Label("Bytes", view->_progressRoot.get());
        view->_errorRoot = Node("Error", view->_root.get());
        view->_errorNoConnectionLabel = Label("NoConnection", view->_errorRoot.get());
        view->_errorDownloadLabel = Label("Failed", view->_errorRoot.get());
        return view;
    }
    WeaponDatas::WeaponData* Rifle(const std::string& name) { return Weapon(name, "\"_prefabStoreName\": \"DsNone\""); }
    static WeaponDatas::BulletSkinData* Skin() { return Engine::Resources::Load<WeaponDatas::BulletSkinData>("Items/BulletSkinGold"); }

    // What a view shows: "hidden", "progress <bytes>", "no connection" or "failed".
    template <class View>
    static std::string Shown(const View& view) {
        if (!view._root->activeSelf()) return "hidden";
        const bool progress = view._progressRoot->activeSelf(), error = view._errorRoot->activeSelf();
        if (progress && !error) return "progress " + view._progressLabel->text();
        if (error && !progress) {
            const bool noConnection = view._errorNoConnectionLabel->gameObject()->activeSelf();
            // Exactly one of the two messages may be on. If both or neither are, the result falls
            // through to "mixed".
            if (noConnection != view._errorDownloadLabel->gameObject()->activeSelf())
                return noConnection ? "no connection" : "failed";
        }
        // Reached when both groups or neither are on, or when the messages are. No test expects
        // this word, so such a state fails the comparison.
        return "mixed";
    }

    // Held here as well as by the levels code, so a test can flip cached and ready while the views
    // are running.
    std::shared_ptr<Levels::RecordingBundleCatalogue> catalogue;
    State state{Status::Downloading, 0, 1};
};

TEST_F(DownloadStatusTest, MissingContentShowsItsBytesAndProgressOrTheMessageOfItsError) {
    // A fill of -1 marks a case that shows an error, where the bar is not compared.
    struct Case {
        State state;
        std::string shown;
        float fill;
    };
    // Both amounts share one unit. 1536 and 4096 bytes divided by 1024 read 1.50 / 4.0 KB, with a
    // bar at 1536 / 4096 = 0.375; 3670016 and 10485760 divided by 1048576 read 3.50 / 10.0 MB, at
    // 0.35. A total of 0 must give an empty bar, not a division by zero.
    const Case cases[] = {
        {{Status::Downloading, 300, 500}, "progress 300 / 500 B", 0.6f},
        {{Status::Downloading, 1536, 4096}, "progress 1.50 / 4.0 KB", 0.375f},
        {{Status::Downloading, 3670016, 10485760}, "progress 3.50 / 10.0 MB", 0.35f},
        {{Status::ErrorNoInternetConnection, 1536, 4096}, "no connection", -1},
        {{Status::ErrorDownloadFailed, 1536, 4096}, "failed", -1},
        {{Status::ErrorNoBundles, 0, 0}, "failed", -1},
        // Back to progress as soon as the downloader reports it again.
        {{Status::Downloading, 0, 0}, "progress 0 / 0 B", 0.0f},
    };
    auto* weaponView = MakeView<UIWeaponDownloadStatus>("WeaponStatus");
    auto* skinView = MakeView<BulletSkin::UIBulletDownloadStatus>("SkinStatus");
    // Set before the items are selected, because selecting refreshes a view at once.
    state = cases[0].state;
    weaponView->SetSelectedWeapon(Rifle("DsRifle"));
    skinView->SetSelectedBulletSkin(Skin());
    ASSERT_NE(skinView->SelectedBulletSkin(), nullptr);
    for (const Case& c : cases) {
        state = c.state;
        // No setter is called in this loop: one frame is enough for both views to pick up the new
        // state themselves.
        TestSupport::Driver::StepFrames(1);
        EXPECT_EQ(Shown(*weaponView), c.shown) << c.shown;
        EXPECT_EQ(Shown(*skinView), c.shown) << c.shown;
        if (c.fill >= 0) {
            EXPECT_FLOAT_EQ(weaponView->_progressBar->value(), c.fill) << c.shown;
            EXPECT_FLOAT_EQ(skinView->_progressBar->value(), c.fill) << c.shown;
        }
    }
}

TEST_F(DownloadStatusTest, CachedContentHidesTheViewAndTellsThePresentSubscribersOnce) {
    auto* view = MakeView<UIWeaponDownloadStatus>("WeaponStatus");
    WeaponDatas::WeaponData* rifle = Rifle("DsCached");
    catalogue->cached = true;
    int first = 0, late = 0;
    auto hook = view->OnDownloadDone.Subscribe([&] { ++first; });
    view->SetSelectedWeapon(rifle);
    EXPECT_EQ(Shown(*view), "hidden");
    EXPECT_EQ(first, 1) << "raised at once on selection";
    auto lateHook = view->OnDownloadDone.Subscribe([&] { ++late; });
    // Raising the event also drops its subscribers, so each hears it once. This refresh finds only
    // the late one left, and the next finds nobody.
    view->Refresh();
    EXPECT_EQ(first, 1) << "the first subscriber was dropped";
    EXPECT_EQ(late, 1) << "a later subscriber hears the next refresh that finds nothing to do";
    view->Refresh();
    EXPECT_EQ(late, 1);

    // Nothing selected counts as nothing to download.
    int none = 0;
    auto noneHook = view->OnDownloadDone.Subscribe([&] { ++none; });
    // The view is already hidden, so the counter is what shows that a null selection was handled
    // as done.
    view->SetSelectedWeapon(nullptr);
    EXPECT_EQ(none, 1);
    EXPECT_EQ(Shown(*view), "hidden");
}

TEST_F(DownloadStatusTest, ReselectingTheSameItemDoesNotRefreshButAnotherShowsAtOnce) {
    auto* view = MakeView<BulletSkin::UIBulletDownloadStatus>("SkinStatus");
    view->gameObject()->SetActive(false);  // no per-frame refresh: only the setter refreshes
    state = State(Status::Downloading, 300, 500);
    view->SetSelectedBulletSkin(Skin());
    EXPECT_EQ(Shown(*view), "progress 300 / 500 B");
    // The changed state is what reveals a refresh: had the setter refreshed for the same skin, the
    // view would switch to the connection message.
    state = State(Status::ErrorNoInternetConnection, 300, 500);
    view->SetSelectedBulletSkin(Skin());
    EXPECT_EQ(Shown(*view), "progress 300 / 500 B") << "the same skin again: no refresh";
    // Null differs from the skin held, so this does refresh, and with no item there is nothing to
    // show.
    view->SetSelectedBulletSkin(nullptr);
    EXPECT_EQ(Shown(*view), "hidden");
}

TEST_F(DownloadStatusTest, ADownloadThatCompletesHidesTheViewAndIsDoneOnce) {
    auto* view = MakeView<UIWeaponDownloadStatus>("WeaponStatus");
    int done = 0;
    auto hook = view->OnDownloadDone.Subscribe([&] { ++done; });
    state = State(Status::Downloading, 1536, 4096);
    view->SetSelectedWeapon(Rifle("DsCompleting"));
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(Shown(*view), "progress 1.50 / 4.0 KB");
    EXPECT_EQ(done, 0);
    // The state still reports 1536 of 4096 bytes. Content found in the catalogue ends the download
    // whatever the reported progress says.
    catalogue->cached = true;
    // More than one frame on purpose: the count must stay at 1 while the view goes on refreshing.
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(Shown(*view), "hidden");
    EXPECT_EQ(done, 1);
}

// The menus' own rifle view with the download views authored on it.
TEST_F(DownloadStatusTest, TheRifleViewHandsTheItemWhoseContentIsMissingToItsDownloadView) {
    catalogue->cached = catalogue->ready = true;
    ASSERT_NO_FATAL_FAILURE(OpenMenus());
    // Content counts as present while the menus open and as missing only from here on, so the
    // downloads seen below come from the calls in this test.
    catalogue->cached = catalogue->ready = false;
    // The argument true includes inactive objects, since the rifle view may not be showing at this
    // point. It is activated right after.
    auto* found = Engine::FindObjectOfType<UIRifleView>(true);
    ASSERT_NE(found, nullptr);
    GameObject* rifleObject = found->gameObject();
    rifleObject->SetActive(true);
    auto* rifleView = rifleObject->GetComponent<UIRifleView>();
    ASSERT_NE(rifleView, nullptr);
    UIWeaponDownloadStatus* weaponStatus = rifleView->_weaponDownloadStatu.get();
    BulletSkin::UIBulletDownloadStatus* skinStatus = rifleView->_bulletDownloadStatu.get();
    ASSERT_NE(weaponStatus, nullptr);
    ASSERT_NE(skinStatus, nullptr);

    WeaponDatas::WeaponData* rifle = Rifle("DsMissing");
    state = State(Status::Downloading, 300, 500);
    rifleView->ShowWeapon(rifle, true);
    EXPECT_EQ(weaponStatus->SelectedWeapon(), rifle);
    // With its content missing, the weapon waits as pending in the rifle view while the download
    // view reports on it.
    EXPECT_EQ(rifleView->PendingWeapon(), rifle);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(Shown(*weaponStatus), "progress 300 / 500 B");

    // Showing no weapon has to clear the download view too, or it would go on reporting an item
    // nobody is looking at.
    rifleView->ShowWeapon(nullptr, false);
    EXPECT_EQ(weaponStatus->SelectedWeapon(), nullptr);
    EXPECT_EQ(Shown(*weaponStatus), "hidden");

    WeaponDatas::BulletSkinData* skin = Skin();
    rifleView->ShowBulletSkin(skin, true);
    EXPECT_EQ(skinStatus->SelectedBulletSkin(), skin);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(Shown(*skinStatus), "progress 300 / 500 B");

    rifleObject->SetActive(false);
    // Reads the object's own flag, so the view must have been switched off itself and not just
    // hidden by an inactive parent.
    EXPECT_FALSE(weaponStatus->gameObject()->activeSelf()) << "both download views go with the view";
    EXPECT_FALSE(skinStatus->gameObject()->activeSelf());

    // Shown again: the next missing item brings its download view back.
    rifleObject->SetActive(true);
    // A different weapon from the first, so that the selection is a real change and the download
    // view refreshes.
    WeaponDatas::WeaponData* other = Rifle("DsMissingToo");
    state = State(Status::ErrorNoInternetConnection, 0, 500);
    rifleView->ShowWeapon(other, true);
    EXPECT_TRUE(weaponStatus->gameObject()->activeSelf());
    EXPECT_EQ(weaponStatus->SelectedWeapon(), other);
    EXPECT_EQ(Shown(*weaponStatus), "no connection");
    catalogue->cached = catalogue->ready = true;
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(Shown(*weaponStatus), "hidden") << "cached: the view hides without a further call";
}

}  // namespace
