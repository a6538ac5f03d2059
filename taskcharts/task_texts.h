#pragma once

#include <array>
#include <string>

namespace velmora {

// The texts of the task charts: window titles, axis captions and legends, in one language. The
// charts keep pointers into them, so a TaskTexts must outlive the charts given its texts, or the
// charts be given others first (ApplyTaskTexts).
class TaskTexts {
public:
    static constexpr int kTasks = 5;

    // The program's own texts, the Russian ones the code holds; they live as long as the
    // program.
    static const TaskTexts& Own();
    // The program's own texts looked up with TranslateText, in the language chosen now.
    static TaskTexts Translated();

    // nullptr for e outside 0 ... 4, and for a slot the task does not have.
    const char* Title(int e) const;
    const char* XName(int e) const;
    const char* YName(int e) const;
    // The legend of the array in `slot`, in the order the task adds its arrays.
    const char* Legend(int e, int slot) const;

    bool operator==(const TaskTexts&) const = default;

private:
    TaskTexts() = default;
    // Every text of the charts, each as `text` gives it.
    static TaskTexts Build(std::string (*text)(const char*));
    static bool Valid(int e) { return e >= 0 && e < kTasks; }

    std::array<std::string, kTasks> titles;
    // Task 0: the spline and its nodes; Tasks 1 to 4: the two partitions and the nodes.
    std::string splineLegend;
    std::string nodesLegend;
    std::string uniformLegend;
    std::string chordLegend;
    std::string curveNodesLegend;
    std::string xName0;
    std::string yName0;
    std::string xName;
    std::string yName;
};

}  // namespace velmora
