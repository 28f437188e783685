/*
 * Turns each interface notification into at most one button click sound, depending on `trigger`.
 * The handlers filter by trigger and canPlay, then all end in Play, which stays silent when the
 * hub has no MenuMusic.
 */
#include "ui/framework/audio/play_sound_ext.hpp"

#include "engine/ui/selectable.hpp"
#include "ui/framework/audio/menu_music.hpp"

bool UIPlaySoundExt::canPlay() const {
    if (!enabled()) return false;
    auto* button = GetComponent<Engine::UI::Button>();
    return !button || button->interactable();
}

void UIPlaySoundExt::Play() {
    if (MenuMusic* music = MenuMusic::Current()) music->PlayButtonClick();
}

void UIPlaySoundExt::OnClick() {
    if (canPlay() && trigger == Trigger::OnClick) Play();
}

void UIPlaySoundExt::OnHover(bool isOver) {
    if (trigger == Trigger::OnMouseOver) {
        // OnHover and OnPress share mIsOver, which works because a component has one trigger at a
        // time.
        if (mIsOver == isOver) return;
        mIsOver = isOver;
    }
    if (canPlay() && ((isOver && trigger == Trigger::OnMouseOver) || (!isOver && trigger == Trigger::OnMouseOut))) Play();
}

void UIPlaySoundExt::OnPress(bool isPressed) {
    if (trigger == Trigger::OnPress) {
        if (mIsOver == isPressed) return;
        mIsOver = isPressed;
    }
    if (canPlay() && ((isPressed && trigger == Trigger::OnPress) || (!isPressed && trigger == Trigger::OnRelease))) Play();
}

void UIPlaySoundExt::OnSelect(bool isSelected) {
    // Losing the selection counts as the pointer leaving: OnMouseOut sounds, and OnMouseOver is
    // armed again.
    if (canPlay() && !isSelected) OnHover(false);
}

void UIPlaySoundExt::OnEnable() {
    if (trigger == Trigger::OnEnable) Play();
}

void UIPlaySoundExt::OnDisable() {
    if (trigger == Trigger::OnDisable) Play();
}
