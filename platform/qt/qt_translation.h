#pragma once

namespace velmora {

// Routes TranslateText to the translators installed in the application (QCoreApplication), so
// that the layers without Qt show their texts in the language the user chose.
void InstallQtTranslation();

}  // namespace velmora
