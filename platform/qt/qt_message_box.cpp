#include "platform/qt/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "platform/message_box.h"

namespace velmora {

namespace {

void ShowQtMessageBox(const std::string& utf8Text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Velmora"),
                    QString::fromStdString(utf8Text), QMessageBox::Ok,
                    QApplication::activeWindow());
    // The texts hold the code's own notation ("<", "&&"), never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void InstallQtMessageBox() {
    SetMessageBoxSink(ShowQtMessageBox);
}

}  // namespace velmora
