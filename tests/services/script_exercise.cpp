#include "script_exercise.h"

#include "services/InputScript.h"

std::string exerciseInputScript(std::string_view bytes) {
    std::string error;
    std::optional<svc::TInputScript> script = svc::TInputScript::parse(bytes, error);
    if (!script) return error.empty() ? "refused without a message" : "";
    if (!error.empty()) return "accepted with a message: " + error;
    // Walking the frames costs one step per frame that holds events.
    int last = script->lastFrame();
    if (last < 0) return "a frame before the first";
    script->eventsAt(last);
    script->eventsAt(0);
    return "";
}
