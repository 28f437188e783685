/*
 * Measures text by adding up fixed character widths, without consulting a font, and fetches the
 * localized string on Awake. The text is split at newlines; the widest piece gives the preferred
 * width, and the rows the pieces fill, times the line height, give the preferred height. Nothing
 * is cached, so each query measures the current text.
 */
#include "engine/ui/text.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/localization/localization.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/layout_group.hpp"

namespace Engine::UI {
namespace {

float GlyphWidth(unsigned char c) {
    if (c >= 0x80) return 1.0f;  // the first byte of a multi-byte character; continuation bytes add 0
    if (std::strchr("il.,;:'!|`", c)) return 0.3f;
    if (c == ' ') return 0.3f;
    if (c == 'm' || c == 'w') return 0.85f;
    if (c == 'M' || c == 'W') return 0.9f;
    if (c >= 'A' && c <= 'Z') return 0.7f;
    return 0.55f;
}

float LineHeight(int fontSize, float spacing) { return static_cast<float>(fontSize) * spacing * 1.15f; }

// There is at least one line, and a trailing newline adds an empty one: "a\n" gives "a" and "".
// The views point into `text`, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

// Lines that `line` breaks into at `width` (breaking between words; a word wider than the width stands
// on a line of its own).
int WrappedLines(std::string_view line, int fontSize, float width) {
    if (width <= 0.0f) return 1;
    int lines = 1;
    float x = 0.0f;
    const float space = Text::MeasureLine(" ", fontSize);
    size_t i = 0;
    bool first = true;
    while (i < line.size()) {
        size_t end = line.find(' ', i);
        if (end == std::string_view::npos) end = line.size();
        float w = Text::MeasureLine(line.substr(i, end - i), fontSize);
        float needed = first ? w : x + space + w;
        // The tolerance keeps rounding from breaking a line that just fits. At size 10, "aa bb cc"
        // has words of 11 and spaces of 3; at width 25 the first two fit (25), the third would
        // need 39, so the answer is 2.
        if (!first && needed > width + 1e-3f) {
            ++lines;
            x = w;
        } else {
            x = needed;
        }
        first = false;
        i = end + 1;
    }
    return lines;
}

}  // namespace

float Text::MeasureLine(std::string_view line, int fontSize) {
    float units = 0.0f;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a two-byte letter
    // counts once.
    for (unsigned char c : line)
        if ((c & 0xC0) != 0x80) units += GlyphWidth(c);
    return units * static_cast<float>(fontSize);
}

float Text::preferredWidth() const {
    float w = 0.0f;
    for (auto line : Lines(text_)) w = std::max(w, MeasureLine(line, fontSize_));
    return w;
}

float Text::preferredHeight() const {
    // Lines answers one line even for empty text, which would otherwise be given a line's height.
    if (text_.empty()) return 0.0f;
    int lines = 0;
    const RectTransform* rect = gameObject()->rectTransform();
    const float width = rect ? rect->rect().width : 0.0f;
    for (auto line : Lines(text_)) lines += wrap_ ? WrappedLines(line, fontSize_, width) : 1;
    return static_cast<float>(lines) * LineHeight(fontSize_, lineSpacing_);
}

void Text::Awake() {
    if (!localizationKey_.empty()) set_text(Localization::Get(localizationKey_));
}

void Text::PreferredSizeChanged() { MarkFitterDirty(gameObject()); }

}  // namespace Engine::UI
