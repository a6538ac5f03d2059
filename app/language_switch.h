#pragma once

#include <QString>

#include "app/language.h"

namespace velmora {

// The language of the program's texts, for the whole process as the toolkit's translators are:
// the program's translation installed for a language other than its own, none for Russian. Until
// a language is applied the texts are the program's own and no language counts as chosen.

// Installs the translation of `language` in place of the one before (none for Russian); the
// application's widgets hear of it by a LanguageChange event. False, with nothing changed, when
// the translation cannot be loaded.
bool ApplyLanguage(Language language);

Language CurrentLanguage();

// Whether a language has been applied: asked for on the command line, in the menu or by the
// choice kept in the settings.
bool LanguageChosen();

// Back to the program's own texts, with no language chosen.
void ResetLanguage();

// The program's translation into `language` among its resources; empty for Russian.
QString TranslationFile(Language language);

}  // namespace velmora
