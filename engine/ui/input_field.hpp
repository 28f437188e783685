#pragma once
// InputField: a one-line text entry. The headless engine has no keyboard, so the text is what the game,
// a test or the runner sets; it is cut to `characterLimit` characters (UTF-8 code points; 0 for no
// limit) and shown in `textComponent`. `onValueChanged` follows every change of the text.
//
// Authored fields: Selectable "interactable"; "text", "characterLimit", "textComponent" (a Text),
// "placeholder" (the Text shown while the text is empty).
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

namespace Engine::UI {

class InputField : public Selectable {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string value);
    int characterLimit() const { return characterLimit_; }
    void set_characterLimit(int limit);

    Event<const std::string&> onValueChanged;

    void Awake() override { Show(); }

    static void Reflect(auto& t) {
        Selectable::Reflect(t);
        t.Field("text", &InputField::text_)
            .Field("characterLimit", &InputField::characterLimit_)
            .Field("textComponent", &InputField::textComponent)
            .Field("placeholder", &InputField::placeholder);
    }

    Ref<Text> textComponent;
    Ref<Text> placeholder;

private:
    void Show();

    std::string text_;
    int characterLimit_ = 0;
};

}  // namespace Engine::UI
