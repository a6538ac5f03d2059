#pragma once

#include <memory>

class QTranslator;

namespace velmora {

// While it lives, the toolkit's own dialogs (the file dialog, the page setup) come up in the
// chosen language, from Qt's translations. With no language chosen they keep the toolkit's own
// English, as every other text of the window framework does; where Qt's translations are not
// installed they keep it too.
class QtDialogTranslation {
public:
    QtDialogTranslation();
    ~QtDialogTranslation();
    QtDialogTranslation(const QtDialogTranslation&) = delete;
    QtDialogTranslation& operator=(const QtDialogTranslation&) = delete;

    // Whether Qt's translation is installed now.
    bool Installed() const { return translator_ != nullptr; }

private:
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace velmora
