/*
 * Holds the player's tournament identity, fills it from the sign-in services, and uploads it to
 * the tournament client. Most setters ignore an unchanged value and otherwise mark the identity
 * dirty; Update then uploads it once the player is registered and no upload is running.
 * RegisterPlayer makes the first upload, after finding a country code if there is none. The answer
 * to an upload settles the uploading, registered and dirty flags together, saves the game and
 * tells the listeners. Saving and loading carry the identity fields and the registered flag
 * between sessions.
 */
#include "liveops/tournament/identity/network_user.hpp"

#include <algorithm>
#include <cctype>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "framework/core/singleton.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_value.hpp"
#include "framework/services/geo/geo_services.hpp"
#include "framework/system/enum_names.hpp"
#include "game/state/app/app.hpp"
#include "liveops/tournament/identity/flag_manager.hpp"
#include "liveops/tournament/net/tournament_client.hpp"
#include "liveops/tournament/tournament_manager.hpp"

namespace {

using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;
using HVFramework::Utilities::JsonValue;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A member of the enumeration by its exact name; anything else (a number included) is `fallback`.
template <class E>
E ByName(const std::string& text, E fallback) {
    // Enumerations are saved by name, so this is the reading half of Save. The match is exact:
    // "Social" is found, while "social" gives the fallback.
    for (const auto& [member, name] : EnumNames(E{})) {
        if (name == text) return member;
    }
    return fallback;
}

// Looked up for each request and not kept, so callers have to handle null when there is no manager
// or it has no client.
Network::Restful::AbstractTournamentClient* Client() {
    TournamentManager* manager = TournamentManager::Current();
    return manager ? manager->Client() : nullptr;
}

}  // namespace

// Null when the hub's network user is absent or of another type.
NetworkUser* NetworkUser::Current() { return dynamic_cast<NetworkUser*>(App::NetworkUser()); }

// ---- properties ----

std::string NetworkUser::Id() const {
    // The id belongs to the hub; without one the text is empty.
    App* hub = App::Instance();
    return hub ? hub->UserId() : std::string();
}

void NetworkUser::SetFacebookId(const std::string& value) {
    if (value == _facebookId) return;
    _facebookId = value;
    MarkDirty();
}

std::string NetworkUser::UserName() {
    // Fills an empty name from the device on first use. This does not mark the identity dirty,
    // because nothing was changed by the player.
    if (_userName.empty()) _userName = App::TryGetDeviceUserName();
    return _userName;
}

void NetworkUser::SetUserName(const std::string& value) {
    if (value == _userName) return;
    _userName = value;
    MarkDirty();
    // Raised after the field is set, so a listener that reads the name back sees the new one.
    UserNameChanged.Invoke(value);
}

void NetworkUser::SetAvater(AvaterType value) {
    if (value == _avaterType) return;
    _avaterType = value;
    MarkDirty();
    UserAvaterChanged.Invoke(value, _avaterUrl);
}

std::string NetworkUser::Language() {
    if (_language.empty()) _language = Engine::Application::systemLanguage();
    return _language;
}

void NetworkUser::SetLanguage(const std::string& value) {
    if (value == _language) return;
    _language = value;
    MarkDirty();
}

// The token is not part of the uploaded profile, so a change is sent at once by its own request
// and does not mark the identity dirty.
void NetworkUser::SetFCMToken(const std::string& value) {
    if (value == _FCMToken) return;
    _FCMToken = value;
    OnFCMTokenChanged();
}

void NetworkUser::SetCountryCode(const std::string& value) {
    if (value == _countryCode) return;
    _countryCode = value;
    MarkDirty();
}

const ::FlagData& NetworkUser::FlagData() {
    if (!_flagData) {
        FlagManager* flags = FlagManager::Current();
        // Takes a copy, since a reference into the manager's table would end when the table is
        // rebuilt. Without a manager the flag is a default one with empty texts.
        _flagData = flags ? flags->GetFlagByCountryCode(_countryCode) : ::FlagData();
    }
    return *_flagData;
}

// ---- registration and uploads ----

