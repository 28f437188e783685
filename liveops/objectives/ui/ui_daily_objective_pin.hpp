#pragma once
// DailyObjective::UI::UIDailyObjectivePin: one row of the daily objective page, showing one of today's
// items: icon, description, progress "done/required" with its slider, the reward slots ("x" and the
// amount), and one of the claim button (completed, unclaimed), the go button (in progress) or the claimed
// mark; the reroll button while in progress and the manager can reroll. It follows its item's progress
// and refreshes when enabled; a reroll that gives the item another objective plays the row's sound once
// and its effect (the effect material's "_Timer" from 0.2 down to -0.2 over the frames, then 0.1 s)
// before the row refreshes in the same place.
//
// Authored: "_smallRewardObj" (reward slot template), "_rewardGrid", "_taskDesc", "_progressText",
// "_taskSlider", "_taskIcon", "_goToMenuBtn", "_gotReward" (claim), "_refreshBtn" (reroll) — buttons
// wired to GoToMenus, Claim and Reroll when the row wakes —, "_hasGotReward" (claimed mark),
// "_flowMaterial" (the effect material's name; the row keeps its own instance), "_effectObject" (the
// effect image), "_refreshSound", "_audioPlayer".
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "liveops/objectives/daily_objective_manager.hpp"

namespace DailyObjective::UI {

class UIDailyObjectivePage;

class UIDailyObjectivePin : public Engine::Behaviour {
public:
    using ItemPtr = DailyObjectiveManager::ItemPtr;

    static void Reflect(auto& t) {
        t.Field("_smallRewardObj", &UIDailyObjectivePin::_smallRewardObj)
            .Field("_rewardGrid", &UIDailyObjectivePin::_rewardGrid)
            .Field("_taskDesc", &UIDailyObjectivePin::_taskDesc)
            .Field("_progressText", &UIDailyObjectivePin::_progressText)
            .Field("_taskSlider", &UIDailyObjectivePin::_taskSlider)
            .Field("_taskIcon", &UIDailyObjectivePin::_taskIcon)
            .Field("_goToMenuBtn", &UIDailyObjectivePin::_goToMenuBtn)
            .Field("_gotReward", &UIDailyObjectivePin::_gotReward)
            .Field("_hasGotReward", &UIDailyObjectivePin::_hasGotReward)
            .Field("_refreshBtn", &UIDailyObjectivePin::_refreshBtn)
            .Field("_flowMaterial", &UIDailyObjectivePin::_flowMaterial)
            .Field("_effectObject", &UIDailyObjectivePin::_effectObject)
            .Field("_refreshSound", &UIDailyObjectivePin::_refreshSound)
            .Field("_audioPlayer", &UIDailyObjectivePin::_audioPlayer);
        t.Method("Claim", &UIDailyObjectivePin::Claim)
            .Method("GoToMenus", &UIDailyObjectivePin::GoToMenus)
            .Method("Reroll", &UIDailyObjectivePin::Reroll);
    }

    // Nothing without an item. Activates the row, moves its two registrations to the item, remembers
    // the page and refreshes.
    void SetValue(const ItemPtr& item, UIDailyObjectivePage* taskPage);
    // Only while active in the hierarchy and holding an item.
    void UpdateUI();
    // Makes the missing reward slots, fills one per reward item and hides the rest.
    void CreateRewardList();
    void Claim();
    void GoToMenus();
    void Reroll();
    void OnObjectiveDataChanged();
    void OnObjectiveCompletedAmountChanged(int32_t oldValue, int32_t newValue);
    // Starts the effect with the material `m`.
    void MaterialFlow(std::shared_ptr<Engine::Material> m);
    Engine::IEnumerator Flow(std::shared_ptr<Engine::Material> m);

    DailyObjectiveType Type() const { return _type; }
    DailyObjectiveItem* Item() const { return _objectiveItem.get(); }
    const std::vector<Engine::Ref<Engine::GameObject>>& SmallItemList() const { return _smallItemList; }
    // The row's instance of the effect material.
    const std::shared_ptr<Engine::Material>& FlowMaterial() const { return _flowInstance; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::GameObject> _smallRewardObj;
    Engine::Ref<Engine::Transform> _rewardGrid;
    Engine::Ref<Engine::UI::Text> _taskDesc;
    Engine::Ref<Engine::UI::Text> _progressText;
    Engine::Ref<Engine::UI::Slider> _taskSlider;
    Engine::Ref<Engine::UI::Image> _taskIcon;
    Engine::Ref<Engine::UI::Button> _goToMenuBtn;
    Engine::Ref<Engine::UI::Button> _gotReward;
    Engine::Ref<Engine::GameObject> _hasGotReward;
    Engine::Ref<Engine::UI::Button> _refreshBtn;
    std::string _flowMaterial;
    Engine::Ref<Engine::UI::Image> _effectObject;
    Engine::Ref<Engine::AudioClip> _refreshSound;
    Engine::Ref<Engine::AudioSource> _audioPlayer;

private:
    void ClearEffect();

    std::vector<Kestrova::Data::Reward::RewardItem> _itemList;
    std::vector<Engine::Ref<Engine::GameObject>> _smallItemList;
    DailyObjectiveType _type = DailyObjectiveType::DailyBonus;
    Engine::Ref<UIDailyObjectivePage> _taskPage;
    ItemPtr _objectiveItem;
    std::shared_ptr<Engine::Material> _flowInstance;
    Engine::Connection _dataChanged, _amountChanged;
    std::vector<Engine::Connection> _buttonHooks;
};

}  // namespace DailyObjective::UI
