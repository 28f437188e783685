/*
 * Builds a complete gacha reveal in code and gives tests the handles to play it by hand. SetUp
 * creates the object tree, connects the components through their fields and activates the holder
 * as its last step. A test then passes the result of Cards to the controller's Show, raises the
 * box clip's events through the relay, and uses Tap to move on from a delivered card or to collect
 * on the end screen. Controller, overlay, effects and sounds all hang on that one relay or its
 * object, so a single trigger call can reach several of them. Counter and LiveItems read back what
 * the player would see.
 */
#pragma once
// A gacha reveal built in code over the mods fixture: the controller outside the reveal's root; in the
// root the box (animator with the triggers "Start" and "Spawn", relay, effects, sound player), one mod
// card view and the overlay with its counter, mod information view and end screen (one mod item
// template with its fade and sweep). Everything is wired while inactive, then activated, as a loaded
// scene would be. Cards are made from copies of the fixture's test mods.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/effects.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "mods/gacha/gatch_3d_view.hpp"
#include "mods/gacha/gatch_types.hpp"
#include "mods/gacha/ui_gatch_view.hpp"
#include "tests/mods/mod_fixture.hpp"

namespace ModTests {

// The pointers below are null until SetUp has run, so a derived fixture has to call this SetUp
// before it uses any of them.
class GachaTest : public ModTest {
protected:
    void SetUp() override {
        ModTest::SetUp();
        Gatch::RegisterGatchTypes();
        holder = Engine::GameObject::Create("Holder");
        // The holder is switched off before it gets its first child, so components added below it
        // do not start with their fields still unset.
        holder->SetActive(false);
        auto child = [](Engine::GameObject* parent, const std::string& name) {
            Engine::GameObject* go = Engine::GameObject::Create(name, true);
            go->transform()->SetParent(parent->transform(), false);
            return go;
        };
        // The controller is a sibling of the root: finishing a reveal switches the root off, and
        // the controller has to stay active for the next one.
        view = child(holder, "Gatch")->AddComponent<Gatch::Gatch3DView>();
        root = child(holder, "GatchRoot");

        Engine::GameObject* box = child(root, "Box");
        animator = box->AddComponent<Engine::Animator>();
        Engine::AnimatorStateTable table;
        table.parameters = {{"Start", Engine::AnimatorParameterType::Trigger, 0}, {"Spawn", Engine::AnimatorParameterType::Trigger, 0}};
        // There is a single state and no transition that would use up a trigger. A trigger set by
        // the code therefore stays readable until a test resets it, and deliveries advance when a
        // test calls the relay.
        table.states = {{"Idle", 1.0f, 1.0f, true, {}}};
        animator->SetTable(table);
        relay = box->AddComponent<Gatch::GatchAnimateEvent>();
        effect = box->AddComponent<Gatch::GatchEffect>();
        smoke = child(box, "Smoke")->AddComponent<Engine::ParticleSystem>();
        // With no play on awake the play count starts at 0, so each play counted later comes from
        // the effect component.
        smoke->playOnAwake = false;
        smoke->gameObject()->SetActive(false);
        shake = box->AddComponent<Engine::Tween>();
        // Just the start smoke and the shake are assigned. The effect's other particle slots stay
        // empty, and the reveal tests depend on the effect coping with that.
        effect->_startSmokeEffect = smoke;
        effect->_shakeAnimation = shake;
        audio = box->AddComponent<Gatch::GatchAudioPlayer>();
        // The clip names must be in place before the holder is activated, since the player starts
        // loading them by itself during the setup.
        audio->_gatchBoxAudio._gatchaCrateOpen = "CrateOpen";
        audio->_gatchBoxAudio._gatchaCrateBuildup = "CrateBuildup";
        audio->_gatchBoxAudio._gatchaCrateSpawnCard = "CrateSpawnCard";

        Engine::GameObject* card = child(root, "ModCard");
        cardView = card->AddComponent<Gatch::GatchModCardView>();
        cardView->_levelText = child(card, "Count")->AddComponent<Engine::UI::Text>();
        cardView->_iconSprite = card->AddComponent<Engine::MeshRenderer>();
        cardView->_tempGo = child(card, "Temp");
        cardView->_upgrGo = child(card, "Upgr");

        Engine::GameObject* overlay = child(root, "Overlay");
        ui = overlay->AddComponent<Gatch::UIGatchView>();
        counterPanel = child(overlay, "Counter");
        ui->_countLeftText = child(counterPanel, "Left")->AddComponent<Engine::UI::Text>();
        // This is the relay the controller gets further down as well; with two different relays
        // the counter and the card sequence would drift apart.
        ui->_gatchAnimEvent = relay;
        Engine::GameObject* info = child(overlay, "ModInfo");
        info->SetActive(false);
        modInfo = info->AddComponent<Gatch::UI::UIGatchModView>();
        modInfo->_cardType = Gatch::GatchCardType::Mod;
        modInfo->_titleLabel = child(info, "Title")->AddComponent<Engine::UI::Text>();
        modInfo->_levelLabel = child(info, "Level")->AddComponent<Engine::UI::Text>();
        // Cards makes nothing but mod cards, so one information view and one item template are
        // enough for any list it returns.
        ui->_views = {Engine::Ref<Gatch::UI::UIGatchViewItem>(modInfo)};

        Engine::GameObject* end = child(overlay, "EndScreen");
        endScreen = end->AddComponent<Gatch::UI::UIGatchEndScreen>();
        endScreen->_parentGrid = child(end, "Grid")->rectTransform();
        endScreen->_collectButton = child(end, "Collect")->AddComponent<Engine::UI::Button>();
        endScreen->_audioSource = end->AddComponent<Engine::AudioSource>();
        placeClip = new Engine::AudioClip("CardPlace", 0.2f);  // the engine reclaims objects at reset
        endScreen->_cardPlaceClip = placeClip;
        Engine::GameObject* itemTemplate = child(end, "ModItemTemplate");
        // The template stays inactive and sits beside the grid, so it neither animates nor counts
        // among the end screen's children.
        itemTemplate->SetActive(false);
        auto* item = itemTemplate->AddComponent<Gatch::UI::UIGatchEndScreenModItem>();
        item->_cardType = Gatch::GatchCardType::Mod;
        item->_lvlLbl = child(itemTemplate, "Level")->AddComponent<Engine::UI::Text>();
        item->_icon = child(itemTemplate, "Icon")->AddComponent<Engine::UI::Image>();
        auto* anim = itemTemplate->AddComponent<UIGatchEndScreenItemAnim>();
        // Fade and sweep both work on the icon the item shows, taking turns with that image's
        // material.
        anim->_target = item->_icon;
        anim->_FadeMaterial = "Fade";
        anim->_flowlightMat = "FlowLight";
        // The end screen tests depend on this value: the alpha rises by 2 per second and is full
        // after half a second.
        anim->_fadeAlphaSpeed = 2.0f;
        anim->_FadeSpeed = 1.0f;
        item->_itemAnim = anim;
        endScreen->_prefabs = {Engine::Ref<Gatch::UI::UIGatchEndScreenItem>(item)};
        end->SetActive(false);
        ui->_endScreenView = endScreen;

        view->_root = root;
        view->_animator = animator;
        view->_gatchAnimEvent = relay;
        view->_cardViews = {Engine::Ref<Gatch::GatchCardViewBase>(cardView)};
        view->_gatchUI = ui;
        // This has to stay the last step, because it lets the components start with the wiring
        // done above.
        holder->SetActive(true);
    }

