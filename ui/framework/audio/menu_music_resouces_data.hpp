/*
 * Holds authored clip entries and hands them out by reference. Reflect ties each asset key to a
 * private member and the accessors give read access, so once loaded the table changes only through
 * reflection. MenuMusic picks an entry and passes its clip and volume on to the players.
 */
#pragma once
// MenuMusicResoucesData: the clip table of the menu music, an authored data asset of thirteen clips with
// their volumes ({"clip": "@Audio/X", "volume": 0.8} each; an unset entry has no clip).
#include "engine/core/type_builder.hpp"
#include "engine/resources/resources.hpp"
#include "framework/audio/audio_clip_info.hpp"

class MenuMusicResoucesData : public Engine::ScriptableObject {
public:
    using Clip = Framework::AudioClipInfo;

    // The strings are the keys in the authored asset, so renaming one detaches existing data from
    // its member. A new entry needs a member, a Field line here and an accessor; without the Field
    // line it is not read from the asset.
    static void Reflect(auto& t) {
        t.Field("_menuMusic", &MenuMusicResoucesData::_menuMusic)
            .Field("_buttonPressClip", &MenuMusicResoucesData::_buttonPressClip)
            .Field("_changeRegionClip", &MenuMusicResoucesData::_changeRegionClip)
            .Field("_changeLevelClip", &MenuMusicResoucesData::_changeLevelClip)
            .Field("_backButtonClip", &MenuMusicResoucesData::_backButtonClip)
            .Field("_changeWeaponClip", &MenuMusicResoucesData::_changeWeaponClip)
            .Field("_menuMissionStartClip", &MenuMusicResoucesData::_menuMissionStartClip)
            .Field("_wheelRoClip", &MenuMusicResoucesData::_wheelRoClip)
            .Field("_getRewardClip", &MenuMusicResoucesData::_getRewardClip)
            .Field("_settingSound", &MenuMusicResoucesData::_settingSound)
            .Field("_buyAnyThing", &MenuMusicResoucesData::_buyAnyThing)
            .Field("_equipWeapon", &MenuMusicResoucesData::_equipWeapon)
            .Field("_dialogOpen", &MenuMusicResoucesData::_dialogOpen);
    }

    // Must stay a reference to the member: MenuMusic keeps this address as its current track and
    // compares it to recognise a repeated Play. A returned copy would leave it with a dangling
    // pointer.
    const Clip& MenuMusic() const { return _menuMusic; }
    const Clip& ButtonPressClip() const { return _buttonPressClip; }
    const Clip& ChangeRegionClip() const { return _changeRegionClip; }
    const Clip& ChangeLevelClip() const { return _changeLevelClip; }
    const Clip& BackButtonClip() const { return _backButtonClip; }
    const Clip& ChangeWeaponClip() const { return _changeWeaponClip; }
    const Clip& MenuMissionStartClip() const { return _menuMissionStartClip; }
    const Clip& WheelRoClip() const { return _wheelRoClip; }
    const Clip& GetRewardClip() const { return _getRewardClip; }
    const Clip& SettingSound() const { return _settingSound; }
    const Clip& BuyAnyThing() const { return _buyAnyThing; }
    const Clip& EquipWeapon() const { return _equipWeapon; }
    const Clip& DialogOpen() const { return _dialogOpen; }

private:
    Clip _menuMusic, _buttonPressClip, _changeRegionClip, _changeLevelClip, _backButtonClip, _changeWeaponClip,
        _menuMissionStartClip, _wheelRoClip, _getRewardClip, _settingSound, _buyAnyThing, _equipWeapon, _dialogOpen;
};
