/*
 * Compares the authored language with a remembered copy each frame and applies it on a difference.
 */
#include "devtools/test_scenes/language_setter.hpp"

#include "engine/localization/localization.hpp"

void LanguageSetter::Update() {
    if (appliedOnce_ && systemLanguage == applied_) return;
    appliedOnce_ = true;
    applied_ = systemLanguage;
    Engine::Localization::SetLanguage(systemLanguage);
}