    // One mod card per copy of the test definitions, alternating upgradable and temporary.
    Gatch::GatchCardList Cards(int n) {
        Gatch::GatchCardList cards;
        for (int i = 0; i < n; ++i)
            cards.push_back(std::make_shared<Gatch::GatchModCardItem>(Own(i % 2 ? static_cast<Player::Mod::ModData&>(temporary) : upgradable, i + 1)));
        return cards;
    }
    void Tap() {
        // The event goes straight to the overlay's handler, so neither the pointer position nor
        // the collect button's state plays a part.
        Engine::UI::PointerEventData e;
        ui->OnPointerClick(e);
    }
    std::string Counter() const { return ui->_countLeftText->text(); }
    // The end screen's created items still alive.
    int LiveItems() const {
        int n = 0;
        // A child reference turns false once its object is destroyed, so destroyed items still in
        // the list are not counted.
        for (const auto& c : endScreen->Children()) n += c ? 1 : 0;
        return n;
    }

    Engine::GameObject* holder = nullptr;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* counterPanel = nullptr;
    Gatch::Gatch3DView* view = nullptr;
    Engine::Animator* animator = nullptr;
    Gatch::GatchAnimateEvent* relay = nullptr;
    Gatch::GatchEffect* effect = nullptr;
    Engine::ParticleSystem* smoke = nullptr;
    Engine::Tween* shake = nullptr;
    Gatch::GatchAudioPlayer* audio = nullptr;
    Gatch::GatchModCardView* cardView = nullptr;
    Gatch::UIGatchView* ui = nullptr;
    Gatch::UI::UIGatchModView* modInfo = nullptr;
    Gatch::UI::UIGatchEndScreen* endScreen = nullptr;
    Engine::AudioClip* placeClip = nullptr;
};

}  // namespace ModTests
