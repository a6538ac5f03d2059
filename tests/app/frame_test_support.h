#pragma once

#include <QMdiSubWindow>
#include <cstdint>
#include <string>

#include "app/main_frame.h"
#include "chart/chart.h"
#include "platform/qt/qt_window_host.h"

namespace velmora {

// A frame whose child windows can be made to fail, as when the window system refuses one.
class FailingFrame : public CMainFrame {
public:
    bool failing = false;
    bool CreateChild(ChildWindow* window, const std::string& title, std::uint32_t style,
                     const Rect& rect) override {
        return failing ? false : CMainFrame::CreateChild(window, title, style, rect);
    }
};

// The window around a chart in the frame's client area.
inline QMdiSubWindow* SubOf(const Chart* chart) {
    const auto* host = chart ? dynamic_cast<const QtWindowHost*>(chart->Host()) : nullptr;
    return host ? qobject_cast<QMdiSubWindow*>(host->parentWidget()) : nullptr;
}

}  // namespace velmora
