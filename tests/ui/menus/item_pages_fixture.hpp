#pragma once
// The item pages of the shipped menus scene (the arsenal, my weapons, the part upgrades, the bullet
// skins): opening a page's screen, finding the sample weapons by title, the cells a strip shows, and
// the interface sounds played. Tests may describe extra content in the in-memory source before the
// hub starts (WeaponViewTest).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/ui/menus/weapon_view_fixture.hpp"

namespace ItemPagesTests {

class ItemPageTest : public WeaponViewTests::WeaponViewTest {
protected:
    using WeaponViewTest::Weapon;
    // A weapon of the profile's inventory by its title key.
    static WeaponDatas::WeaponData* Weapon(const std::string& title) {
        for (WeaponDatas::WeaponData* weapon : App::User()->AllWeapons())
            if (weapon->Title() == title) return weapon;
        ADD_FAILURE() << "no weapon " << title;
        return nullptr;
    }
    template <class Page>
    static Page* Window() {
        return Engine::FindObjectOfType<Page>(true);
    }
    // Opens the menus (unless open) and shows the screen; its window of type Page must be active then.
    template <class Page>
    Page* OpenScreen(const std::string& screen) {
        if (!Menus()) OpenMenus();
        Menus()->ShowScreen(ScreenNamed(screen));
        Settle();
        Page* page = Window<Page>();
        EXPECT_TRUE(page && page->gameObject()->activeInHierarchy()) << screen;
        return page;
    }
    // The items of the strip's cells that show, in strip order.
    template <class Cells>
    static auto ShownItems(const Cells& cells) {
        std::vector<decltype(cells.front()->Data())> items;
        for (const auto& cell : cells)
            if (cell && cell->gameObject()->activeSelf()) items.push_back(cell->Data());
        return items;
    }
    static int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& play : Engine::Audio::Plays()) n += play.clip == clip;
        return n;
    }
    // An object, or a component's object, that is itself active.
    template <class Ref>
    static bool Active(const Ref& object) {
        if (!object) return false;
        if constexpr (requires { object->activeSelf(); }) return object->activeSelf();
        else return object->gameObject()->activeSelf();
    }
};

}  // namespace ItemPagesTests
