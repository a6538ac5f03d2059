#include "platform/qt/qt_translation.h"

#include <QCoreApplication>
#include <QString>

#include "platform/translation.h"

namespace velmora {

void InstallQtTranslation() {
    SetTranslationSink([](const char* context, const char* source) {
        // Without a translation the source comes back, and its UTF-8 with it byte for byte.
        return QCoreApplication::translate(context, source).toStdString();
    });
}

}  // namespace velmora
