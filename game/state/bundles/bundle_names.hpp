#pragma once
// The names of single-texture, popup, audio and font bundles: a fixed prefix followed by the name
// exactly as given (no case change).
#include <string>
#include <string_view>

class BundleNames {
public:
    BundleNames() = delete;

    static std::string WeaponTexture(std::string_view weaponName) { return Join("weapon-texture-", weaponName); }
    static std::string ImageLockedTexture(std::string_view imageName) { return Join("region-image-locked-", imageName); }
    static std::string PopupBundle(std::string_view popupName) { return Join("popup-bundle-", popupName); }
    static std::string AudioClipsBundle(std::string_view name) { return Join("audio-clip-bundle-", name); }
    static std::string FontBundle(std::string_view name) { return Join("font-bundle-", name); }

private:
    static std::string Join(std::string_view prefix, std::string_view name) {
        std::string out(prefix);
        out += name;
        return out;
    }
};
