#pragma once
// A scripted session: the steps of UI::Driver written one per line in a small text file, for the
// runner's --script. Blank lines and lines starting with '#' are skipped.
//
//   click PATH                      press a widget (a refusal is a warning line naming it and why)
//   toggle PATH on|off
//   drag PATH X0 Y0 X1 Y1           points in the widget's rectangle, 0..1
//   back                            the back key, one frame
//   touch FINGER began|moved|ended X Y    a finger's state for the next frame (screen pixels)
//   tilt X Y Z                      gravity in g
//   wait SECONDS                    play on
//   wait-visible PATH SECONDS       play until the widget is visible (an error line if it never is)
//   expect-text PATH TEXT           the rest of the line is the text (an error line if it differs)
//   expect-visible PATH / expect-hidden PATH
//   language NAME                   the localization language
//
// A caller may add steps of its own: `extra` hears the words of every line the script does not know and
// answers whether the step is its own; an error it sets is a failed step.
//
// Every malformed line is an error line naming the script and the line number; the script goes on.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

struct ScriptResult {
    int steps = 0;     // lines run
    int failures = 0;  // malformed lines, failed expectations and waits
    int refusals = 0;  // presses a widget refused
};

// Runs `script` (named `name` in log lines), stepping frames of `frame` seconds; `onStep` hears each
// step as it runs ("click Canvas/Play").
using ExtraStep = std::function<bool(const std::vector<std::string>& words, std::string& error)>;
ScriptResult RunScript(std::string_view script, std::string_view name, float frame,
                       const std::function<void(const std::string&)>& onStep = {}, const ExtraStep& extra = {});

}  // namespace Engine::UI
