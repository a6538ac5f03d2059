// QtVectorDC: the chart's calls as shapes of an SVG drawing: lines of one pen as one path with
// its circles after it, shapes through the pixels' centres, text as text on a white box, and no
// rubber band.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/pen.h"
#include "platform/qt/qt_vector_dc.h"

namespace velmora {
namespace {

// One drawn element of the SVG with its own attributes and the stroke of its group.
struct Shape {
    // The tag's local name. Draw keeps only path, circle, rect and text, so it is one of these
    // four.
    std::string element;
    // The element's own attributes first, then those of its innermost group whose names the
    // element lacks.
    std::map<std::string, std::string> attributes;
    std::string text;

    // Throws if the attribute is absent or does not start with a number, which gtest reports as a
    // failure of the running test.
    double Number(const std::string& name) const { return std::stod(attributes.at(name)); }
};

// Records the calls as an SVG document in memory, parses that document again and returns its
// shapes in document order, which is also the order in which they were painted.
std::vector<Shape> Draw(const std::function<void(QtVectorDC&)>& calls) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // Size and view box are equal, so one unit of the drawing is one pixel and the numbers in the
    // SVG can be compared directly with the coordinates passed to the calls.
    generator.setSize(QSize(200, 100));
    generator.setViewBox(QRect(0, 0, 200, 100));
    {
        // The order of destruction matters: dc goes first, while the painter is still active, so a
        // path left open by the calls can still be drawn. The painter's end then completes the
        // document, so the buffer must not be read before this block closes.
        QPainter painter(&generator);
        QtVectorDC dc(&painter);
        calls(dc);
    }
    std::vector<Shape> shapes;
    std::vector<std::map<std::string, std::string>> groups;
    QXmlStreamReader xml(buffer.data());
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            // Each start of a group pushed one entry, so the back is the group that ends here.
            groups.pop_back();
            continue;
        }
        if (!xml.isStartElement()) {
            continue;
        }
        std::map<std::string, std::string> attributes;
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            attributes[a.qualifiedName().toString().toStdString()] =
                a.value().toString().toStdString();
        }
        const std::string element = xml.name().toString().toStdString();
        if (element == "g") {
            // Only the group's own attributes are stored; what an outer group sets is not merged
            // in and stays unseen by the shapes.
            groups.push_back(attributes);
            continue;
        }
        if (element == "path" || element == "circle" || element == "rect" || element == "text") {
            Shape shape{element, attributes, {}};
            // The innermost group's presentation attributes, where the element has none itself.
            if (!groups.empty()) {
                for (const auto& [name, value] : groups.back()) {
                    // emplace leaves an existing name alone, so the element's own fill wins over
                    // the fill of its group.
                    shape.attributes.emplace(name, value);
                }
            }
            if (element == "text") {
                // Reads on to the element's end tag, so the attributes had to be copied before.
                // Entities are resolved: "&lt;0&gt;" in the file comes back as "<0>".
                shape.text = xml.readElementText().toStdString();
            }
            shapes.push_back(shape);
        }
    }
    // atEnd() is also true after a parse error, so without this check a broken document would pass
    // as a short list of shapes.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return shapes;
}

// A shift by half a pixel both ways: the whole coordinate 10 lands on 10.5, the centre of pixel
// 10.
constexpr const char* kHalfPixel = "matrix(1,0,0,1,0.5,0.5)";

TEST(QtVectorDCTest, LinesOfOnePenAreOnePathWithItsCirclesAfterIt) {
    // Width, then colour with red in the low byte: 0x0000FF is expected as "#ff0000".
    const Pen red{1, 0x0000FF};
    const Pen thick{3, 0x00FF00};
    const std::vector<Shape> shapes = Draw([&](QtVectorDC& dc) {
        dc.SelectPen(&red);
        dc.MoveTo(10, 20);
        dc.LineTo(30, 40);
        dc.Ellipse(25, 35, 35, 45);  // while the path is open: held until it is drawn
        dc.LineTo(50, 20);
        dc.SelectPen(&thick);  // a new pen starts a new path at the current position
        dc.LineTo(60, 60);
    });
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].element, "path");
    EXPECT_EQ(shapes[0].attributes.at("d"), "M10,20 L30,40 L50,20");
    EXPECT_EQ(shapes[0].attributes.at("stroke"), "#ff0000");
    EXPECT_EQ(shapes[0].attributes.at("stroke-width"), "1");
    EXPECT_EQ(shapes[0].attributes.at("stroke-linecap"), "butt");
    EXPECT_EQ(shapes[0].attributes.at("transform"), kHalfPixel);

    EXPECT_EQ(shapes[1].element, "circle");
    EXPECT_EQ(shapes[1].attributes.at("stroke"), "#ff0000");
    EXPECT_EQ(shapes[1].attributes.at("fill"), "#ffffff");
    // Pixels 25 ... 34 across: centre 29.5 + 0.5, radius through the outer pixels' centres.
    EXPECT_DOUBLE_EQ(shapes[1].Number("cx"), 29.5);
    EXPECT_DOUBLE_EQ(shapes[1].Number("cy"), 39.5);
    // From the centre of pixel 25 to that of pixel 34 is 9, so the radius is 4.5.
    EXPECT_DOUBLE_EQ(shapes[1].Number("r"), 4.5);

    EXPECT_EQ(shapes[2].element, "path");
    // No MoveTo came after the pen change: the start 50,20 is the end of the red path.
    EXPECT_EQ(shapes[2].attributes.at("d"), "M50,20 L60,60");
    EXPECT_EQ(shapes[2].attributes.at("stroke"), "#00ff00");
    EXPECT_EQ(shapes[2].attributes.at("stroke-width"), "3");
    EXPECT_EQ(shapes[2].attributes.at("stroke-linecap"), "round");
}

