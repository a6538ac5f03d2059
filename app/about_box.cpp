#include "app/about_box.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace velmora {

namespace {

constexpr const char* kVersionLine = "Velmora Version 1.1";
constexpr const char* kDescription =
    QT_TRANSLATE_NOOP("CAboutBox", "Примеры построения кубических сплайнов");
constexpr const char* kAuthorLine = "Velmora developers";
constexpr const char* kWebLine = "https://velmora.example.org/";

// Size of the dialog in dialog units.
constexpr int kWidthDu = 235;
constexpr int kHeightDu = 73;

// The icon control shows the 32 x 32 image whatever its box.
constexpr int kIconPixels = 32;

// A dialog unit is a quarter of the font's average character width across and an eighth of its
// height down.
class DialogUnits {
public:
    explicit DialogUnits(const QFontMetrics& fm)
        : cx_((fm.horizontalAdvance(
                   QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) +
               26) /
              52),
          cy_(fm.height()) {}

    int X(int du) const { return du * cx_ / 4; }
    int Y(int du) const { return du * cy_ / 8; }
    QRect Box(int x, int y, int w, int h) const { return QRect(X(x), Y(y), X(w), Y(h)); }

private:
    int cx_;
    int cy_;
};

// A static text in its box; a text longer than the box in this font keeps its whole width.
QLabel* Text(QWidget* parent, const QString& text, const QRect& box) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QRect r = box;
    r.setWidth(std::max(box.width(), label->sizeHint().width()));
    r.setHeight(std::max(box.height(), label->sizeHint().height()));
    label->setGeometry(r);
    return label;
}

}  // namespace

CAboutBox::CAboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Velmora"));
    setModal(true);
    const DialogUnits du(fontMetrics());

    // The controls in their template order, which is also the tab order.
    auto* icon = new QLabel(this);
    QIcon appIcon;
    appIcon.addFile(QStringLiteral(":/velmora/icons/128_32.png"), QSize(kIconPixels, kIconPixels));
    appIcon.addFile(QStringLiteral(":/velmora/icons/128_16.png"), QSize(16, 16));
    icon->setPixmap(appIcon.pixmap(kIconPixels, kIconPixels));
    icon->setGeometry(du.X(11), du.Y(17), kIconPixels, kIconPixels);

    Text(this, QString::fromUtf8(kVersionLine), du.Box(42, 10, 119, 8));
    Text(this, QString::fromUtf8(kAuthorLine), du.Box(42, 41, 132, 8));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ok->setGeometry(du.Box(178, 7, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    QLabel* web = Text(this, QString::fromUtf8(kWebLine), du.Box(42, 54, 118, 10));
    web->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Text(this, QCoreApplication::translate("CAboutBox", kDescription), du.Box(42, 22, 153, 8));

    // A text wider than its box in this font must not run under the OK button or out of the
    // dialog.
    int okShift = 0;
    for (const QLabel* label : findChildren<QLabel*>()) {
        const QRect r = label->geometry();
        if (r.top() <= ok->geometry().bottom() && r.bottom() >= ok->y()) {
            okShift = std::max(okShift, r.right() + du.X(4) - ok->x());
        }
    }
    ok->move(ok->x() + okShift, ok->y());
    int right = std::max(du.X(kWidthDu), ok->geometry().right() + du.X(7));
    for (const QLabel* label : findChildren<QLabel*>()) {
        right = std::max(right, label->geometry().right() + du.X(7));
    }
    setFixedSize(right, du.Y(kHeightDu));
    ok->setFocus();
}

}  // namespace velmora
