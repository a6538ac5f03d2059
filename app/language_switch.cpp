#include "app/language_switch.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace velmora {

namespace {

struct State {
    std::unique_ptr<QTranslator> translator;
    Language current = Language::Russian;
    bool chosen = false;
};

State& Current() {
    static State state;
    return state;
}

void Uninstall(State& state) {
    if (state.translator) {
        QCoreApplication::removeTranslator(state.translator.get());
        state.translator.reset();
    }
}

}  // namespace

bool ApplyLanguage(Language language) {
    State& state = Current();
    if (state.chosen && state.current == language) {
        return true;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(TranslationFile(language))) {
        return false;
    }
    Uninstall(state);
    state.translator = std::move(translator);
    QCoreApplication::installTranslator(state.translator.get());
    state.current = language;
    state.chosen = true;
    return true;
}

Language CurrentLanguage() {
    return Current().current;
}

bool LanguageChosen() {
    return Current().chosen;
}

void ResetLanguage() {
    State& state = Current();
    Uninstall(state);
    state.current = Language::Russian;
    state.chosen = false;
}

QString TranslationFile(Language language) {
    return QStringLiteral(":/velmora/translations/velmora_%1.qm")
        .arg(QString::fromLatin1(LanguageCode(language)));
}

}  // namespace velmora
