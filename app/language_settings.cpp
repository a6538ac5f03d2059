#include "app/language_settings.h"

#include <QSettings>
#include <QString>
#include <cstdio>

namespace velmora {

std::optional<Language> StoredLanguage() {
    const QSettings settings;
    const QVariant value = settings.value(QString::fromLatin1(kLanguageKey));
    if (!value.isValid()) {
        return std::nullopt;
    }
    const QString code = value.toString();
    const std::optional<Language> language = ParseLanguage(code.toStdString());
    if (!language) {
        std::fprintf(stderr, "velmora: %s: %s '%s' names no language (%s); ignored\n",
                     settings.fileName().toLocal8Bit().constData(), kLanguageKey,
                     code.toStdString().c_str(), kLanguageCodes);
    }
    return language;
}

void StoreLanguage(Language language) {
    QSettings settings;
    settings.setValue(QString::fromLatin1(kLanguageKey),
                      QString::fromLatin1(LanguageCode(language)));
    // A file that cannot be written (its folder read-only, the disk full) loses the choice only.
    settings.sync();
}

}  // namespace velmora
