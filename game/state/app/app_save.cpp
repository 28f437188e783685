// The hub's side of the saved game: the save tree's managers, a new game, loading, sessions, and the
// cloud backup and restore.
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "framework/app/file_system_finder.hpp"
#include "framework/audio/music.hpp"
#include "framework/save/save_value.hpp"
#include "framework/services/cloud_save/cloud_save_manager.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/app_faces.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/timed/profile_times.hpp"

namespace {

// Without a price test every product keeps its own id.
class NoPricingTestChooserFactory final : public Store::PriceTest::IAP::IapIdChooserFactory {
public:
    std::shared_ptr<const Store::PriceTest::IAP::IapIdChooser> CreatePricingTestIdChooser() const override { return nullptr; }
};

using HVFramework::Core::ISaveable;
using HVFramework::Core::SaveDocument;
using HVFramework::Core::SaveDocumentPtr;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveObjectPtr;
using HVFramework::Core::SaveValue;
using HVFramework::Core::SaveValueType;
using HVFramework::Services::CloudSave::CloudSaveManager;

constexpr const char* kNotSaved = "The game could not be saved.";
constexpr const char* kNoHub = "The game is not running.";
constexpr const char* kNotAGame = "The backup holds no player profile.";
constexpr const char* kNotWritten = "The backup could not be written.";

// A component found now, kept as a handle: a manager destroyed later reads as absent.
template <class Face>
std::function<ISaveable*()> Holding(Face* face) {
    Engine::Ref<Engine::Component> held(dynamic_cast<Engine::Component*>(face));
    return [held]() -> ISaveable* { return held ? dynamic_cast<ISaveable*>(held.get()) : nullptr; };
}

// Whether a downloaded document can stand as the saved game: it holds a profile and survives an
// encode and a read through the save reader (its limits included).
std::string CheckRestoredDocument(const SaveDocument& document) {
    const SaveObjectPtr& root = document.Root();
    auto profile = root ? root->Get("UserProfile") : nullptr;
    if (!profile || profile->GetSaveValueType() != SaveValueType::Object) return kNotAGame;
    std::string error;
    std::vector<uint8_t> body = document.ToRawBytes(&error);
    if (body.empty() || !SaveDocument::FormRawBytes(body, &error)) return "The backup cannot be read back (" + error + ").";
    return {};
}
}  // namespace

Framework::SaveableTable App::Saveables() {
    if (_saveables.empty()) {
        _saveables = {
            {SaveTag::UserProfile, [this]() -> ISaveable* { return _userProfile.get(); }},
            {SaveTag::Store, Holding(Store())},
            {SaveTag::Offers, Holding(Offers())},
            {SaveTag::DailyBouns, Holding(DailyBonus())},
            {SaveTag::WheelManager, Holding(WheelManager())},
            {SaveTag::FacebookGiftsManager, Holding(FacebookGiftsManager())},
            {SaveTag::PiggyBankIndicator, Holding(PiggyBankIndicator())},
            {SaveTag::TournamentManger, Holding(TournamentManager())},
            {SaveTag::NetworkUser, Holding(NetworkUser())},
            {SaveTag::ModManager, Holding(ModManager())},
            {SaveTag::Ads, Holding(Ads())},
            {SaveTag::StartupBanners, Holding(StartupBanners())},
            {SaveTag::DailyObjectivesManager, Holding(DailyObjectives())},
        };
        // A plain object, replaced only at start-up, before the first load.
        _saveables.push_back({SaveTag::PricingTest, [] { return static_cast<ISaveable*>(App::PricingTest()); }});
    }
    Framework::SaveableTable table;
    for (const KeptSaveable& entry : _saveables) table.emplace_back(entry.tag, entry.current());
    return table;
}

