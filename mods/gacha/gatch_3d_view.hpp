#pragma once
// Gatch::Gatch3DView: the reveal's controller. Show copies the cards (empty entries left out), shows
// the root, sets the animator's "Start" and shows card 0: the first 3D view of the card's type gets the
// card and exactly the views of that type stay active, the overlay shows the cards left including this
// one, and from card 1 on the animator's "Spawn" starts the next delivery. A tap on the overlay advances
// only after the relay's GatchAnimDeliveryEnd; after the last card it opens the overlay's end screen,
// and once the overlay reports the cards collected the root hides and OnGatchViewComplete is raised.
// Kept as designed: the event hands out the view's own list, which is emptied right after it returns.
//
// Gatch::GatchCardViewBase: a 3D card of one type. Gatch::GatchModCardView: the mod card, "x{count}" on
// its text (so "x1"), the definition's texture on its picture's material, the frame of a temporary or
// an upgradable mod. The engine draws no text meshes: the card's text is the engine's text widget.
//
// Authored: Gatch3DView "_root", "_animator", "_gatchAnimEvent", "_cardViews", "_gatchUI";
// GatchCardViewBase "_cardType"; GatchModCardView "_levelText", "_iconSprite", "_tempGo", "_upgrGo".
#include <memory>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "mods/gacha/gatch_box.hpp"
#include "mods/gacha/gatch_cards.hpp"

namespace Gatch {

class UIGatchView;

class GatchCardViewBase : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("_cardType", &GatchCardViewBase::_cardType); }
    GatchCardType CardType() const { return _cardType; }
    virtual void SetItem(const std::shared_ptr<GatchCardItem>& card) = 0;

protected:
    explicit GatchCardViewBase(GatchCardType type) : _cardType(type) {}
    GatchCardType _cardType = GatchCardType::None;
};

class GatchModCardView : public GatchCardViewBase {
public:
    GatchModCardView() : GatchCardViewBase(GatchCardType::Mod) {}
    static void Reflect(auto& t) {
        GatchCardViewBase::Reflect(t);
        t.Field("_levelText", &GatchModCardView::_levelText)
            .Field("_iconSprite", &GatchModCardView::_iconSprite)
            .Field("_tempGo", &GatchModCardView::_tempGo)
            .Field("_upgrGo", &GatchModCardView::_upgrGo);
    }

    void SetItem(const std::shared_ptr<GatchCardItem>& card) override;
    const std::shared_ptr<GatchModCardItem>& ShownCard() const { return _modCardItem; }

    Engine::Ref<Engine::UI::Text> _levelText;
    Engine::Ref<Engine::MeshRenderer> _iconSprite;
    Engine::Ref<Engine::GameObject> _tempGo, _upgrGo;

private:
    void ShowItem(const std::shared_ptr<Player::Mod::ModItem>& item);

    std::shared_ptr<Player::Mod::ModItem> _modItem;
    std::shared_ptr<GatchModCardItem> _modCardItem;
};

class Gatch3DView : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_root", &Gatch3DView::_root)
            .Field("_animator", &Gatch3DView::_animator)
            .Field("_gatchAnimEvent", &Gatch3DView::_gatchAnimEvent)
            .Field("_cardViews", &Gatch3DView::_cardViews)
            .Field("_gatchUI", &Gatch3DView::_gatchUI);
    }

    void Show(const GatchCardList& cards);

    // Raised with the view's own list once the cards are collected.
    Engine::Event<GatchCardList&> OnGatchViewComplete;

    int CurrentShowIndex() const { return _currentShowIndex; }
    bool CardDeliveried() const { return _cardDeliveried; }
    const GatchCardList& Cards() const { return _cards; }

    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<GatchAnimateEvent> _gatchAnimEvent;
    std::vector<Engine::Ref<GatchCardViewBase>> _cardViews;
    Engine::Ref<UIGatchView> _gatchUI;

private:
    void ShowCard(int index);
    void ShowEndScreen();
    void OnScreenClicked();
    void OnItemsCollected();

    GatchCardList _cards;
    int _currentShowIndex = 0;
    bool _cardDeliveried = false;
    Engine::Connection _deliveryEndHook, _clickHook, _collectedHook;
};

}  // namespace Gatch
