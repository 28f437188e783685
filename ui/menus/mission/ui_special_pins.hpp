#pragma once
// The special-operations strip's items. Kestrova::UI::Menus::UISpecialPin: one special level (title, briefing,
// picture, the connectors to its neighbours, locked while not completed). UISpecialNamePin: the head of
// a region's group of five, with the region's title ("ComingSoon" for the placeholder last region) and
// whether the group is passed.
//
// Authored (pin): "_title", "_mapBg", "_leftImg", "_rightImg", "_lockObject", "_nextObject",
// "_specialPage", "_nameObject", "_desc", "_title2". (Name pin): "_titleName", "_nextCity".
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/state/levels/level_data.hpp"

namespace Kestrova::UI::Menus {

class UISpecialPage;

class UISpecialPin : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_title", &UISpecialPin::_title)
            .Field("_mapBg", &UISpecialPin::_mapBg)
            .Field("_leftImg", &UISpecialPin::_leftImg)
            .Field("_rightImg", &UISpecialPin::_rightImg)
            .Field("_lockObject", &UISpecialPin::_lockObject)
            .Field("_nextObject", &UISpecialPin::_nextObject)
            .Field("_specialPage", &UISpecialPin::_specialPage)
            .Field("_nameObject", &UISpecialPin::_nameObject)
            .Field("_desc", &UISpecialPin::_desc)
            .Field("_title2", &UISpecialPin::_title2);
    }

    // Nothing without a level. `IsCurrent`: the pin of the level played last, right before the next one.
    void SetValue(LevelData* level, bool IsCurrent);
    // The next level's look: lock hidden, "next" shown, name hidden.
    void SetUnLock();
    void SetNameNone();
    bool Lock() const { return _lock; }
    void SetPage(UISpecialPage* page);

private:
    Engine::Ref<Engine::UI::Text> _title;
    Engine::Ref<Engine::UI::RawImage> _mapBg;
    Engine::Ref<Engine::UI::Image> _leftImg;
    Engine::Ref<Engine::UI::Image> _rightImg;
    Engine::Ref<Engine::GameObject> _lockObject;
    Engine::Ref<Engine::GameObject> _nextObject;
    Engine::Ref<UISpecialPage> _specialPage;
    Engine::Ref<Engine::GameObject> _nameObject;
    Engine::Ref<Engine::UI::Text> _desc;
    Engine::Ref<Engine::UI::Text> _title2;
    bool _lock = true;
};

class UISpecialNamePin : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_titleName", &UISpecialNamePin::_titleName).Field("_nextCity", &UISpecialNamePin::_nextCity);
    }
    void SetValue(const std::string& mapName, bool hasPass, bool lastCity);

private:
    Engine::Ref<Engine::UI::Text> _titleName;
    Engine::Ref<Engine::UI::Text> _nextCity;
};

}  // namespace Kestrova::UI::Menus