TEST(QtVectorDCTest, OutlinesRunThroughPixelCentresAndFillsCoverThePixels) {
    const std::vector<Shape> shapes = Draw([](QtVectorDC& dc) {
        dc.FillRect(Rect{0, 0, 4, 2}, Brush{0x00FFFF});
        dc.Rectangle(20, 10, 10, 20);  // normalised: pixels 10 ... 19 each way
        dc.Rectangle(5, 5, 5, 9);      // empty: nothing
    });
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].element, "rect");
    EXPECT_EQ(shapes[0].attributes.at("fill"), "#ffff00");
    // The half-pixel shift moves -0.5 to 0, so the fill starts at the pixel's edge and its full
    // width of 4 covers pixels 0 ... 3.
    EXPECT_DOUBLE_EQ(shapes[0].Number("x"), -0.5);
    EXPECT_DOUBLE_EQ(shapes[0].Number("y"), -0.5);
    EXPECT_DOUBLE_EQ(shapes[0].Number("width"), 4);
    EXPECT_DOUBLE_EQ(shapes[0].Number("height"), 2);
    EXPECT_EQ(shapes[0].attributes.at("transform"), kHalfPixel);

    EXPECT_EQ(shapes[1].element, "rect");
    EXPECT_EQ(shapes[1].attributes.at("stroke"), "#000000");
    EXPECT_EQ(shapes[1].attributes.at("fill"), "#ffffff");
    EXPECT_DOUBLE_EQ(shapes[1].Number("x"), 10);
    EXPECT_DOUBLE_EQ(shapes[1].Number("y"), 10);
    // 19 - 10 = 9 between the outer pixels' centres; a line one pixel wide on that outline touches
    // all ten pixels.
    EXPECT_DOUBLE_EQ(shapes[1].Number("width"), 9);
    EXPECT_DOUBLE_EQ(shapes[1].Number("height"), 9);
}

TEST(QtVectorDCTest, TextIsBlackTextOnAWhiteBoxPlacedByTheAlignment) {
    struct Row {
        const char* name;
        TextAlign align;
        double anchorShare;  // the share of the box's width left of the reference point
    };
    const Row rows[] = {{"left", TextAlign::Left, 0.0},
                        {"centre", TextAlign::Center, 0.5},
                        {"right", TextAlign::Right, 1.0}};
    for (const Row& r : rows) {
        // A pen that is neither black nor one wide shows that the text does not take its colour
        // from the pen.
        const Pen green{2, 0x00FF00};
        const std::vector<Shape> shapes = Draw([&](QtVectorDC& dc) {
            dc.SelectPen(&green);
            dc.SetTextAlign(r.align);
            dc.TextOut(100, 50, "Задача <0>");
        });
        ASSERT_EQ(shapes.size(), 2u) << r.name;
        const Shape& box = shapes[0];
        const Shape& text = shapes[1];
        EXPECT_EQ(box.element, "rect") << r.name;
        EXPECT_EQ(box.attributes.at("fill"), "#ffffff") << r.name;
        EXPECT_EQ(text.element, "text") << r.name;
        EXPECT_EQ(text.text, "Задача <0>") << r.name;
        EXPECT_EQ(text.attributes.at("fill"), "#000000") << r.name;
        // The box's top-left corner in pixels (less the half-pixel shift) and the text's start.
        const double left = box.Number("x") + 0.5;
        const double width = box.Number("width");
        // With a width of 0 the placement check below would hold for every alignment alike.
        ASSERT_GT(width, 0) << r.name;
        EXPECT_DOUBLE_EQ(box.Number("y") + 0.5, 50) << r.name;
        EXPECT_DOUBLE_EQ(text.Number("x"), box.Number("x")) << r.name;
        // The width depends on the font, so the reference point is worked back from the box: 60
        // wide and centred, the box starts at 70, and 70 + 0.5 * 60 = 100. Half a pixel is left
        // for rounding an odd width.
        EXPECT_NEAR(left + r.anchorShare * width, 100, 0.5) << r.name;
    }
}

TEST(QtVectorDCTest, TheRubberBandAndEmptyTextDrawNothing) {
    const std::vector<Shape> shapes = Draw([](QtVectorDC& dc) {
        const Rect last{5, 5, 30, 30};
        dc.DrawDragRect(Rect{0, 0, 50, 50}, Size{1, 1}, &last, Size{1, 1}, Brush{0});
        dc.TextOut(10, 10, "");
    });
    // The streamed part is evaluated only when the check fails, and then there is a first shape to
    // name.
    EXPECT_TRUE(shapes.empty()) << shapes.size() << " shapes, the first a " << shapes[0].element;
}

}  // namespace
}  // namespace velmora
