#pragma once

#include <QDialog>

namespace velmora {

// Dialog 100, "About Velmora": the icon, the version, the description, the author and the web
// address, and an OK button that closes it. Its layout is kept in dialog units and scaled by the
// dialog font's base units, as a dialog template is.
class CAboutBox : public QDialog {
public:
    explicit CAboutBox(QWidget* parent = nullptr);
};

}  // namespace velmora
