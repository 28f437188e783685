#pragma once
// Kestrova::Menus::UIBundleDownloaderStateView: the state of one content downloader, polled every frame
// while enabled. Nothing selected or all of it cached: the view hides and OnDownloadDone is raised once
// to its subscribers, who are then dropped. With its download button up it waits for the press ("Not
// downloaded" title); otherwise it shows either the progress (bar and "received / total" bytes) or the
// error group with the no-connection or the download-failed message.
//
// Authored: "_root" (a part of the view: the view's own object stays active to keep polling),
// "_titleLable", "_progressRoot", "_progressBar", "_progressLabel", "_errorRoot",
// "_errorNoConnectionLabel", "_errorDownloadLabel", "_downloadButton", "_downloadClick" (its button).
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/bundles/bundles_download_state.hpp"
#include "framework/bundles/i_bundle_downloader.hpp"
#include "liveops/tournament/ui/i_weapon_texture_download_view.hpp"

namespace Kestrova::Menus {

// Shows a download state in a view's progress and error groups; shared by the content download views.
struct DownloadStateWidgets {
    Engine::GameObject* progressRoot = nullptr;
    Engine::UI::Slider* progressBar = nullptr;
    Engine::UI::Text* progressLabel = nullptr;
    Engine::GameObject* errorRoot = nullptr;
    Engine::UI::Text* errorNoConnectionLabel = nullptr;
    Engine::UI::Text* errorDownloadLabel = nullptr;
    // Answers whether the state is an error.
    bool Show(const HVFramework::Core::AssetBundles::BundlesDownloadState& state) const;
};

// Raises a one-shot completion: each handler present now is called once, then all are dropped.
void RaiseOnce(Engine::Event<>& done);

// It is also the download view of the tournament reward rows' weapon pictures.
class UIBundleDownloaderStateView : public Engine::Behaviour, public Kestrova::UI::Menus::Tournament::IWeaponTextureDownloadView {
public:
    using Downloader = HVFramework::Core::AssetBundles::IBundleDownloader;

    static void Reflect(auto& t) {
        t.Field("_root", &UIBundleDownloaderStateView::_root)
            .Field("_titleLable", &UIBundleDownloaderStateView::_titleLable)
            .Field("_progressRoot", &UIBundleDownloaderStateView::_progressRoot)
            .Field("_progressBar", &UIBundleDownloaderStateView::_progressBar)
            .Field("_progressLabel", &UIBundleDownloaderStateView::_progressLabel)
            .Field("_errorRoot", &UIBundleDownloaderStateView::_errorRoot)
            .Field("_errorNoConnectionLabel", &UIBundleDownloaderStateView::_errorNoConnectionLabel)
            .Field("_errorDownloadLabel", &UIBundleDownloaderStateView::_errorDownloadLabel)
            .Field("_downloadButton", &UIBundleDownloaderStateView::_downloadButton)
            .Field("_downloadClick", &UIBundleDownloaderStateView::_downloadClick);
        t.Method("OnDownloadPressed", &UIBundleDownloaderStateView::OnDownloadPressed)
            .Method("HideError", &UIBundleDownloaderStateView::HideError);
    }

    // One-shot: a handler is called at the first refresh that finds nothing to download, then dropped.
    Engine::Event<> OnDownloadDone;

    // Kept shared: the owner may drop its own handle while the view still polls.
    void SetSelectedBundle(std::shared_ptr<Downloader> downloader) { _selectedBundle = std::move(downloader); }
    Downloader* SelectedBundle() const { return _selectedBundle.get(); }
    void ShowDownloader(std::shared_ptr<Downloader> downloader) override { SetSelectedBundle(std::move(downloader)); }
    Engine::Event<>& DownloadDone() override { return OnDownloadDone; }
    bool IsDownloading() const;
    void SetShowDownloadButton(bool value);
    void HideError();
    void OnDownloadPressed();
    void Refresh();

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    DownloadStateWidgets Widgets() const;

    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::UI::Text> _titleLable;
    Engine::Ref<Engine::GameObject> _progressRoot;
    Engine::Ref<Engine::UI::Slider> _progressBar;
    Engine::Ref<Engine::UI::Text> _progressLabel;
    Engine::Ref<Engine::GameObject> _errorRoot;
    Engine::Ref<Engine::UI::Text> _errorNoConnectionLabel;
    Engine::Ref<Engine::UI::Text> _errorDownloadLabel;
    Engine::Ref<Engine::GameObject> _downloadButton;
    Engine::Ref<Engine::UI::Button> _downloadClick;
    std::shared_ptr<Downloader> _selectedBundle;
    Engine::Connection _downloadPress;
};

}  // namespace Kestrova::Menus
