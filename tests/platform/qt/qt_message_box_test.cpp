// The modal box behind AfxMessageBox: caption "Velmora", exactly one OK button, the whole text as
// plain text with its line breaks. A timer inspects the open box and closes it, so nothing blocks.
#include "platform/qt/qt_message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>

#include "platform/message_box.h"

namespace velmora {
namespace {

struct Seen {
    bool open = false;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    int buttons = 0;
    bool ok = false;
    bool modal = false;
};

// Looks at the box once it is up, then presses its button.
void InspectAndClose(Seen* seen) {
    QTimer::singleShot(0, [seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            InspectAndClose(seen);
            return;
        }
        seen->open = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->format = box->textFormat();
        seen->buttons = static_cast<int>(box->buttons().size());
        seen->ok = box->button(QMessageBox::Ok) != nullptr;
        seen->modal = box->isModal();
        box->button(QMessageBox::Ok)->click();
    });
}

TEST(QtMessageBox, ShowsTheWholeTextWithOneOkButtonUnderTheProgramsName) {
    // The library's and the chart's texts: line breaks, Cyrillic, and the code's own notation.
    const std::string texts[] = {
        "Chart::AddArray()\nКоличество массивов не должно быть больше 20\nСейчас nArrays=21",
        "!pChart[e]->Create()\nНе могу создать окно",
        "iis3r: n < 2 && <b>bold</b>",
    };
    const MessageBoxSink previous = SetMessageBoxSink(nullptr);
    InstallQtMessageBox();
    for (const std::string& text : texts) {
        Seen seen;
        InspectAndClose(&seen);
        AfxMessageBox(text);
        ASSERT_TRUE(seen.open) << text;
        EXPECT_EQ(seen.title.toStdString(), "Velmora") << text;
        EXPECT_EQ(seen.text.toStdString(), text);
        EXPECT_EQ(seen.format, Qt::PlainText) << text;
        EXPECT_EQ(seen.buttons, 1) << text;
        EXPECT_TRUE(seen.ok) << text;
        EXPECT_TRUE(seen.modal) << text;
    }
    SetMessageBoxSink(previous);
}

}  // namespace
}  // namespace velmora
