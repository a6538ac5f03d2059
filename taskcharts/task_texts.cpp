/*
 * Supplies the titles, axis captions and legends of the task charts, in their source wording or
 * translated. Build passes each source literal through a text function; Own keeps one unchanged
 * set for the whole program, while Translated makes a new set at each call. The accessors return
 * pointers into the object's own strings, so a set must outlive whatever holds them.
 */
#include "taskcharts/task_texts.h"

#include "platform/translation.h"

namespace velmora {

namespace {

// Must equal the context literal in the marks below, since Translated looks each text up under it.
constexpr const char* kContext = "TaskWindows";

// Indexed by task number. A missing entry would still compile, as a null pointer, and Own would
// then build a std::string from it, which is undefined behaviour.
constexpr std::array<const char*, TaskTexts::kTasks> kTitles = {
    VELMORA_TRANSLATE_NOOP("TaskWindows", "Сплайн y(x). Задача 0"),
    VELMORA_TRANSLATE_NOOP("TaskWindows", "2D сплайны. Задача 1"),
    VELMORA_TRANSLATE_NOOP("TaskWindows", "2D сплайны. Задача 2"),
    VELMORA_TRANSLATE_NOOP("TaskWindows", "2D сплайны. Задача 3"),
    VELMORA_TRANSLATE_NOOP("TaskWindows", "2D сплайны. Задача 4")};

constexpr const char* kSplineLegend = VELMORA_TRANSLATE_NOOP("TaskWindows", "сплайн");
constexpr const char* kNodesLegend =
    VELMORA_TRANSLATE_NOOP("TaskWindows", "точки, через которые проводится сплайн");
constexpr const char* kUniformLegend =
    VELMORA_TRANSLATE_NOOP("TaskWindows", "Равномерное разбиение");
constexpr const char* kChordLegend =
    VELMORA_TRANSLATE_NOOP("TaskWindows", "Неравномерное разбиение");
constexpr const char* kCurveNodesLegend =
    VELMORA_TRANSLATE_NOOP("TaskWindows", "Точки, через которые проводятся сплайны");
// The axis captions are names of the mathematics, the same in every language the program has so
// far; a language of another script may still want its own.
constexpr const char* kXName0 = VELMORA_TRANSLATE_NOOP("TaskWindows", "x");
constexpr const char* kYName0 = VELMORA_TRANSLATE_NOOP("TaskWindows", "y(x)");
constexpr const char* kXName = VELMORA_TRANSLATE_NOOP("TaskWindows", "X");
constexpr const char* kYName = VELMORA_TRANSLATE_NOOP("TaskWindows", "Y");

}  // namespace

// Takes a plain function pointer, so a lambda passed here cannot capture anything.
TaskTexts TaskTexts::Build(std::string (*text)(const char*)) {
    TaskTexts t;
    for (std::size_t e = 0; e < kTitles.size(); ++e) {
        t.titles[e] = text(kTitles[e]);
    }
    t.splineLegend = text(kSplineLegend);
    t.nodesLegend = text(kNodesLegend);
    t.uniformLegend = text(kUniformLegend);
    t.chordLegend = text(kChordLegend);
    t.curveNodesLegend = text(kCurveNodesLegend);
    t.xName0 = text(kXName0);
    t.yName0 = text(kYName0);
    t.xName = text(kXName);
    t.yName = text(kYName);
    return t;
}

// The set is built once, on the first call, even if several threads arrive together.
const TaskTexts& TaskTexts::Own() {
    static const TaskTexts own = Build([](const char* s) { return std::string(s); });
    return own;
}

TaskTexts TaskTexts::Translated() {
    return Build([](const char* s) { return TranslateText(kContext, s); });
}

const char* TaskTexts::Title(int e) const {
    return Valid(e) ? titles[static_cast<std::size_t>(e)].c_str() : nullptr;
}

// Both branches name members, so c_str() points into the object and not into a temporary.
const char* TaskTexts::XName(int e) const {
    return Valid(e) ? (e == 0 ? xName0 : xName).c_str() : nullptr;
}

const char* TaskTexts::YName(int e) const {
    return Valid(e) ? (e == 0 ? yName0 : yName).c_str() : nullptr;
}

// Slots follow the order in which ConfigureTaskChart adds its arrays: Legend(0, 1) is the nodes'
// text, Legend(3, 1) the chord curve's.
const char* TaskTexts::Legend(int e, int slot) const {
    if (e == 0) {
        return slot == 0 ? splineLegend.c_str() : slot == 1 ? nodesLegend.c_str() : nullptr;
    }
    if (!Valid(e)) {
        return nullptr;
    }
    switch (slot) {
        case 0:
            return uniformLegend.c_str();
        case 1:
            return chordLegend.c_str();
        case 2:
            return curveNodesLegend.c_str();
        default:
            return nullptr;
    }
}

}  // namespace velmora