void App::CreateProfile() {
    if (!_userProfileData) {
        throw std::runtime_error("the hub's template names no profile data (_userProfileData)");
    }
    _profileConnections.clear();
    ProfileTimes::SetCurrent({});
    _userProfile.reset();
    Hub::IPricingTest* test = PricingTest();
    _chooserFactory = test ? test->CreateChooserFactory() : nullptr;
    if (!_chooserFactory) _chooserFactory = std::make_unique<NoPricingTestChooserFactory>();
    ::Store::IStore* store = Store();
    _userProfile = std::make_shared<::User::Profile>(*_userProfileData, store ? *store : _noStore, *_chooserFactory,
                                                     _faces->profileHub, _weaponQueries);
    ProfileTimes::SetCurrent(_userProfile);
}

void App::NewGame() {
    CreateProfile();
    _isFirstSession = true;
    _useTouchControls = Config{}.DefaultControlTouch;
    _userProfile->SetEnergy(_userProfile->MaxEnergy());
    _userProfile->SetSoftCurrency(1000);
    _userProfile->SetHardCurrency(10);
}

void App::Load(const SaveObjectPtr& root, SaveDocument& document) {
    CreateProfile();
    Base::Load(root, document);
    _useTouchControls = root && root->Has(Framework::AppBaseCore::kUseTouchControlTag)
                            ? SaveValue::AsBool(root->Get(Framework::AppBaseCore::kUseTouchControlTag))
                            : true;
    // An update refills the energy.
    if (HasBuildNumberChanged()) _userProfile->SetEnergy(_userProfile->MaxEnergy());
}

// ---- sessions ----

void App::StartSession(bool startup) {
    _seesionStartTime = Engine::Time::realtimeSinceStartup();
    if (!startup) DeleteUnusedBundles();
    SessionStarted().Invoke();
}

void App::OnApplicationPause(bool paused) {
    if (paused) {
        SaveGame();
        _pauseTime = Engine::Time::realtimeSinceStartup();
        return;
    }
    ApplyAudioSetting();
    ApplyMusicSetting();
    if (Engine::Time::realtimeSinceStartup() - _pauseTime >= _pauseMinutesThreshold * 60.0f) {
        _isFirstSession = false;
        StartSession(false);
    }
}

// ---- cloud backup ----

void App::Backup(BackupCallback callback) {
    App* hub = Instance();
    SaveDocumentPtr document = hub ? SaveGameDocument() : nullptr;
    if (!document) {
        if (callback) callback(false, hub ? kNotSaved : kNoHub);
        return;
    }
    CloudSaveManager::UploadToClound(hub->UserId(), document, std::move(callback));
}

void App::Restore(BackupCallback callback) {
    App* hub = Instance();
    if (!hub) {
        if (callback) callback(false, kNoHub);
        return;
    }
    CloudSaveManager::SyncFromCloud(
        hub->UserId(), [callback](bool success, const std::string& message, SaveDocumentPtr document) {
            if (!success) {
                if (callback) callback(false, message);
                return;
            }
            const std::string failure = WriteRestored(document);
            if (callback) callback(failure.empty(), failure.empty() ? message : failure);
        });
}

std::string App::WriteRestored(const SaveDocumentPtr& document) {
    // The hub that asked may be gone by the time the answer arrives.
    App* hub = HVFramework::Core::Singleton<App>::Instance();
    if (!hub) return kNoHub;
    // A success without a document restored nothing; saying so keeps the options screen from restarting
    // into the same game.
    if (!document) return CloudSaveManager::kEmptyBackup;
    if (std::string refused = CheckRestoredDocument(*document); !refused.empty()) {
        Engine::Debug::LogWarning("Cloud restore refused: " + refused);
        return refused;
    }
    if (!document->Save(HVFramework::Util::FileSystemFinder::SaveFilePath(), SaveGameKey())) return kNotWritten;
    // The game in memory is the old one: it must not write over the restored file.
    hub->_restored = true;
    return {};
}

bool App::RestoredThisRun() {
    App* hub = HVFramework::Core::Singleton<App>::Instance();
    return hub && hub->_restored;
}
