// A chart with random arrays (any doubles, absent or mismatched x vectors, short masks, more than
// 20 arrays), a random window and screen, failing creation steps, and a random sequence of view
// commands, resizes, mouse gestures and changes to the caller's vectors, all drawn on the recording
// surface. Properties: nothing escapes a handler, every drawing is bounded, and every text drawn is
// a legend, a caption or a finite printf number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "platform/message_box.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/printf_number.h"
#include "tests/support/recording_chart_frame.h"

namespace velmora::fuzz {
namespace {

constexpr std::size_t kMaxPoints = 48;
constexpr int kMaxArrays = Chart::kMaxArrays + 2;
constexpr int kMaxOperations = 48;
constexpr int kMaxClient = 3000;
constexpr int kMaxPointer = 2000000;
// 20 arrays of 48 numbered markers and both tick walks stay far below this.
constexpr std::size_t kMaxCallsPerOperation = 100000;

constexpr const char* kLegends[] = {"сплайн", "Равномерное разбиение", "legend", ""};
constexpr const char* kNames[] = {"x", "y(x)", "X", "Y", ""};

void InstallQuietSink() {
    static const bool installed = [] {
        SetMessageBoxSink([](const std::string&) {});
        return true;
    }();
    (void)installed;
}

std::vector<double> Values(FuzzedDataProvider& in) {
    std::vector<double> v(in.ConsumeIntegralInRange<std::size_t>(0, kMaxPoints));
    const bool smooth = in.ConsumeBool();
    double at = in.ConsumeFloatingPointInRange<double>(-10.0, 10.0);
    for (double& x : v) {
        if (smooth && in.ConsumeIntegralInRange<int>(0, 7) != 0) {
            at += in.ConsumeFloatingPointInRange<double>(-1.0, 1.0);
            x = at;
        } else {
            x = ConsumeAnyDouble(in);
        }
    }
    return v;
}

std::vector<int> Mask(FuzzedDataProvider& in) {
    std::vector<int> m(in.ConsumeIntegralInRange<std::size_t>(0, kMaxPoints + 4));
    for (int& flag : m) {
        flag = in.ConsumeIntegralInRange<int>(-1, 2);
    }
    return m;
}

Point Pointer(FuzzedDataProvider& in) {
    return {in.ConsumeIntegralInRange<int>(-kMaxPointer, kMaxPointer),
            in.ConsumeIntegralInRange<int>(-kMaxPointer, kMaxPointer)};
}

unsigned Flags(FuzzedDataProvider& in) {
    return in.PickValueInArray({MK_LBUTTON, MK_RBUTTON, MK_LBUTTON | MK_CONTROL,
                                MK_LBUTTON | MK_CONTROL | MK_SHIFT, MK_LBUTTON | MK_RBUTTON, 0u,
                                MK_SHIFT, MK_RBUTTON | MK_CONTROL});
}

// The caller's data: vectors the chart points into, which must outlive it.
struct Data {
    std::deque<std::vector<double>> doubles;
    std::deque<std::vector<int>> masks;
};

void AddArrays(FuzzedDataProvider& in, Chart& chart, Data& data) {
    const int count = in.ConsumeIntegralInRange<int>(0, kMaxArrays);
    for (int a = 0; a < count; ++a) {
        const std::vector<double>* pX = nullptr;
        const std::vector<double>* pY = nullptr;
        const std::vector<int>* pMask = nullptr;
        if (in.ConsumeBool()) {
            pX = &data.doubles.emplace_back(Values(in));
        }
        if (in.ConsumeIntegralInRange<int>(0, 7) != 0) {
            pY = &data.doubles.emplace_back(Values(in));
        }
        if (in.ConsumeIntegralInRange<int>(0, 3) == 0) {
            pMask = &data.masks.emplace_back(Mask(in));
        }
        chart.AddArray(pX, pY, pMask, in.ConsumeIntegral<Colour>(),
                       in.ConsumeIntegralInRange<int>(0, 4), in.PickValueInArray(kLegends),
                       in.ConsumeBool(), in.ConsumeBool());
    }
}

// A change the caller makes to its own vectors between drawings.
void ChangeData(FuzzedDataProvider& in, Data& data) {
    if (data.doubles.empty()) {
        return;
    }
    std::vector<double>& v =
        data.doubles[in.ConsumeIntegralInRange<std::size_t>(0, data.doubles.size() - 1)];
    if (in.ConsumeBool() && !v.empty()) {
        v[in.ConsumeIntegralInRange<std::size_t>(0, v.size() - 1)] = ConsumeAnyDouble(in);
    } else {
        v.resize(in.ConsumeIntegralInRange<std::size_t>(0, kMaxPoints));
    }
}

void Operate(FuzzedDataProvider& in, Chart& chart, RecordingWindowHost& host, Data& data) {
    switch (in.ConsumeIntegralInRange<int>(0, 15)) {
        case 0:
            chart.FitAll();
            break;
        case 1:
            chart.ZoomIn();
            break;
        case 2:
            chart.ZoomOut();
            break;
        case 3:
            chart.ZoomInX();
            break;
        case 4:
            chart.ZoomOutX();
            break;
        case 5:
            chart.OnCommand(in.ConsumeIntegralInRange<int>(ID_FIT_ALL - 1, ID_ZOOM_OUT_X + 1));
            break;
        case 6: {
            const int type = in.PickValueInArray({SIZE_RESTORED, SIZE_MINIMIZED, SIZE_MAXIMIZED});
            const int cx = in.ConsumeIntegralInRange<int>(0, kMaxClient);
            const int cy = in.ConsumeIntegralInRange<int>(0, kMaxClient);
            host.SetClientSize(cx, cy);
            chart.OnSize(type, cx, cy);
            break;
        }
        case 7:
            chart.OnLButtonDown(Flags(in), Pointer(in));
            break;
        case 8:
        case 9:
            chart.OnMouseMove(Flags(in), Pointer(in));
            break;
        case 10:
            chart.OnLButtonUp(Flags(in), Pointer(in));
            break;
        case 11:
            chart.OnRButtonDown(Flags(in), Pointer(in));
            break;
        case 12:
            chart.OnRButtonUp(Flags(in), Pointer(in));
            break;
        case 13:
            chart.OnPaint();
            break;
        case 14:
            chart.Draw();
            break;
        default:
            ChangeData(in, data);
            break;
    }
}

void CheckDrawing(const RecordingDC* dc, const std::set<std::string>& known) {
    if (!dc) {
        return;
    }
    Require(dc->Calls().size() < kMaxCallsPerOperation, "every drawing is bounded");
    for (const DcCall& c : dc->Calls()) {
        if (c.op == DcOp::TextOut && known.count(c.text) == 0) {
            if (!IsFinitePrintfNumber(c.text)) {
                std::fprintf(stderr, "text drawn: \"%s\"\n", c.text.c_str());
            }
            Require(IsFinitePrintfNumber(c.text), "texts are legends, captions or numbers");
        }
    }
}

// Whatever the data, window size and gestures, the scales stay finite, so that the view can be
// drawn and zoomed from. (The offsets may overflow for data whose two axes differ by hundreds of
// orders of magnitude under a common scale; the drawing stays sound then, only empty.)
void CheckScales(const Chart& chart) {
    if (!(std::isfinite(chart.kx) && std::isfinite(chart.ky))) {
        std::fprintf(stderr, "kx=%.17g ky=%.17g range x %.17g .. %.17g y %.17g .. %.17g\n",
                     chart.kx, chart.ky, chart.xMin, chart.xMax, chart.yMin, chart.yMax);
    }
    Require(std::isfinite(chart.kx) && std::isfinite(chart.ky), "the scales stay finite");
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace velmora;
    using namespace velmora::fuzz;
    InstallQuietSink();
    zoomFactor = 2.0;
    FuzzedDataProvider in(bytes, size);

    Data data;  // outlives the frame and so every chart in it
    RecordingChartFrame frame(in.ConsumeIntegralInRange<int>(0, kMaxClient),
                              in.ConsumeIntegralInRange<int>(0, kMaxClient));
    RecordingWindowHost& host = frame.Host();
    host.SetScreenMetrics({in.ConsumeIntegralInRange<int>(0, kMaxClient),
                           in.ConsumeIntegralInRange<int>(0, kMaxClient), 1,
                           in.PickValueInArray({32, 24, 16, 8})});
    const bool failDC = in.ConsumeIntegralInRange<int>(0, 15) == 0;
    host.FailCompatibleDC(failDC);
    host.FailBitmap(in.ConsumeIntegralInRange<int>(0, 15) == 0);
    frame.FailCreate(in.ConsumeIntegralInRange<int>(0, 15) == 0);

    auto owned = std::make_unique<Chart>(in.ConsumeIntegralInRange<int>(0, 4));
    Chart& chart = *owned;
    chart.SetMode(in.ConsumeBool(), in.ConsumeBool());
    const char* xName = in.ConsumeBool() ? in.PickValueInArray(kNames) : nullptr;
    const char* yName = in.ConsumeBool() ? in.PickValueInArray(kNames) : nullptr;
    chart.SetAxes(in.PickValueInArray({1.0, 0.5, 1000.0, 1e-3}),
                  in.PickValueInArray({1.0, 2.0, 1e6, 1e-6}), xName, yName);
    AddArrays(in, chart, data);

    std::set<std::string> known(std::begin(kLegends), std::end(kLegends));
    known.insert(std::begin(kNames), std::end(kNames));

    const bool created =
        chart.Create("fuzz", WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW,
                     kRectDefault, &frame) != 0;
    if (!created) {
        // The owner's later redraw of a chart whose window never came.
        chart.Draw();
        return 0;
    }
    owned.release();  // the frame owns the window now
    RecordingDC* memory = failDC ? nullptr : host.LastMemoryDC();
    chart.FitAll();
    CheckScales(chart);
    for (int op = 0; op < kMaxOperations && in.remaining_bytes() > 0; ++op) {
        if (memory) {
            memory->Clear();
        }
        host.ScreenDC().Clear();
        Operate(in, chart, host, data);
        CheckScales(chart);
        CheckDrawing(memory, known);
        CheckDrawing(&host.ScreenDC(), known);
    }
    return 0;
}
