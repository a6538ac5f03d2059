#pragma once

#include <QImage>
#include <functional>

#include "chart/chart.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_memory_dc.h"
#include "tasks/task_data.h"
#include "tools/render_host.h"
#include "tools/render_options.h"
#include "tools/surface_prefault.h"

namespace velmora {

// The chart of one task as its window shows it, drawn off-screen: configured exactly as the task
// windows configure it (or as another chart window configures its chart), fitted to a client
// area of the given size, then moved by view steps.
class TaskPicture {
public:
    // Whether the picture has pixels of its own; a chart only drawn on another device context
    // (an SVG or PDF drawing) needs none.
    enum class Surface { Pixels, None };
    // Gives the new chart its mode, axes and arrays.
    using Configure = std::function<void(Chart&)>;

    // `data` must be computed and outlive the picture; `task` is 0 ... 4. With a device pixel
    // ratio the picture has width x height window pixels of ratio x ratio device pixels each.
    TaskPicture(const TaskData& data, int task, int width, int height, qreal ratio = 1.0,
                Surface surface = Surface::Pixels);
    // A chart of slot `nIndex` that `configure` sets up; what it refers to must outlive the
    // picture.
    TaskPicture(const Configure& configure, int nIndex, int width, int height, qreal ratio = 1.0,
                Surface surface = Surface::Pixels);
    ~TaskPicture();
    TaskPicture(const TaskPicture&) = delete;
    TaskPicture& operator=(const TaskPicture&) = delete;

    // The view commands of the chart window, and a right-button pan by (dx, dy) pixels.
    void Apply(const ViewStep& step);
    // Draws the whole picture afresh with the current view.
    void Render();
    // False when the picture's pixels could not be allocated.
    bool Ok() const { return !bitmap_.IsNull(); }
    // The picture drawn last.
    const QImage& Image() const { return dc_.Image(); }

    Chart& GetChart() { return chart_; }
    QtMemoryDC& DC() { return dc_; }

private:
    RenderHost host_;
    QtBitmap bitmap_;
    // Between the pixels and the device context, whose fonts load while the pages come in.
    SurfacePrefault prefault_;
    QtMemoryDC dc_;
    Chart chart_;
};

}  // namespace velmora
