/*
 * Runs a text script one line at a time: each line is split into words, matched against a chain of
 * known steps and carried out through the UI driver, the touch input or the localization. The
 * outcome gathers in one ScriptResult. A refused press or a failed expectation still counts as a
 * step, while a line that cannot be read counts only as a failure. No failure ends the script, so
 * later lines run on whatever state the earlier ones left.
 */
#include "engine/ui/ui_script.hpp"

#include <charconv>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/ui_driver.hpp"

namespace Engine::UI {
namespace {

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Accepts the word only when the parse uses all of it: "1.5x" stops at the x and is refused,
// though `out` already holds 1.5 by then.
bool Number(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// The text after the first `skip` words of the line.
std::string Rest(std::string_view line, int skip) {
    size_t i = 0;
    for (int w = 0; w < skip; ++w) {
        while (i < line.size() && line[i] == ' ') ++i;
        while (i < line.size() && line[i] != ' ') ++i;
    }
    // Drops just one separating space, so further ones belong to the text: "expect-text A  Hi"
    // with two spaces before Hi gives " Hi".
    if (i < line.size() && line[i] == ' ') ++i;
    return std::string(line.substr(i));
}

}  // namespace

ScriptResult RunScript(std::string_view script, std::string_view name, float frame,
                       const std::function<void(const std::string&)>& onStep, const ExtraStep& extra) {
    ScriptResult result;
    int lineNumber = 0;
    size_t start = 0;
    // The last line needs no newline: when none is found, start becomes size + 1, which ends the
    // loop. For "a\n" (size 2) a second pass sees an empty line at 2, which is skipped.
    while (start <= script.size()) {
        size_t end = script.find('\n', start);
        std::string_view line = script.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? script.size() + 1 : end + 1;
        ++lineNumber;
        // Splitting into words would drop the '\r' anyway, but Rest works on the raw line and
        // would keep it in the expected text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto w = Words(line);
        if (w.empty() || w[0][0] == '#') continue;
        const std::string where = fmt::format("{} line {}", name, lineNumber);
        // Only logs and counts; a branch whose line must not count as a step has to `continue`
        // itself.
        auto fail = [&](const std::string& what) {
            Debug::LogError(fmt::format("script {}: {}", where, what));
            ++result.failures;
        };
        const std::string& cmd = w[0];
        float n[4] = {0, 0, 0, 0};
        // The numbers must be the last words of the line: "drag P 0 0 1 1" has 6 words, 2 + 4. One
        // word more or less refuses the line.
        auto numbers = [&](size_t from, size_t count) {
            if (w.size() != from + count) return false;
            for (size_t i = 0; i < count; ++i)
                if (!Number(w[from + i], n[i])) return false;
            return true;
        };
        auto pressed = [&](const PressResult& r, const std::string& what) {
            if (r) return;
            Debug::LogWarning(fmt::format("script {}: refused {}: {}", where, what, r.reason));
            ++result.refusals;
        };
        // The conditions test the arguments along with the command, so "wait -1" matches no branch
        // here, is offered to `extra`, and is reported as unreadable unless that claims it.
        if (cmd == "click" && w.size() == 2) {
            pressed(Driver::Click(w[1], frame), w[1]);
        } else if (cmd == "toggle" && w.size() == 3 && (w[2] == "on" || w[2] == "off")) {
            pressed(Driver::SetToggle(w[1], w[2] == "on", frame), w[1]);
        } else if (cmd == "drag" && numbers(2, 4)) {
            pressed(Driver::Drag(w[1], {n[0], n[1]}, {n[2], n[3]}, 8, frame), w[1]);
        } else if (cmd == "back" && w.size() == 1) {
            Driver::PressBack(frame);
        } else if (cmd == "touch" && w.size() == 5 && numbers(3, 2)) {
            float finger = 0;
            if (!Number(w[1], finger)) {
                fail("expected a finger number");
                continue;
            }
            const int id = static_cast<int>(finger);
            if (w[2] == "began") Input::BeginTouch(id, {n[0], n[1]});
            else if (w[2] == "moved") Input::MoveTouch(id, {n[0], n[1]});
            else if (w[2] == "ended") Input::EndTouch(id, {n[0], n[1]});
            else {
                fail("expected began, moved or ended, not \"" + w[2] + "\"");
                continue;
            }
        } else if (cmd == "tilt" && numbers(1, 3)) {
            Driver::Tilt({n[0], n[1], n[2]});
        } else if (cmd == "wait" && numbers(1, 1) && n[0] >= 0) {
            // The condition is never true, so the wait can only end by running out its time.
            Driver::WaitFor([] { return false; }, n[0], frame);
        } else if (cmd == "wait-visible" && w.size() == 3 && Number(w[2], n[0]) && n[0] >= 0) {
            const std::string path = w[1];
            if (!Driver::WaitFor([&] { return Driver::Visible(path); }, n[0], frame))
                fail(fmt::format("{} was not visible within {} s", path, n[0]));
        } else if (cmd == "expect-text" && w.size() >= 2) {
            const std::string expected = Rest(line, 2);
            auto text = Driver::Text(w[1]);
            if (!text) fail(fmt::format("no text at {}", w[1]));
            else if (*text != expected) fail(fmt::format("the text at {} is \"{}\", not \"{}\"", w[1], *text, expected));
        } else if ((cmd == "expect-visible" || cmd == "expect-hidden") && w.size() == 2) {
            const bool want = cmd == "expect-visible";
            if (Driver::Visible(w[1]) != want) fail(fmt::format("{} is {}", w[1], want ? "not visible" : "visible"));
        } else if (cmd == "language" && w.size() == 2) {
            Localization::SetLanguage(w[1]);
        } else if (std::string error; extra && extra(w, error)) {
            // A claimed step that sets an error counts both as a failure and as a step.
            if (!error.empty()) fail(error);
        } else {
            fail(fmt::format("cannot read \"{}\"", std::string(line)));
            continue;
        }
        // Reached after the step has been carried out, so `onStep` also hears refused presses and
        // failed expectations.
        ++result.steps;
        if (onStep) onStep(std::string(line));
    }
    return result;
}

}  // namespace Engine::UI
