#pragma once

#include <QString>

#include "app/language.h"

namespace velmora {

// The language of the program's texts, for the whole process as the toolkit's translators are:
// the program's translation of the chosen language installed. Until a language is applied no
// translation is installed, the texts are the code's own (the Russian ones with the English ones
// added to them) and no language counts as chosen. The Russian translation gives Russian only to
// the texts the code writes in English; its Russian texts stay as they are.

// Installs the translation of `language` in place of the one before; the
// application's widgets hear of it by a LanguageChange event. False, with nothing changed, when
// the translation cannot be loaded.
bool ApplyLanguage(Language language);

Language CurrentLanguage();

// Whether a language has been applied: asked for on the command line, in the menu or by the
// choice kept in the settings.
bool LanguageChosen();

// Back to the code's own texts, with no language chosen.
void ResetLanguage();

// The program's translation into `language` among its resources.
QString TranslationFile(Language language);

}  // namespace velmora
