#include "platform/qt/qt_message_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QString>

#include "platform/message_box.h"

namespace velmora {

namespace {

// The button row's style without icons on its buttons: the standard OK button otherwise looks
// up a themed icon, and loading the icon theme for it took 4-13 ms of the program's start (the
// usage note) under Xvfb. The buttons themselves keep the application's style.
class PlainButtonRowStyle : public QProxyStyle {
public:
    PlainButtonRowStyle() : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void ShowQtMessageBox(const std::string& utf8Text) {
    PlainButtonRowStyle rowStyle;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Velmora"),
                    QString::fromStdString(utf8Text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // The texts hold the code's own notation ("<", "&&"), never markup.
    box.setTextFormat(Qt::PlainText);
    if (auto* row = box.findChild<QDialogButtonBox*>()) {
        row->setStyle(&rowStyle);
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

}  // namespace

void InstallQtMessageBox() {
    SetMessageBoxSink(ShowQtMessageBox);
}

}  // namespace velmora
