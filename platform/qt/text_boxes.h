#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRgb>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

// The finished pixels of text boxes (black text on its opaque white box), drawn once and then
// copied wherever the same text is drawn again. Shaping and drawing a text costs several
// microseconds, about a chart's worth of labels per millisecond, so the boxes are kept for the
// whole process, one set per font, and every surface drawing in that font shares them: the
// charts of one program show mostly the same numbers. Only the drawing thread uses them, as with
// Qt's own font caches.
class TextBoxes {
public:
    struct Box {
        int width = 0;
        // False when a glyph reaches beyond the box: then only drawing the text gives its pixels.
        bool boxOnly = false;
        std::vector<QRgb> pixels;
    };

    // The boxes of `font`, shared by every caller asking for the same font.
    static TextBoxes& Of(const QFont& font);
    // Forgets the boxes of every font, so that the next texts are drawn as the first ones of a
    // process are (benchmarks measure that first picture).
    static void ForgetAll();

    explicit TextBoxes(const QFont& font);

    const Box& Get(std::string_view utf8);
    int Height() const { return metrics_.height(); }
    int Ascent() const { return metrics_.ascent(); }
    int Width(const QString& text) const { return metrics_.horizontalAdvance(text); }

private:
    void Draw(const QString& text, Box* box);

    QFont font_;
    QFontMetrics metrics_;
    QImage scratch_;
    QPainter painter_;
    std::unordered_map<std::string, Box> boxes_;
};

}  // namespace velmora
