#pragma once
// Kestrova::UI::Menus::Tournament::UITournamentMileStoneCardView: the milestone progress card of the
// tournament menu. On its first frame it fills once from the player's points and the reward repository:
// the next milestone's energy, hard and soft currency (each group shown only above 0), the bar from the
// previous milestone's score to the next one's, "{0:N0}/{1:N0}" with the points and the goal, and the
// points in "_skullCoinKey". It is not refreshed afterwards. Without a milestone above the points, or
// when the previous and the next score are equal, the bar is full and no reward group shows.
//
// Authored: "_mileStoneSlider", "_mileStoneSilderValue", "_energyGroup", "_energyText",
// "_hardCurrecyGroup", "_hardCurrencyText", "_softCurrencyGroup", "_softCurrencyText", "_skullcoinText",
// "_skullCoinKey" (format with {0} = points).
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

class TournamentRewardRepository;

namespace Kestrova::UI::Menus::Tournament {

class UITournamentMileStoneCardView : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_mileStoneSlider", &UITournamentMileStoneCardView::_mileStoneSlider)
            .Field("_mileStoneSilderValue", &UITournamentMileStoneCardView::_mileStoneSilderValue)
            .Field("_energyGroup", &UITournamentMileStoneCardView::_energyGroup)
            .Field("_energyText", &UITournamentMileStoneCardView::_energyText)
            .Field("_hardCurrecyGroup", &UITournamentMileStoneCardView::_hardCurrecyGroup)
            .Field("_hardCurrencyText", &UITournamentMileStoneCardView::_hardCurrencyText)
            .Field("_softCurrencyGroup", &UITournamentMileStoneCardView::_softCurrencyGroup)
            .Field("_softCurrencyText", &UITournamentMileStoneCardView::_softCurrencyText)
            .Field("_skullcoinText", &UITournamentMileStoneCardView::_skullcoinText)
            .Field("_skullCoinKey", &UITournamentMileStoneCardView::_skullCoinKey);
    }

    void Start() override;

    Engine::Ref<Engine::UI::Slider> _mileStoneSlider;
    Engine::Ref<Engine::UI::Text> _mileStoneSilderValue;
    Engine::Ref<Engine::GameObject> _energyGroup, _hardCurrecyGroup, _softCurrencyGroup;
    Engine::Ref<Engine::UI::Text> _energyText, _hardCurrencyText, _softCurrencyText, _skullcoinText;
    std::string _skullCoinKey;

private:
    void Fill();

    Engine::Ref<TournamentRewardRepository> _repository;
};

}  // namespace Kestrova::UI::Menus::Tournament
