// The task charts' texts: the program's own, byte for byte; looked up in the chosen language; and
// given to a configured chart in place of others without touching anything else.
#include <gtest/gtest.h>

#include <string>

#include "taskcharts/task_texts.h"
#include "taskcharts/task_charts.h"
#include "chart/chart.h"
#include "platform/recording_message_box.h"
#include "platform/translation.h"
#include "tasks/task_data.h"

namespace velmora {
namespace {

TEST(TaskTextsTest, TheProgramsOwnTexts) {
    const TaskTexts& t = TaskTexts::Own();
    // The program's own texts, byte for byte.
    EXPECT_STREQ(t.Title(0), "Сплайн y(x). Задача 0");
    EXPECT_STREQ(t.Title(3), "2D сплайны. Задача 3");
    EXPECT_STREQ(t.XName(0), "x");
    EXPECT_STREQ(t.YName(0), "y(x)");
    EXPECT_STREQ(t.XName(2), "X");
    EXPECT_STREQ(t.YName(2), "Y");
    EXPECT_STREQ(t.Legend(0, 0), "сплайн");
    EXPECT_STREQ(t.Legend(0, 1), "точки, через которые проводится сплайн");
    EXPECT_STREQ(t.Legend(4, 0), "Равномерное разбиение");
    EXPECT_STREQ(t.Legend(4, 1), "Неравномерное разбиение");
    EXPECT_STREQ(t.Legend(4, 2), "Точки, через которые проводятся сплайны");
    // The tasks are numbered 0 to 4, so these are the nearest indexes outside on either side. They
    // must give a null pointer, not an empty text.
    for (const int e : {-1, 5}) {
        EXPECT_EQ(t.Title(e), nullptr) << e;
        EXPECT_EQ(t.XName(e), nullptr) << e;
        EXPECT_EQ(t.Legend(e, 0), nullptr) << e;
    }
    // Task 0 has two legends and task 1 has three, so slots 2 and 3 are the first ones past the
    // end.
    EXPECT_EQ(t.Legend(0, 2), nullptr);
    EXPECT_EQ(t.Legend(1, 3), nullptr);
    EXPECT_STREQ(TaskTitle(2), t.Title(2));
}

TEST(TaskTextsTest, TranslatedAsTheTranslationSinkSays) {
    // Without a translator every text is its own.
    EXPECT_TRUE(TaskTexts::Translated() == TaskTexts::Own());
    // The sink puts the context in front of the text, so the expected strings below show that both
    // arguments arrive. The earlier sink is kept to be put back.
    const TranslationSink before = SetTranslationSink([](const char* context, const char* source) {
        return std::string(context) + ":" + source;
    });
    const TaskTexts marked = TaskTexts::Translated();
    // Restored before any check, so a failing one cannot leave the marking sink to later tests.
    // The texts already taken must remain valid without it.
    SetTranslationSink(before);
    EXPECT_STREQ(marked.Title(1), "TaskWindows:2D сплайны. Задача 1");
    EXPECT_STREQ(marked.YName(0), "TaskWindows:y(x)");
    EXPECT_STREQ(marked.Legend(2, 1), "TaskWindows:Неравномерное разбиение");
    EXPECT_FALSE(marked == TaskTexts::Own());
}

TEST(TaskTextsTest, ApplyingOtherTextsRepointsCaptionsAndLegendsOnly) {
    TaskData data;
    {
        // Keeps messages raised while computing in a recording box for the length of this block.
        const RecordingMessageBox quiet;
        data.Compute();
    }
    const TranslationSink before = SetTranslationSink(
        [](const char*, const char* source) { return std::string("~") + source; });
    const TaskTexts other = TaskTexts::Translated();
    SetTranslationSink(before);

    for (int e = 0; e < kTaskCount; ++e) {
        SCOPED_TRACE(e);
        Chart chart(e);
        ASSERT_TRUE(ConfigureTaskChart(chart, e, data));
        // An array of someone else's after the task's own keeps its legend.
        static const char* const kExtra = "extra";
        chart.AddArray(nullptr, &data.y0, nullptr, 0, 1, kExtra, 1, 0);
        // The number of arrays the task itself adds: two for task 0, three for the others. It is
        // also the index of the extra array.
        const int own = e == 0 ? 2 : 3;
        ASSERT_EQ(chart.nArrays, own + 1);
        // The unit and the first array's data pointer are noted here as samples of what a change
        // of texts must leave alone.
        const double xUnit = chart.xUnit;
        const auto* y = chart.arrays[0].pY;

        ASSERT_TRUE(ApplyTaskTexts(chart, e, other));
        EXPECT_EQ(chart.xName, other.XName(e));
        EXPECT_EQ(chart.yName, other.YName(e));
        for (int slot = 0; slot < own; ++slot) {
            // This compares pointers, not characters: the chart refers to the text held by
            // `other`, which therefore has to outlive its use in the chart.
            EXPECT_EQ(chart.arrays[static_cast<std::size_t>(slot)].legend, other.Legend(e, slot))
                << slot;
        }
        EXPECT_EQ(chart.arrays[static_cast<std::size_t>(own)].legend, kExtra);
        EXPECT_EQ(chart.xUnit, xUnit);
        EXPECT_EQ(chart.arrays[0].pY, y);

        // Applying the program's own texts afterwards must replace the marked ones, so texts can
        // be switched repeatedly on one chart.
        ASSERT_TRUE(ApplyTaskTexts(chart, e, TaskTexts::Own()));
        EXPECT_STREQ(chart.arrays[0].legend, TaskTexts::Own().Legend(e, 0));
    }
    Chart chart(0);
    // Task 5 does not exist, so the call must report false.
    EXPECT_FALSE(ApplyTaskTexts(chart, 5, other));
}

}  // namespace
}  // namespace velmora
