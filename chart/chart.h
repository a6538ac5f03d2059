#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chart/compensated_offset.h"
#include "chart/pointer_readout.h"
#include "platform/device_context.h"
#include "platform/geometry.h"
#include "platform/pen.h"
#include "platform/window.h"

namespace velmora {

class ChartFrame;

// Zoom step of every chart, set to 2.0 when the main frame is constructed.
extern double zoomFactor;

// Chart view commands.
constexpr int ID_FIT_ALL = 32773;
constexpr int ID_ZOOM_IN = 32774;
constexpr int ID_ZOOM_OUT = 32775;
constexpr int ID_ZOOM_IN_X = 32776;
constexpr int ID_ZOOM_OUT_X = 32777;

// One curve or point set of a chart. The vectors and the legend belong to the caller.
struct ChartArray {
    std::unique_ptr<Pen> pen;  // none until the slot is filled
    const char* legend = nullptr;
    int first = 0;
    int last = -1;
    const std::vector<double>* pX = nullptr;  // none: the x of point j is j
    const std::vector<double>* pY = nullptr;
    const std::vector<int>* pMask = nullptr;
    int bNoRange = 0;
    int bMarkers = 0;
};

// A plotting window: up to 20 arrays fitted into the window, rendered into an off-screen surface,
// zoomed and panned by the user. The implementation is split by concern: chart_model.cpp,
// view_mapping.cpp, tick_plan.cpp, render.cpp, chart_window.cpp, mouse_navigation.cpp,
// chart_readout.cpp, wheel_and_keys.cpp.
class Chart : public ChildWindow {
public:
    static constexpr int kMaxArrays = 20;

    explicit Chart(int nIndex = 0);
    ~Chart() override;
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;

    // Model.
    void SetMode(int bZoomXY, int bFreeAspect);
    void SetAxes(double xUnit, double yUnit, const char* xName, const char* yName);
    void AddArray(const std::vector<double>* pX, const std::vector<double>* pY,
                  const std::vector<int>* pMask, Colour colour, int width, const char* legend,
                  int bNoRange, int bMarkers);
    void ComputeRanges();
    // Removes every array, as a new chart has none, so that an owner whose data changed can add
    // them afresh; the range is computed again from the arrays added next.
    void ClearArrays();

    // View mapping.
    void FitScales();
    void ZoomView(double f, int bothAxes);
    void RescaleView(int cx, int cy);
    int MapX(double x) const;
    int MapY(double y) const;
    // The exact inverses: MapX(UnmapX(px)) == px for every pixel the doubles resolve.
    double UnmapX(int px) const;
    double UnmapY(int py) const;

    // Tick labels.
    static void SplitDecimal(double x, double* mantissa, double* exponent);
    static void FormatLabel(std::string* out, double value, char form, int decimals);

    // Rendering.
    void Render(DeviceContext* pDC);

    // Window and off-screen surface.
    virtual int Create(const std::string& title, std::uint32_t style, const Rect& rect,
                       ChartFrame* parent);
    bool OnCreateClient() override;
    void Draw();
    void OnPaint() override;
    void PrepareToPresent() override;
    void FitAll();
    void ZoomIn();
    void ZoomOut();
    void ZoomInX();
    void ZoomOutX();
    void OnSize(int type, int cx, int cy) override;
    bool OnCommand(int id) override;

    // Mouse navigation.
    void OnLButtonDown(unsigned flags, Point pt) override;
    void OnMouseMove(unsigned flags, Point pt) override;
    void OnLButtonUp(unsigned flags, Point pt) override;
    void OnRButtonDown(unsigned flags, Point pt) override;
    void OnRButtonUp(unsigned flags, Point pt) override;

    // Pointer readout.
    void ShowReadout(Point pt);
    // After the view changed under a pointer that stayed: its coordinates at once; a point within
    // reach is named again at the next move, which collects the new picture's points.
    void RefreshReadout();
    void OnMouseLeave() override;

    // Wheel and keys.
    void OnMouseWheel(unsigned flags, int zDelta, Point pt) override;
    bool OnKeyDown(unsigned nChar, unsigned flags) override;
    // One zoom step by f that keeps the data point under client pixel pt where it is, on x and,
    // when bothAxes is nonzero, on y. No redraw.
    void ZoomViewAbout(double f, int bothAxes, Point pt);

    // Model fields.
    int nIndex;
    int nArrays = 0;
    std::array<ChartArray, kMaxArrays> arrays;
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    int bRangesValid = 0;
    double xUnit = 1.0;
    double yUnit = 1.0;
    const char* xName = nullptr;
    const char* yName = nullptr;
    int bZoomXY = 1;
    int bFreeAspect = 0;

    // Fixed drawing objects.
    std::unique_ptr<Pen> penBlack;
    std::unique_ptr<Pen> penGrey;
    std::unique_ptr<Pen> penLight;
    std::unique_ptr<Brush> brushWhite;
    std::unique_ptr<Brush> brushBack;
    const Pen* pOldPen = nullptr;

    // Window and off-screen surface.
    std::unique_ptr<MemoryDC> m_dc;
    std::unique_ptr<Bitmap> bitmap;
    Bitmap* pOldBitmap = nullptr;
    ChartFrame* pFrame = nullptr;
    std::string strWork;
    int xBlit = 0;
    int yBlit = 0;
    BitmapInfo bm;
    // Draw put off rendering while the window could not be seen; the next presentation renders.
    int bRenderPending = 0;
    // The surface holds no picture yet and has not been cleared: its first content is the
    // background, filled only if it is copied to the window before a picture covers it.
    int bSurfaceBlank = 0;
    // Pictures rendered into the surface by the window so far.
    int nRendered = 0;

    // View.
    int nMargin = 10;
    Rect rcPlot;
    int cxClient = 0;
    int cyClient = 0;
    double kx = 1.0;
    double ky = 1.0;
    double zoomX = 1.0;
    double zoomY = 1.0;
    double offX = 0.0;
    double offY = 0.0;

    // Mouse navigation.
    Point ptPan;
    Point ptDrag;
    Rect rcDrag;
    Rect rcDragLast;
    int bDragged = 0;
    Size szDrag{1, 1};

    // Pointer readout: the text shown for the pointer and the index of the drawn points.
    PointerReadout readout;

    // Wheel: units turned that do not yet make a notch, and the offsets' rounding remainders.
    int wheelDelta = 0;
    CompensatedOffset wheelOffX;
    CompensatedOffset wheelOffY;
};

}  // namespace velmora
