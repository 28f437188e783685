#pragma once
// NetworkUser: the player as the tournament server knows them, a component on the hub's object
// (`App::NetworkUser()`, record "NetworkUser"). It follows the social services as they sign in, looks
// the country up over the network, uploads the whole profile to the tournament server when asked to
// register and again whenever a field the server holds changes, and keeps its state in the save tree.
//
// The profile upload is {"id", "name", "facebook_id", "social_id", "country_code", "avatar_type" (the
// avatar kind's number), "avatar_url", "lanuage"}, in that order, to "players/<id>". Its answer sets the
// registration to the outcome and leaves the identity dirty after a refusal; while registered and dirty
// the profile goes again on the next frame, so a failed upload stops the re-uploads until a registration
// routine runs again.
//
// The saved record holds "FacebookId", "SocialId", "UserType", "Language", "Avater", "AvaterUrl",
// "CountryCode" and "Registered", in that order; the display name is never saved (it is worked out anew
// in every run).
//
// Two registration routines may run at once (one from each front-end): each uploads, both end when the
// first answer arrives, and every answer raises `UserRegiestered`.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/state/app/hub_managers.hpp"
#include "liveops/tournament/identity/flag_data.hpp"

class NetworkUser final : public Engine::Behaviour, public Hub::INetworkUser {
public:
    // Which service gave the name; saved by name.
    enum class UserType : int32_t { None = 0, Social = 1, Facebook = 2, Custom = 3 };
    friend constexpr auto EnumNames(UserType) {
        using T = UserType;
        return std::array{std::pair{T::None, std::string_view("None")}, std::pair{T::Social, std::string_view("Social")},
                          std::pair{T::Facebook, std::string_view("Facebook")},
                          std::pair{T::Custom, std::string_view("Custom")}};
    }
    // Which service gives the avatar; saved by name, uploaded as its number.
    enum class AvaterType : int32_t { Default = 0, Social = 1, Facebook = 2, Custom = 3 };
    friend constexpr auto EnumNames(AvaterType) {
        using T = AvaterType;
        return std::array{std::pair{T::Default, std::string_view("Default")},
                          std::pair{T::Social, std::string_view("Social")},
                          std::pair{T::Facebook, std::string_view("Facebook")},
                          std::pair{T::Custom, std::string_view("Custom")}};
    }
    enum class SaveTag : int32_t {
        FacebookId = 0,
        SocialId = 1,
        UserName = 2,
        Language = 3,
        UserType = 4,
        Avater = 5,
        AvaterUrl = 6,
        CountryCode = 7,
        Registered = 8
    };
    friend constexpr auto EnumNames(SaveTag) {
        using T = SaveTag;
        return std::array{std::pair{T::FacebookId, std::string_view("FacebookId")},
                          std::pair{T::SocialId, std::string_view("SocialId")},
                          std::pair{T::UserName, std::string_view("UserName")},
                          std::pair{T::Language, std::string_view("Language")},
                          std::pair{T::UserType, std::string_view("UserType")},
                          std::pair{T::Avater, std::string_view("Avater")},
                          std::pair{T::AvaterUrl, std::string_view("AvaterUrl")},
                          std::pair{T::CountryCode, std::string_view("CountryCode")},
                          std::pair{T::Registered, std::string_view("Registered")}};
    }

    // The hub's identity when it is this kind, else none.
    static NetworkUser* Current();

    // The new display name.
    Engine::Event<const std::string&> UserNameChanged;
    // The new avatar kind and the avatar picture's address.
    Engine::Event<AvaterType, const std::string&> UserAvaterChanged;

    // The hub's user id.
    std::string Id() const override;
    const std::string& FacebookId() const { return _facebookId; }
    void SetFacebookId(const std::string& value);
    // The stored name; when none, the hub's default name, which is then kept.
    std::string UserName() override;
    void SetUserName(const std::string& value) override;
    AvaterType Avater() const { return _avaterType; }
    void SetAvater(AvaterType value);
    // The stored language; when none, the device's language name, which is then kept.
    std::string Language();
    void SetLanguage(const std::string& value);
    const std::string& FCMToken() const { return _FCMToken; }
    // A new token is stored and sent to the server at once.
    void SetFCMToken(const std::string& value);
    const std::string& SocialId() const { return _socialId; }
    void SetSocialId(const std::string& value) { _socialId = value; }
    std::string CountryCode() const override { return _countryCode; }
    void SetCountryCode(const std::string& value);
    // The country's flag, looked up at the first read and kept for the run (so the default flag when
    // read before the country was known).
    const ::FlagData& FlagData();
    std::string FlagCountryCode() override { return FlagData().CountryCode(); }
    bool Registered() const override { return _registered; }
    void SetRegistered(bool value) override { _registered = value; }

    UserType Type() const { return _userType; }
    const std::string& AvaterUrl() const { return _avaterUrl; }
    // A field the server holds changed since the last accepted upload.
    bool Dirty() const { return _dirty; }
    bool Uploading() const { return _uploading; }
    bool GettingCountryCode() const { return _getingCountryCode; }

    // The registration routine: answers at once when registered (then waits a frame) or without network;
    // looks the country up when it is unknown; uploads the profile and ends with the first answer.
    Engine::IEnumerator RegisterPlayer() override;

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    // Follows the two sign-in services while enabled.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    // Uploads again while registered and dirty.
    void Update() override;

    static void Reflect(auto&) {}

private:
    void MarkDirty() { _dirty = true; }
    void SubscribeToSignIns();
    // Uploads the whole profile.
    void UserChanged();
    void OnFCMTokenChanged();
    void OnSocialUserChanged(const Hub::SocialUser& user);
    void OnUserChanged(const Hub::SocialUser& user);

    std::string _facebookId;
    std::string _socialId;
    std::string _userName;
    std::string _FCMToken;
    std::string _language;
    UserType _userType = UserType::None;
    AvaterType _avaterType = AvaterType::Default;
    bool _registered = false;
    std::string _avaterUrl;
    std::string _countryCode;
    std::optional<::FlagData> _flagData;
    bool _dirty = false;
    bool _uploading = false;
    bool _getingCountryCode = false;

    Engine::Connection _facebookUserChanged;
    Engine::Connection _socialUserChanged;
};
