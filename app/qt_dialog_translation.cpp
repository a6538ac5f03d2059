/*
 * Loads Qt's base translation for the chosen language and keeps it installed for the lifetime of
 * the object.
 */
#include "app/qt_dialog_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/language_switch.h"

namespace velmora {

QtDialogTranslation::QtDialogTranslation() {
    if (!LanguageChosen()) {
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(
            QStringLiteral("qtbase_%1").arg(QString::fromLatin1(LanguageCode(CurrentLanguage()))),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // installTranslator does not take ownership, so translator_ holds the object, and is set
        // only after a successful load.
        QCoreApplication::installTranslator(translator.get());
        translator_ = std::move(translator);
    }
}

QtDialogTranslation::~QtDialogTranslation() {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
}

}  // namespace velmora
