/*
 * Drives a download view from one downloader's state. Refresh is the centre: enabling, each
 * frame's update, the button press and SetShowDownloadButton all end there, and it picks between
 * hidden, waiting for the press, progress and error. Show does the progress or error part and is
 * shared with other views.
 */
#include "ui/menus/download/ui_bundle_downloader_state_view.hpp"

#include "engine/localization/localization.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "framework/menu/button_binding.hpp"

namespace Kestrova::Menus {

using Status = HVFramework::Core::AssetBundles::BundlesDownloadState::Status;

void RaiseOnce(Engine::Event<>& done) {
    // Polling views reach this every frame while nothing needs fetching, so an event without
    // handlers returns at once.
    if (!done.HasListeners()) return;
    done.Invoke();
    done.Clear();
}

bool DownloadStateWidgets::Show(const HVFramework::Core::AssetBundles::BundlesDownloadState& state) const {
    // Negative status values are the failures; zero and above are shown as progress.
    const bool error = static_cast<int>(state.CurrentStatus) < 0;
    if (error) {
        const bool noConnection = state.CurrentStatus == Status::ErrorNoInternetConnection;
        if (progressRoot) progressRoot->SetActive(false);
        if (errorRoot) errorRoot->SetActive(true);
        if (errorNoConnectionLabel) errorNoConnectionLabel->gameObject()->SetActive(noConnection);
        if (errorDownloadLabel) errorDownloadLabel->gameObject()->SetActive(!noConnection);
        return true;
    }
    if (progressBar) progressBar->set_value(state.Fill());
    if (progressLabel) progressLabel->set_text(HVFramework::Util::Utils::FormatBytes(state.AvailabSize, state.TotalSize));
    if (progressRoot) progressRoot->SetActive(true);
    if (errorRoot) errorRoot->SetActive(false);
    return false;
}

void UIBundleDownloaderStateView::Awake() {
    _downloadPress = HVFramework::Menu::BindButton(_downloadClick, [this] { OnDownloadPressed(); });
}

DownloadStateWidgets UIBundleDownloaderStateView::Widgets() const {
    return {_progressRoot.get(), _progressBar.get(), _progressLabel.get(),
            _errorRoot.get(), _errorNoConnectionLabel.get(), _errorDownloadLabel.get()};
}

bool UIBundleDownloaderStateView::IsDownloading() const {
    // Reads the widgets, not the downloader, so the answer is as fresh as the last Refresh;
    // waiting for the press or showing an error gives false.
    return _root && _root->activeSelf() && _progressRoot && _progressRoot->activeSelf();
}

void UIBundleDownloaderStateView::SetShowDownloadButton(bool value) {
    if (_downloadButton) _downloadButton->SetActive(value);
    // Refresh does not turn the root on while the button is up, so it is done here; with nothing
    // to fetch, Refresh hides it again.
    if (_root) _root->SetActive(true);
    Refresh();
}

void UIBundleDownloaderStateView::HideError() {
    if (_errorRoot) _errorRoot->SetActive(false);
}

void UIBundleDownloaderStateView::OnDownloadPressed() {
    if (_selectedBundle) _selectedBundle->UserCache();
    // The button must be off before Refresh, which otherwise stops at its waiting branch.
    if (_downloadButton) _downloadButton->SetActive(false);
    Refresh();
}

void UIBundleDownloaderStateView::Refresh() {
    if (!_selectedBundle || _selectedBundle->IsCached()) {
        if (_root) _root->SetActive(false);
        RaiseOnce(OnDownloadDone);
        return;
    }
    if (_downloadButton && _downloadButton->activeSelf()) {
        if (_errorRoot) _errorRoot->SetActive(false);
        if (_progressRoot) _progressRoot->SetActive(false);
        if (_titleLable) _titleLable->set_text(Engine::Localization::Get("NotDownloadedRegionText"));
        return;
    }
    const bool error = Widgets().Show(_selectedBundle->downloadState());
    // On an error the title keeps its previous text.
    if (!error && _titleLable) _titleLable->set_text(Engine::Localization::Get("DownloadingContentText"));
    if (_root) _root->SetActive(true);
}

}  // namespace Kestrova::Menus
