// Computes the five demonstration tasks and prints what each produced, for a quick look at the
// numbers without the window program. --lang gives the language of the library's messages; the
// rest of the output is numbers under English words in every language. No Qt: the English texts
// are those the translations start from, and a program that prints numbers needs no translator.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/language.h"
#include "app/library_error_translation.h"
#include "tasks/task_data.h"

namespace {

void PrintCurve(const char* name, const std::vector<double>& x, const std::vector<double>& y) {
    std::printf("  %-8s %zu points, first (%.17g, %.17g), last (%.17g, %.17g)\n", name, x.size(),
                x.front(), y.front(), x.back(), y.back());
}

void PrintPlaneTask(int task, const std::vector<double>& x, const std::vector<double>& xUniform,
                    const std::vector<double>& yUniform, const std::vector<double>& xChord,
                    const std::vector<double>& yChord) {
    std::printf("Task %d: %zu nodes, grid of %zu points\n", task, x.size(), xUniform.size());
    PrintCurve("uniform", xUniform, yUniform);
    PrintCurve("chord", xChord, yChord);
}

constexpr int kExitBadArguments = 2;

// The language --lang CODE or --lang=CODE asks for (the last one counts), Russian without one;
// none with a message when a code names no language. Other arguments are ignored.
std::optional<velmora::Language> LanguageOf(const std::vector<std::string>& args) {
    velmora::Language language = velmora::Language::Russian;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view code;
        if (args[i] == "--lang") {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "velmora-tasks: option '--lang' needs a value, ru or en\n");
                return std::nullopt;
            }
            code = args[++i];
        } else if (args[i].rfind("--lang=", 0) == 0) {
            code = std::string_view(args[i]).substr(7);
        } else {
            continue;
        }
        const std::optional<velmora::Language> parsed = velmora::ParseLanguage(code);
        if (!parsed) {
            std::fprintf(stderr, "velmora-tasks: unknown language '%.*s': the languages are %s\n",
                         static_cast<int>(code.size()), code.data(), velmora::kLanguageCodes);
            return std::nullopt;
        }
        language = *parsed;
    }
    return language;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::optional<velmora::Language> language = LanguageOf(args);
    if (!language) {
        return kExitBadArguments;
    }
    const velmora::LibraryErrorTranslation libraryErrors([&] { return *language; });
    velmora::TaskData data;
    data.Compute();
    std::printf("Task 0: %zu nodes, grid of %zu points\n", data.y0.size(), data.x0Eval.size());
    PrintCurve("spline", data.x0Eval, data.y0Eval);
    PrintPlaneTask(1, data.x1, data.x1Uniform, data.y1Uniform, data.x1Chord, data.y1Chord);
    PrintPlaneTask(2, data.x2, data.x2Uniform, data.y2Uniform, data.x2Chord, data.y2Chord);
    PrintPlaneTask(3, data.x3, data.x3Uniform, data.y3Uniform, data.x3Chord, data.y3Chord);
    PrintPlaneTask(4, data.x4, data.x4Uniform, data.y4Uniform, data.x4Chord, data.y4Chord);
    // The numbers must have reached their reader: a full disk is a failure, not success.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        const int saved = errno != 0 ? errno : EIO;
        std::fprintf(stderr, "velmora-tasks: cannot write to standard output: %s\n",
                     std::strerror(saved));
        return 1;
    }
    return 0;
}
