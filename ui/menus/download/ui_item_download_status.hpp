#pragma once
// The download views of one weapon and of one bullet skin. Both poll, every frame while enabled, the
// state of their item's content bundles: a cached item (or none) hides "_root" and raises
// OnDownloadDone once to its subscribers, who are then dropped; otherwise the progress group (bar and
// "received / total" bytes) or the error group (no-connection or download-failed message) shows.
// Setting the item already selected changes nothing; another item is shown at once.
//
// Authored: "_root" (a part of the view: the view's own object stays active to keep polling),
// "_progressRoot", "_progressBar", "_progressLabel", "_errorRoot", "_errorNoConnectionLabel",
// "_errorDownloadLabel", and the item itself when a layout fixes it ("_selectedWeapon" or
// "_selectedBulletSkin").
#include <functional>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/bundles/bundles_download_state.hpp"
#include "game/state/weapons/bullet_skin_data.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "ui/menus/download/ui_bundle_downloader_state_view.hpp"
#include "store/offers/ui/offer_weapon_views.hpp"

namespace Kestrova::UI::Menus {

// The hub's bundle manager over an item's bundles; without a manager nothing can be fetched.
HVFramework::Core::AssetBundles::BundlesDownloadState HubDownloadState(const WeaponDatas::WeaponData& weapon);
HVFramework::Core::AssetBundles::BundlesDownloadState HubDownloadState(const WeaponDatas::BulletSkinData& skin);

template <class Item>
class ItemDownloadStatus : public Engine::Behaviour {
public:
    using State = HVFramework::Core::AssetBundles::BundlesDownloadState;
    // Reads the download state of an item's bundles; replaceable (tests script the answers).
    using StateSource = std::function<State(const Item&)>;

    // One-shot: a handler is called at the first refresh that finds nothing to download, then dropped.
    Engine::Event<> OnDownloadDone;

    // Absent restores the hub's bundle manager.
    static void SetStateSource(StateSource source) { Source() = std::move(source); }

    Item* Selected() const { return _selected.get(); }
    void Select(Item* item) {
        if (item == _selected.get()) return;
        _selected = item;
        Refresh();
    }

    void Refresh() {
        if (!_selected || _selected->IsCached()) {
            if (_root) _root->SetActive(false);
            Kestrova::Menus::RaiseOnce(OnDownloadDone);
            return;
        }
        const Kestrova::Menus::DownloadStateWidgets widgets{_progressRoot.get(), _progressBar.get(),
                                                             _progressLabel.get(), _errorRoot.get(),
                                                             _errorNoConnectionLabel.get(), _errorDownloadLabel.get()};
        widgets.Show(ReadState(*_selected));
        if (_root) _root->SetActive(true);
    }

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

    template <class View>
    static void ReflectWidgets(auto& t) {
        t.Field("_root", &View::_root)
            .Field("_progressRoot", &View::_progressRoot)
            .Field("_progressBar", &View::_progressBar)
            .Field("_progressLabel", &View::_progressLabel)
            .Field("_errorRoot", &View::_errorRoot)
            .Field("_errorNoConnectionLabel", &View::_errorNoConnectionLabel)
            .Field("_errorDownloadLabel", &View::_errorDownloadLabel);
    }

    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::GameObject> _progressRoot;
    Engine::Ref<Engine::UI::Slider> _progressBar;
    Engine::Ref<Engine::UI::Text> _progressLabel;
    Engine::Ref<Engine::GameObject> _errorRoot;
    Engine::Ref<Engine::UI::Text> _errorNoConnectionLabel;
    Engine::Ref<Engine::UI::Text> _errorDownloadLabel;

private:
    static StateSource& Source() {
        static StateSource source;
        return source;
    }
    static State ReadState(const Item& item) { return Source() ? Source()(item) : HubDownloadState(item); }

protected:
    Engine::Ref<Item> _selected;
};

class UIWeaponDownloadStatus : public ItemDownloadStatus<WeaponDatas::WeaponData>, public Store::Offer::IOfferDownloadView {
public:
    static void Reflect(auto& t) {
        ReflectWidgets<UIWeaponDownloadStatus>(t);
        t.Field("_selectedWeapon", &UIWeaponDownloadStatus::_selected);
    }
    WeaponDatas::WeaponData* SelectedWeapon() const { return Selected(); }
    void SetSelectedWeapon(WeaponDatas::WeaponData* weapon) { Select(weapon); }
    // The one-time offer popup's download view.
    void ShowDownloadOf(WeaponDatas::WeaponData* weapon) override { SetSelectedWeapon(weapon); }
};

namespace BulletSkin {

class UIBulletDownloadStatus : public ItemDownloadStatus<WeaponDatas::BulletSkinData> {
public:
    static void Reflect(auto& t) {
        ReflectWidgets<UIBulletDownloadStatus>(t);
        t.Field("_selectedBulletSkin", &UIBulletDownloadStatus::_selected);
    }
    WeaponDatas::BulletSkinData* SelectedBulletSkin() const { return Selected(); }
    void SetSelectedBulletSkin(WeaponDatas::BulletSkinData* skin) { Select(skin); }
};

}  // namespace BulletSkin

}  // namespace Kestrova::UI::Menus
