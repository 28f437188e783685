#pragma once
// The 2D overlay in front of the gacha box.
//
// Gatch::UIGatchView takes every tap on it: before the end screen is complete a tap raises
// OnScreenClicked (the 3D view advances or ignores it), afterwards it collects. Show(left, card) puts
// the counter up with `left`, dismisses the information view in use and prepares the first one of the
// card's type (shown when the relay's GatchAnimDeliveryShow comes); GatchAnimDeliveryStart drops the
// counter by one. ShowEndScreen hides the counter and the view and opens the end screen; CollectItems
// (the collect button's binding) hides and empties it and raises OnItemsCollected.
//
// Gatch::UI::UIGatchViewItem / UIGatchModView: the information view of one card type (the mod's title,
// description, level in Roman numerals and kind). Show activates it and restarts its tweens.
// Gatch::UI::UIGatchEndScreen: lists the cards one per `_itemInterval` seconds (an item from the first
// template of the card's type, the place sound for every card), then a frame later makes the collect
// button interactable, raises AllItemShown and starts the sweeps, item k after k x 0.4 s.
// Gatch::UI::UIGatchEndScreenItem / UIGatchEndScreenModItem: one listed card (frame, icon, level).
// UIGatchEndScreenItemAnim: the fade-in ("_FadeAlpha" to 1, then "_FadeRadiu" to 0.5) and the light
// sweep ("_Timer" from -1 to 1), each on a material copied from the authored one while it runs.
// UI widgets hold materials by name, so the copy is kept here (FadeInstance, FlowInstance) and the
// target shows its name; back on the default material the target's material name is empty.
//
// Authored: UIGatchView "_countLeftText" (its parent is the counter panel), "_gatchAnimEvent", "_views",
// "_endScreenView"; UIGatchViewItem "_tweens", "_cardType"; UIGatchModView "_titleLabel",
// "_levelLabel", "_modtypeLabel", "_descriptionLabel"; UIGatchEndScreen "_parentGrid", "_prefabs",
// "_itemInterval" (0.5), "_collectButton", "_audioSource", "_youGotClip", "_cardPlaceClip";
// UIGatchEndScreenItem "_cardType", "_tweens"; UIGatchEndScreenModItem "_imgTemp", "_imgUpgr", "_icon",
// "_lvlLbl", "_itemAnim"; UIGatchEndScreenItemAnim "_target", "_FadeSpeed", "_fadeAlphaSpeed",
// "_FadeMaterial", "_flowlightMat" (shader names), "_flowSpeedX" (1).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "mods/gacha/gatch_box.hpp"
#include "mods/gacha/gatch_cards.hpp"

class UIGatchEndScreenItemAnim : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_target", &UIGatchEndScreenItemAnim::_target)
            .Field("_FadeSpeed", &UIGatchEndScreenItemAnim::_FadeSpeed)
            .Field("_fadeAlphaSpeed", &UIGatchEndScreenItemAnim::_fadeAlphaSpeed)
            .Field("_FadeMaterial", &UIGatchEndScreenItemAnim::_FadeMaterial)
            .Field("_flowlightMat", &UIGatchEndScreenItemAnim::_flowlightMat)
            .Field("_flowSpeedX", &UIGatchEndScreenItemAnim::_flowSpeedX);
    }

    void Play();
    void Play(Engine::UI::Graphic* image);
    void PlayFlowLight(float delay);

    // The material copies of the running (or last) fade and sweep; none before the first.
    const Engine::Material* FadeInstance() const { return _fadeInstance.get(); }
    const Engine::Material* FlowInstance() const { return _flowInstance.get(); }

    Engine::Ref<Engine::UI::Graphic> _target;
    float _FadeSpeed = 1.0f;
    float _fadeAlphaSpeed = 1.0f;
    std::string _FadeMaterial, _flowlightMat;
    float _flowSpeedX = 1.0f;

private:
    Engine::IEnumerator Fade();
    Engine::IEnumerator FlowLight(float delay);

    std::shared_ptr<Engine::Material> _fadeInstance, _flowInstance;
};

namespace Gatch::UI {

class UIGatchViewItem : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("_tweens", &UIGatchViewItem::_tweens).Field("_cardType", &UIGatchViewItem::_cardType); }
    GatchCardType CardType() const { return _cardType; }
    const std::shared_ptr<GatchCardItem>& CardItem() const { return _cardItem; }

    virtual void SetData(const std::shared_ptr<GatchCardItem>& card) { _cardItem = card; }
    virtual void Show();
    virtual void Dismiss();

    std::vector<Engine::Ref<Engine::Tween>> _tweens;
    GatchCardType _cardType = GatchCardType::None;

protected:
    std::shared_ptr<GatchCardItem> _cardItem;
};

class UIGatchModView : public UIGatchViewItem {
public:
    static void Reflect(auto& t) {
        UIGatchViewItem::Reflect(t);
        t.Field("_titleLabel", &UIGatchModView::_titleLabel)
            .Field("_levelLabel", &UIGatchModView::_levelLabel)
            .Field("_modtypeLabel", &UIGatchModView::_modtypeLabel)
            .Field("_descriptionLabel", &UIGatchModView::_descriptionLabel);
    }
    void SetData(const std::shared_ptr<GatchCardItem>& card) override;

