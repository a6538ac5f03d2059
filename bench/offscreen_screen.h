#pragma once

// The screen of a window benchmark: unless the caller chose a platform, Qt's offscreen platform
// with one screen of the given size at 96 dpi and ratio 1, so that the figures do not depend on
// the machine's display. Call before the application object is made; `config` must live as long
// as the application.
#include <QByteArray>
#include <QTemporaryFile>
#include <QtGlobal>

namespace velmora {

inline void UseOffscreenScreen(QTemporaryFile& config, int width, int height) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !config.open()) {
        return;
    }
    config.write(QByteArray("{\"screens\":[{\"name\":\"bench\",\"x\":0,\"y\":0,\"width\":") +
                 QByteArray::number(width) + ",\"height\":" + QByteArray::number(height) +
                 ",\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

}  // namespace velmora