Engine::IEnumerator NetworkUser::RegisterPlayer() {
    // The routine may run on another object than this one: after every wait it goes on only while the
    // identity lives.
    Engine::Ref<NetworkUser> self(this);
    // A player already registered gets a success notice without another upload.
    if (_registered) {
        UserRegiestered.Invoke(true, false);
        co_yield nullptr;
        co_return;
    }
    // Ends with a failure notice before any request is made; the caller has to run the routine
    // again once there is a connection.
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) {
        UserRegiestered.Invoke(false, false);
        co_return;
    }
    if (_countryCode.empty()) {
        // Raised before the request, so a callback that runs immediately can clear it and the wait
        // below ends at once.
        _getingCountryCode = true;
        HVFramework::Services::Geo::GeoServices::GetGeo(
            [self](const std::optional<HVFramework::Services::Geo::GeoInfo>& info) {
                NetworkUser* user = self.get();
                if (!user) return;
                user->_getingCountryCode = false;
                // A lookup without a country leaves the code empty, and registration still goes on
                // with it.
                if (info && info->country_code) user->SetCountryCode(Lower(*info->country_code));
            });
        while (self && self->_getingCountryCode) co_yield nullptr;
        // The identity may have been destroyed during the wait, and touching its members after
        // that would be invalid.
        if (!self) co_return;
    }
    self->_uploading = true;
    // The wait that follows ends when the upload's answer clears `_uploading`, whether it
    // succeeded or failed.
    self->UserChanged();
    while (self && self->_uploading) co_yield nullptr;
}

void NetworkUser::UserChanged() {
    _uploading = true;
    JsonValue profile = JsonValue::object();
    // The id, name and language go through their getters, so an empty name or language is filled
    // from the device or the system before it is sent.
    profile["id"] = Id();
    profile["name"] = UserName();
    profile["facebook_id"] = _facebookId;
    profile["social_id"] = _socialId;
    profile["country_code"] = _countryCode;
    // The avatar type is sent as its number, while the saved record stores its name; renumbering
    // the enumeration would change what the server receives.
    profile["avatar_type"] = static_cast<int32_t>(_avaterType);
    profile["avatar_url"] = _avaterUrl;
    profile["lanuage"] = Language();

    Engine::Ref<NetworkUser> self(this);
    auto answer = [self](bool success, bool serverError) {
        // The answer can arrive after the identity is gone, and is then ignored.
        NetworkUser* user = self.get();
        if (!user) return;
        user->_uploading = false;
        // A failed upload clears `_registered` as well as leaving the identity dirty. Update
        // therefore does not retry on every frame; the next attempt comes from RegisterPlayer.
        user->_registered = success;
        user->_dirty = !success;
        // Saved before the listeners run, so the new registered state is already in the identity
        // when the game is saved.
        App::SaveGame();
        user->UserRegiestered.Invoke(success, serverError);
    };
    Network::Restful::AbstractTournamentClient* client = Client();
    if (!client) {
        Engine::Debug::LogWarning("NetworkUser: no tournament client; the profile is not uploaded");
        // Answers directly when there is no client; otherwise `_uploading` would stay set and
        // RegisterPlayer would never stop waiting.
        answer(false, false);
        return;
    }
    client->SetPlayer(Id(), profile, answer);
}

void NetworkUser::OnFCMTokenChanged() {
    JsonValue dict = JsonValue::object();
    dict["token"] = _FCMToken;
    dict["id"] = Id();
    // Ids of services the player has not signed in to are left out of the request instead of being
    // sent empty.
    if (!_facebookId.empty()) dict["facebookId"] = _facebookId;
    if (!_socialId.empty()) dict["socialId"] = _socialId;
    auto log = [](bool success) { Engine::Debug::Log(success ? "Sent fcm token success!" : "Sent fcm token failed!"); };
    Network::Restful::AbstractTournamentClient* client = Client();
    if (!client) {
        log(false);
        return;
    }
    client->SendFCMToken(Id(), dict, log);
}

void NetworkUser::Update() {
    // Changes made between two frames are gathered into one upload. `_uploading` is set as soon as
    // UserChanged starts, which keeps the next frame from starting a second one.
    if (_registered && _dirty && !_uploading) UserChanged();
}

// ---- the social services ----

