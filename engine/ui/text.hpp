#pragma once
// Engine::UI::Text: a text widget, data only. Its preferred size is measured with a fixed table of glyph
// widths (in units of the font size) so that every run measures the same: narrow punctuation and 'i',
// 'l' 0.3; space 0.3; digits and most lower case 0.55; 'm', 'w' 0.85; upper case 0.7 ('M', 'W' 0.9);
// other ASCII 0.55; any other character (accented letters, CJK) 1.0. A line is `fontSize` x
// `lineSpacing` x 1.15 high. With `wrap` set (the default) the preferred height breaks words at the width
// of the text's own rectangle; the preferred width is that of the longest line unbroken.
//
// Authored fields: those of Graphic, "text", "fontSize" (14), "alignment" (0 UpperLeft .. 8 LowerRight,
// rows of three), "lineSpacing" (1), "wrap" (true), "localizationKey" (when set, the text is that key's
// text in the current language at Awake).
#include <string>

#include "engine/ui/graphic.hpp"

namespace Engine::UI {

enum class TextAnchor { UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string value) {
        if (value == text_) return;
        text_ = std::move(value);
        PreferredSizeChanged();
    }
    int fontSize() const { return fontSize_; }
    void set_fontSize(int size) { Set(fontSize_, size); }
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor a) { alignment_ = a; }
    float lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float s) { Set(lineSpacing_, s); }
    bool wrap() const { return wrap_; }
    void set_wrap(bool w) { Set(wrap_, w); }

    float preferredWidth() const;
    float preferredHeight() const;

    // The measured width of one line of `line` at `fontSize` (UTF-8).
    static float MeasureLine(std::string_view line, int fontSize);

    void Awake() override;

    static void Reflect(auto& t) {
        Graphic::Reflect(t);
        t.Field("text", &Text::text_)
            .Field("fontSize", &Text::fontSize_)
            .Field("alignment", &Text::alignment_)
            .Field("lineSpacing", &Text::lineSpacing_)
            .Field("wrap", &Text::wrap_)
            .Field("localizationKey", &Text::localizationKey_);
    }

private:
    // The preferred size is a layout input: a fitter on the node measures again.
    void PreferredSizeChanged();
    template <class V>
    void Set(V& field, V value) {
        if (field == value) return;
        field = value;
        PreferredSizeChanged();
    }

    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    bool wrap_ = true;
    std::string localizationKey_;
};

}  // namespace Engine::UI

namespace Engine {
template <>
struct FieldIO<UI::TextAnchor> : detail::RangedEnumIO<UI::TextAnchor, 8> {};
}  // namespace Engine
