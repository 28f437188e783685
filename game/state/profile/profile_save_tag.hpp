/*
 * Pairs each key of the profile record with the text that names it. SaveTag gives the key its
 * number, and EnumNames returns the table that joins enumerator and text, so code can go from one
 * to the other by searching it. Everything here is constexpr or a plain type and holds no state.
 * The two lists are written by hand and have to be changed together.
 */
#pragma once
// The keys of the profile record, spelt as stored files spell them (misspellings included).
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace User::ProfileTypes {

// The values run from 0 to 37 without a gap and are spelt out, so inserting a line in the middle
// does not renumber the others. A new key takes the next free number, 38, and needs its own pair
// in EnumNames.
enum class SaveTag : int32_t {
    Regions = 0,
    Inventory = 1,
    SelectedWeapon = 2,
    NextEnergyTime = 3,
    // The spelling is part of the stored format. Correcting it in the text table would make the
    // name differ from the one existing files hold.
    TimeToReciveGifts = 4,
    TotoalPlayingTime = 5,
    XPLevel = 6,
    XP = 7,
    CreationDateTime = 8,
    RegionUnlockNotify = 9,
    NumberOfOutOfEnergy = 10,
    NumberOfEnergyRefills = 11,
    BetterWeaponNeededNotify = 12,
    ArsenaNotify = 13,
    StarterPackNotify = 14,
    MultikillNotify = 15,
    NumberOfHeadshots = 16,
    DailyMissionNotify = 17,
    SpecOpsNotify = 18,
    NumberOfGiftedSC = 19,
    NumberOfGiftedPowerUp = 20,
    PendingSCGift = 21,
    PendingPowerupGift = 22,
    PendingUpgradeGift = 23,
    PendingFrustrationGift = 24,
    HasReceivedFacebookGems = 25,
    HasSeenWantedTutorialPopup = 26,
    HasSeenSilencerTutorial = 27,
    HasSeenSilencerReminder = 28,
    HasSeenSilencerReminder2 = 29,
    NumberOfConsecutiveLosses = 30,
    HasSeenModsTutorial = 31,
    SoftCurrency = 32,
    HardCurrency = 33,
    Energy = 34,
    StoreItemPackData = 35,
    NoAdsNotify = 36,
    SelectBulletSkin = 37,
};

// The parameter is unnamed because its value is ignored; its type alone picks this overload, so
// any SaveTag will do as the argument.
constexpr auto EnumNames(SaveTag) {
    using T = SaveTag;
    using S = std::string_view;
    // The array's length is deduced from the pairs, 38 at present, so a forgotten pair still
    // compiles and merely leaves that key without a name. Each text is wrapped in S because
    // deduction needs every element to have the same type; a bare literal would give a different
    // pair type and fail to compile. The views point at string literals, so they stay valid for
    // the whole run. Entries stand in enumerator order, which puts each pair at the index equal to
    // its value.
    return std::array{std::pair{T::Regions, S("Regions")},
                      std::pair{T::Inventory, S("Inventory")},
                      std::pair{T::SelectedWeapon, S("SelectedWeapon")},
                      std::pair{T::NextEnergyTime, S("NextEnergyTime")},
                      std::pair{T::TimeToReciveGifts, S("TimeToReciveGifts")},
                      std::pair{T::TotoalPlayingTime, S("TotoalPlayingTime")},
                      std::pair{T::XPLevel, S("XPLevel")},
                      std::pair{T::XP, S("XP")},
                      std::pair{T::CreationDateTime, S("CreationDateTime")},
                      std::pair{T::RegionUnlockNotify, S("RegionUnlockNotify")},
                      std::pair{T::NumberOfOutOfEnergy, S("NumberOfOutOfEnergy")},
                      std::pair{T::NumberOfEnergyRefills, S("NumberOfEnergyRefills")},
                      std::pair{T::BetterWeaponNeededNotify, S("BetterWeaponNeededNotify")},
                      std::pair{T::ArsenaNotify, S("ArsenaNotify")},
                      std::pair{T::StarterPackNotify, S("StarterPackNotify")},
                      std::pair{T::MultikillNotify, S("MultikillNotify")},
                      std::pair{T::NumberOfHeadshots, S("NumberOfHeadshots")},
                      std::pair{T::DailyMissionNotify, S("DailyMissionNotify")},
                      std::pair{T::SpecOpsNotify, S("SpecOpsNotify")},
                      std::pair{T::NumberOfGiftedSC, S("NumberOfGiftedSC")},
                      std::pair{T::NumberOfGiftedPowerUp, S("NumberOfGiftedPowerUp")},
                      std::pair{T::PendingSCGift, S("PendingSCGift")},
                      std::pair{T::PendingPowerupGift, S("PendingPowerupGift")},
                      std::pair{T::PendingUpgradeGift, S("PendingUpgradeGift")},
                      std::pair{T::PendingFrustrationGift, S("PendingFrustrationGift")},
                      std::pair{T::HasReceivedFacebookGems, S("HasReceivedFacebookGems")},
                      std::pair{T::HasSeenWantedTutorialPopup, S("HasSeenWantedTutorialPopup")},
                      std::pair{T::HasSeenSilencerTutorial, S("HasSeenSilencerTutorial")},
                      std::pair{T::HasSeenSilencerReminder, S("HasSeenSilencerReminder")},
                      std::pair{T::HasSeenSilencerReminder2, S("HasSeenSilencerReminder2")},
                      std::pair{T::NumberOfConsecutiveLosses, S("NumberOfConsecutiveLosses")},
                      std::pair{T::HasSeenModsTutorial, S("HasSeenModsTutorial")},
                      std::pair{T::SoftCurrency, S("SoftCurrency")},
                      std::pair{T::HardCurrency, S("HardCurrency")},
                      std::pair{T::Energy, S("Energy")},
                      std::pair{T::StoreItemPackData, S("StoreItemPackData")},
                      std::pair{T::NoAdsNotify, S("NoAdsNotify")},
                      std::pair{T::SelectBulletSkin, S("SelectBulletSkin")}};
}

}  // namespace User::ProfileTypes
