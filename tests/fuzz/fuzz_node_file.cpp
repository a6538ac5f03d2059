// The node file's reader on arbitrary bytes. Beyond the sanitizers' checks: a refused file leaves
// the spline it was given untouched and is placed at a line and column inside the text; a file
// that reads writes back as a text that reads as the same spline bit for bit; and building its
// chart's arrays never lets the library show a message of its own (what the library would refuse
// comes back as a message instead).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/message_box.h"
#include "tests/fuzz/fuzz_support.h"
#include "userspline/node_file_reader.h"
#include "userspline/node_file_writer.h"
#include "userspline/user_spline_plot.h"

namespace velmora::fuzz {
namespace {

int& BoxesShown() {
    static int count = 0;
    return count;
}

void InstallSink() {
    static const bool installed = [] {
        SetMessageBoxSink([](const std::string&) { ++BoxesShown(); });
        return true;
    }();
    (void)installed;
}

bool SameVector(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!SameBits(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

bool SameEnd(const EndCondition& a, const EndCondition& b) {
    return a.kind == b.kind && SameBits(a.value, b.value) && SameBits(a.second, b.second);
}

bool SameSpline(const UserSpline& a, const UserSpline& b) {
    return a.kind == b.kind && a.parameters == b.parameters && a.closed == b.closed &&
           a.xEnds.rule == b.xEnds.rule && a.yEnds.rule == b.yEnds.rule && SameVector(a.x, b.x) &&
           SameVector(a.y, b.y) && SameEnd(a.xEnds.start, b.xEnds.start) &&
           SameEnd(a.xEnds.end, b.xEnds.end) && SameEnd(a.yEnds.start, b.yEnds.start) &&
           SameEnd(a.yEnds.end, b.yEnds.end);
}

std::size_t LineCount(std::string_view text) {
    std::size_t lines = 1;
    for (const char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines;
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    using namespace velmora::fuzz;
    InstallSink();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    UserSpline sentinel;
    sentinel.kind = SplineKind::Curve;
    sentinel.x = {1.5};
    sentinel.y = {-2.5};
    UserSpline spline = sentinel;
    const std::optional<NodeFileError> error = ParseNodeText(text, "fuzz.csv", &spline);
    if (error) {
        Require(SameSpline(spline, sentinel), "a refused file leaves the spline untouched");
        Require(error->file == "fuzz.csv", "the message names the file");
        Require(error->line >= 1 && error->line <= LineCount(text),
                "the message names a line of the text");
        Require(error->column >= 1 && error->column <= size + 1,
                "the message names a column of its line");
        Require(!error->message.English().empty(), "the message says what is wrong");
        return 0;
    }

    UserSpline again;
    const std::optional<NodeFileError> reread =
        ParseNodeText(NodeFileText(spline), "again.csv", &again);
    Require(!reread.has_value(), "the written file reads");
    Require(SameSpline(spline, again), "the written file reads as the same spline");

    BoxesShown() = 0;
    UserSplinePlot plot;
    const std::optional<Message> refused = plot.Compute(spline);
    Require(BoxesShown() == 0, "the library shows no message of its own");
    Require(refused.has_value() || plot.Computed(), "a spline is computed or refused");
    Require(!refused || !refused->English().empty(), "a refusal says why");
    return 0;
}
