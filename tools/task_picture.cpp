#include "tools/task_picture.h"

#include "app/task_windows.h"

namespace velmora {

TaskPicture::TaskPicture(const TaskData& data, int task, int width, int height, qreal ratio,
                         Surface surface)
    : TaskPicture([&data, task](Chart& chart) { ConfigureTaskChart(chart, task, data); }, task,
                  width, height, ratio, surface) {}

TaskPicture::TaskPicture(const Configure& configure, int nIndex, int width, int height, qreal ratio,
                         Surface surface)
    : host_(width, height),
      bitmap_(surface == Surface::Pixels ? width : 1, surface == Surface::Pixels ? height : 1,
              ratio),
      prefault_(bitmap_.Image()),
      chart_(nIndex) {
    // The main frame sets the zoom step when it is constructed; there is none here.
    zoomFactor = 2.0;
    dc_.SelectBitmap(&bitmap_);
    // The font is loaded (the font database set up on its first use) while the pages come in.
    dc_.Painter().TextExtent("0");
    configure(chart_);
    chart_.AttachHost(&host_);
    // Without a surface of its own the chart only fits its view here; Render draws into dc_.
    chart_.FitAll();
}

TaskPicture::~TaskPicture() {
    chart_.AttachHost(nullptr);
    dc_.SelectBitmap(nullptr);
}

void TaskPicture::Apply(const ViewStep& step) {
    for (int i = 0; i < step.count; ++i) {
        switch (step.kind) {
            case ViewStep::Kind::ZoomIn:
                chart_.ZoomIn();
                break;
            case ViewStep::Kind::ZoomOut:
                chart_.ZoomOut();
                break;
            case ViewStep::Kind::ZoomInX:
                chart_.ZoomInX();
                break;
            case ViewStep::Kind::ZoomOutX:
                chart_.ZoomOutX();
                break;
            case ViewStep::Kind::Pan:
                break;
        }
    }
    if (step.kind == ViewStep::Kind::Pan) {
        chart_.offX += step.dx;
        chart_.offY += step.dy;
    }
}

void TaskPicture::Render() {
    prefault_.Wait();
    chart_.Render(&dc_);
}

}  // namespace velmora
