#pragma once
// The region list: one toggle per region through which a region can be chosen.
//
// Kestrova::UI::Menus::Mission::UIMapRegionItem: one region's toggle, portrait, titles and lock. Turning
// it on makes its region the selected one, carrying the current region's mission type over. Kept as
// designed: when its own region becomes selected while its toggle is on, the toggle is switched off.
//
// Kestrova::UI::Menus::Mission::UIMapRegionItemPopulator: fills `_root` with one item per region once
// (existing children first, then copies of `_regionItemPrefab` named by place, "RegionItem1", joining
// `_toggleGroup`).
//
// Authored (item): "_toggle" (of UIToggleMove), "_lockedObject", "_titleLabels", "_regionPreviewPortrait",
// "_lockedMaterial". (Populator): "_regionItemPrefab", "_root", "_toggleGroup".
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/state/regions/region_data.hpp"
#include "ui/framework/widgets/small_widgets.hpp"

namespace Kestrova::UI::Menus::Mission {

class UIMapRegionItem : public UIToggleMove {
public:
    static void Reflect(auto& t) {
        UIToggleMove::Reflect(t);
        t.Field("_lockedObject", &UIMapRegionItem::_lockedObject)
            .Field("_titleLabels", &UIMapRegionItem::_titleLabels)
            .Field("_regionPreviewPortrait", &UIMapRegionItem::_regionPreviewPortrait)
            .Field("_lockedMaterial", &UIMapRegionItem::_lockedMaterial);
    }

    RegionData* Data() const { return _data.get(); }
    void SetData(RegionData* region);
    bool Locked() const { return _lockedObject && _lockedObject->activeSelf(); }
    void SetLocked(bool locked);
    Engine::UI::Toggle* Toggle();
    void UpdateUI();

    void Awake() override;
    void OnEnable() override { UpdateUI(); }

private:
    Engine::Ref<RegionData> _data;
    Engine::Ref<Engine::GameObject> _lockedObject;
    std::vector<Engine::Ref<Engine::UI::Text>> _titleLabels;
    Engine::Ref<Engine::UI::RawImage> _regionPreviewPortrait;
    std::string _lockedMaterial;
    bool _toggleCached = false;
    std::vector<Engine::Connection> _hooks;
};

class UIMapRegionItemPopulator : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_regionItemPrefab", &UIMapRegionItemPopulator::_regionItemPrefab)
            .Field("_root", &UIMapRegionItemPopulator::_root)
            .Field("_toggleGroup", &UIMapRegionItemPopulator::_toggleGroup);
    }
    void OnEnable() override;

private:
    Engine::Ref<Engine::GameObject> _regionItemPrefab;
    Engine::Ref<Engine::Transform> _root;
    Engine::Ref<Engine::UI::ToggleGroup> _toggleGroup;
};

}  // namespace Kestrova::UI::Menus::Mission
