#pragma once
// LanguageSetter: keeps the localization table on the authored language. The language is applied on the
// first frame and again only on a frame where the authored value differs from the one last applied, so
// a language set elsewhere meanwhile stands until the authored one changes.
#include <string>

#include "engine/scene/behaviour.hpp"

class LanguageSetter final : public Engine::Behaviour {
public:
    // A language name as the localization table knows it ("English").
    std::string systemLanguage = "English";

    void Update() override;

    static void Reflect(auto& t) { t.Field("systemLanguage", &LanguageSetter::systemLanguage); }

private:
    std::string applied_;
    bool appliedOnce_ = false;
};