    Engine::Ref<Engine::UI::Text> _titleLabel, _levelLabel, _modtypeLabel, _descriptionLabel;

private:
    std::shared_ptr<Player::Mod::ModItem> _modItem;
};

class UIGatchEndScreenItem : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("_cardType", &UIGatchEndScreenItem::_cardType).Field("_tweens", &UIGatchEndScreenItem::_tweens); }
    GatchCardType CardType() const { return _cardType; }

    virtual void SetData(const std::shared_ptr<GatchCardItem>& card) = 0;
    virtual void Show();
    virtual void PlayFlowLight(float delay) { (void)delay; }

    GatchCardType _cardType = GatchCardType::None;
    std::vector<Engine::Ref<Engine::Tween>> _tweens;
};

class UIGatchEndScreenModItem : public UIGatchEndScreenItem {
public:
    static void Reflect(auto& t) {
        UIGatchEndScreenItem::Reflect(t);
        t.Field("_imgTemp", &UIGatchEndScreenModItem::_imgTemp)
            .Field("_imgUpgr", &UIGatchEndScreenModItem::_imgUpgr)
            .Field("_icon", &UIGatchEndScreenModItem::_icon)
            .Field("_lvlLbl", &UIGatchEndScreenModItem::_lvlLbl)
            .Field("_itemAnim", &UIGatchEndScreenModItem::_itemAnim);
    }
    void SetData(const std::shared_ptr<GatchCardItem>& card) override;
    void Show() override;
    void PlayFlowLight(float delay) override;
    const std::shared_ptr<Player::Mod::ModItem>& ShownMod() const { return _modItem; }

    Engine::Ref<Engine::UI::Image> _imgTemp, _imgUpgr, _icon;
    Engine::Ref<Engine::UI::Text> _lvlLbl;
    Engine::Ref<UIGatchEndScreenItemAnim> _itemAnim;

private:
    std::shared_ptr<Player::Mod::ModItem> _modItem;
};

class UIGatchEndScreen : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_parentGrid", &UIGatchEndScreen::_parentGrid)
            .Field("_prefabs", &UIGatchEndScreen::_prefabs)
            .Field("_itemInterval", &UIGatchEndScreen::_itemInterval)
            .Field("_collectButton", &UIGatchEndScreen::_collectButton)
            .Field("_audioSource", &UIGatchEndScreen::_audioSource)
            .Field("_youGotClip", &UIGatchEndScreen::_youGotClip)
            .Field("_cardPlaceClip", &UIGatchEndScreen::_cardPlaceClip);
    }

    void Show(const GatchCardList& cards);
    void DestroyChildren();
    const std::vector<Engine::Ref<UIGatchEndScreenItem>>& Children() const { return _children; }

    Engine::Event<> AllItemShown;

    Engine::Ref<Engine::RectTransform> _parentGrid;
    std::vector<Engine::Ref<UIGatchEndScreenItem>> _prefabs;
    float _itemInterval = 0.5f;
    Engine::Ref<Engine::UI::Button> _collectButton;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _youGotClip, _cardPlaceClip;

private:
    Engine::IEnumerator Listing();
    void PlayOnce(Engine::AudioClip* clip);

    GatchCardList _cardItems;
    std::vector<Engine::Ref<UIGatchEndScreenItem>> _children;
};

}  // namespace Gatch::UI

namespace Gatch {

class UIGatchView : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
public:
    static void Reflect(auto& t) {
        t.Field("_countLeftText", &UIGatchView::_countLeftText)
            .Field("_gatchAnimEvent", &UIGatchView::_gatchAnimEvent)
            .Field("_views", &UIGatchView::_views)
            .Field("_endScreenView", &UIGatchView::_endScreenView);
        t.Method("CollectItems", &UIGatchView::CollectItems);
    }

    Engine::Event<> OnScreenClicked;
    Engine::Event<> OnItemsCollected;

    void Show(int left, const std::shared_ptr<GatchCardItem>& card);
    void ShowEndScreen(const GatchCardList& cards);
    void CollectItems();
    void OnPointerClick(Engine::UI::PointerEventData& e) override;

    int ItemLeft() const { return _itemLeft; }
    bool AllEndScreenItemShown() const { return _allEndScreenItemShown; }
    UI::UIGatchViewItem* CurrentView() const { return _currentView.get(); }

    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Engine::UI::Text> _countLeftText;
    Engine::Ref<GatchAnimateEvent> _gatchAnimEvent;
    std::vector<Engine::Ref<UI::UIGatchViewItem>> _views;
    Engine::Ref<UI::UIGatchEndScreen> _endScreenView;

private:
    void SetCounterPanel(bool active);

    Engine::Ref<UI::UIGatchViewItem> _currentView;
    std::shared_ptr<GatchCardItem> _currentCardItem;
    bool _allEndScreenItemShown = false;
    int _itemLeft = 0;
    std::vector<Engine::Connection> _hooks;
};

}  // namespace Gatch