void NetworkUser::OnSocialUserChanged(const Hub::SocialUser& user) {
    if (!user.authenticated) return;
    _socialId = user.id;
    // Only a player with no identity source yet takes the social name. The avatar is switched only
    // while it is still the default, so one already chosen is kept.
    if (_userType == UserType::None) {
        _userType = UserType::Social;
        SetUserName(user.name);
        if (_avaterType == AvaterType::Default) {
            _avaterType = AvaterType::Social;
            UserAvaterChanged.Invoke(AvaterType::Social, _avaterUrl);
        }
    }
    App::SaveGame();
}

void NetworkUser::OnUserChanged(const Hub::SocialUser& user) {
    Hub::IFacebookManager* facebook = App::Facebook();
    // Without a signed-in local user there is no session id to compare the notice with.
    if (!facebook || !facebook->LocalUser()) return;
    // Friends' records come through the same notice; only the session's own user is the player.
    if (user.id.empty() || user.id != facebook->UserId()) return;
    SetFacebookId(user.id);
    if (_userType < UserType::Facebook) SetUserName(user.name);
    // Compares by enumerator value, so the order of the avatar types decides which ones a Facebook
    // sign-in may replace.
    if (_avaterType < AvaterType::Facebook) {
        SetAvater(AvaterType::Facebook);
        _avaterUrl.clear();
    }
    App::SaveGame();
}

void NetworkUser::OnEnable() {
    // On the hub's template the identity wakes before the hub itself, whose accessors would then make a
    // second hub: those first subscriptions wait for Start.
    if (App::IsVaild()) SubscribeToSignIns();
}

void NetworkUser::Start() { SubscribeToSignIns(); }

// Runs from both OnEnable and Start. The connection checks keep the second run from subscribing
// twice, and let it pick up a service that was not available on the first.
void NetworkUser::SubscribeToSignIns() {
    if (!_facebookUserChanged.connected()) {
        if (Hub::IFacebookManager* facebook = App::Facebook())
            _facebookUserChanged = facebook->UserChanged.Subscribe([this](const Hub::SocialUser& user) { OnUserChanged(user); });
    }
    if (!_socialUserChanged.connected()) {
        if (Hub::ISocialManager* social = App::SocialManager())
            _socialUserChanged =
                social->OnUserChanged.Subscribe([this](const Hub::SocialUser& user) { OnSocialUserChanged(user); });
    }
}

void NetworkUser::OnDisable() {
    // The handlers capture a bare `this`, so they are disconnected while the component is
    // disabled. This also makes the connection checks pass again for the next OnEnable.
    _facebookUserChanged.Disconnect();
    _socialUserChanged.Disconnect();
}

// ---- the saved record ----

HVFramework::Core::SaveValuePtr NetworkUser::Save(HVFramework::Core::SaveDocument&) {
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::FacebookId, _facebookId);
    record->Set(SaveTag::SocialId, _socialId);
    // Stored by name, so a saved record keeps its meaning if the enumeration is renumbered, though
    // not if a member is renamed.
    record->Set(SaveTag::UserType, System::EnumToString(_userType));
    record->Set(SaveTag::Language, Language());
    record->Set(SaveTag::Avater, System::EnumToString(_avaterType));
    record->Set(SaveTag::AvaterUrl, _avaterUrl);
    record->Set(SaveTag::CountryCode, _countryCode);
    record->Set(SaveTag::Registered, _registered);
    return record;
}

void NetworkUser::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    // A value that is not an object record leaves the identity's present fields untouched.
    if (!record) return;
    // Writes the fields directly and not through the setters, so loading raises no change events
    // and does not mark the identity dirty.
    _facebookId = SaveValue::AsString(record->Get(SaveTag::FacebookId));
    _socialId = SaveValue::AsString(record->Get(SaveTag::SocialId));
    _userType = ByName(SaveValue::AsString(record->Get(SaveTag::UserType)), UserType::None);
    _language = SaveValue::AsString(record->Get(SaveTag::Language));
    _avaterType = ByName(SaveValue::AsString(record->Get(SaveTag::Avater)), AvaterType::Default);
    _avaterUrl = SaveValue::AsString(record->Get(SaveTag::AvaterUrl));
    _countryCode = SaveValue::AsString(record->Get(SaveTag::CountryCode));
    // Once this is restored as true, RegisterPlayer reports success without uploading, and Update
    // may send later changes.
    _registered = SaveValue::AsBool(record->Get(SaveTag::Registered));
}
