// The painter device context: single-pixel rules of lines, rectangles, ellipses and text, the
// fast paths against the call-by-call QPainter path, coordinates near the int range, and device
// pixel ratios.
#include "platform/qt/qt_painter_dc.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRawFont>
#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/qt_bitmap.h"
#include "tests/support/pixel_test_support.h"

namespace velmora {
namespace {

using test::At;
using test::Changed;
using test::Describe;
using test::FirstDifference;
using test::PixelSet;

// Neither grey, white nor the pen's red, so a pixel touched by a line, a box or text differs from
// it and shows up in Changed.
constexpr Colour kBackground = 0x123456;
constexpr Colour kWhite = 0xFFFFFF;
const Pen kRed{1, 0x0000C8};

// The fill is needed because a newly constructed QImage has undefined contents. ToQColor is used
// since Colour and QRgb order their bytes differently.
QImage NewImage(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(ToQColor(kBackground));
    return img;
}

// The ideal line from a to b rounded to the nearest pixel at each step of its major axis, start
// included, end excluded: exact for horizontal, vertical and 45-degree lines.
PixelSet IdealLine(Point a, Point b, int w, int h) {
    // Equal end points give zero steps, so the loop is skipped and the division by steps is not
    // reached. From (10,2) to (4,8) there are six steps, (10,2), (9,3) and so on to (5,7), with
    // (4,8) left out.
    PixelSet out;
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const int x = static_cast<int>(std::lround(a.x + t * dx));
        const int y = static_cast<int>(std::lround(a.y + t * dy));
        // Clipping happens after rounding, per pixel, so it does not shift the line: from (-5,3)
        // to (6,3) the eleven steps run from x -5 to 5, and x 0 to 5 remain.
        if (x >= 0 && x < w && y >= 0 && y < h) {
            out.insert({x, y});
        }
    }
    return out;
}

// Draws on a fresh 24 x 16 image and returns the changed pixels. The set says nothing about
// colour, so a caller that checks colour asks for the image through out.
PixelSet DrawOneLine(bool fast, Point a, Point b, QImage* out = nullptr) {
    QImage img = NewImage(24, 16);
    QtPainterDC dc(&img);
    dc.SetFastPaths(fast);
    dc.SelectPen(&kRed);
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, b.y);
    // Drawing may still be pending in the context, so it has to be flushed before the image is
    // copied or compared.
    dc.Flush();
    if (out != nullptr) {
        *out = img;
    }
    return Changed(img, kBackground);
}

// The parameter goes to SetFastPaths: true allows the fast paths, false paints call by call. Tests
// built on it state rules that both ways must meet.
class PainterModes : public testing::TestWithParam<bool> {};

struct LineCase {
    const char* name;
    Point a;
    Point b;
};

// Horizontal, vertical and 45-degree lines have one right set of pixels.
TEST_P(PainterModes, AxisAndDiagonalLinesCoverStartToBeforeEnd) {
    const LineCase cases[] = {
        {"right 2,5 to 9,5", {2, 5}, {9, 5}},
        {"left 9,5 to 2,5", {9, 5}, {2, 5}},
        {"down 4,1 to 4,9", {4, 1}, {4, 9}},
        {"up 4,9 to 4,1", {4, 9}, {4, 1}},
        {"one pixel right 3,3 to 4,3", {3, 3}, {4, 3}},
        {"diagonal 1,1 to 6,6", {1, 1}, {6, 6}},
        {"diagonal 6,6 to 1,1", {6, 6}, {1, 1}},
        {"anti-diagonal 10,2 to 4,8", {10, 2}, {4, 8}},
        {"anti-diagonal 4,8 to 10,2", {4, 8}, {10, 2}},
        {"zero length 5,5", {5, 5}, {5, 5}},
        {"row entering from the left -5,3 to 6,3", {-5, 3}, {6, 3}},
        {"column leaving at the bottom 7,10 to 7,30", {7, 10}, {7, 30}},
    };
    for (const LineCase& c : cases) {
        QImage img;
        const PixelSet actual = DrawOneLine(GetParam(), c.a, c.b, &img);
        const PixelSet expected = IdealLine(c.a, c.b, img.width(), img.height());
        EXPECT_EQ(actual, expected)
            << c.name << "\n expected " << Describe(expected) << "\n actual   " << Describe(actual);
        // Checked separately because the set comparison accepts a pixel of any colour other than
        // the background.
        for (const auto& [x, y] : actual) {
            EXPECT_EQ(At(img, x, y), kRed.colour) << c.name << " at " << x << "," << y;
        }
    }
}

// Other slopes follow the library's rasterisation; what holds for every line: one pixel per step
// of the major axis from the start up to before the end, each less than a pixel from the ideal
// line, and the reversed line covers the same pixels with the two end points swapped.
TEST_P(PainterModes, SlopedLinesTakeOnePixelPerStepStartingAtTheStart) {
    // These lines stay inside the 24 x 16 image. A clipped one would have fewer pixels than steps
    // and fail the count below.
    const LineCase cases[] = {
        {"shallow 1,1 to 7,3", {1, 1}, {7, 3}},
        {"shallow 7,3 to 1,1", {7, 3}, {1, 1}},
        {"steep 2,1 to 4,8", {2, 1}, {4, 8}},
        {"steep 4,8 to 2,1", {4, 8}, {2, 1}},
        {"shallow up 0,12 to 23,2", {0, 12}, {23, 2}},
        {"steep left 20,0 to 13,15", {20, 0}, {13, 15}},
        {"knight move 5,5 to 7,6", {5, 5}, {7, 6}},
    };
    for (const LineCase& c : cases) {
        const PixelSet actual = DrawOneLine(GetParam(), c.a, c.b);
        const int dx = c.b.x - c.a.x;
        const int dy = c.b.y - c.a.y;
        // A tie counts as x-major. No case has zero length, so the divisor used further down, dx
        // or dy, is not zero.
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        const int steps = std::max(std::abs(dx), std::abs(dy));
        // From (1,1) to (7,3) the longer distance is 6, so exactly six pixels are due although the
        // two end points span seven columns.
        EXPECT_EQ(actual.size(), static_cast<std::size_t>(steps))
            << c.name << ": " << Describe(actual);
        EXPECT_TRUE(actual.count({c.a.x, c.a.y})) << c.name << ": start missing";
        EXPECT_FALSE(actual.count({c.b.x, c.b.y})) << c.name << ": end drawn";
        std::set<int> majors;
        for (const auto& [x, y] : actual) {
            majors.insert(xMajor ? x : y);
            // Signed distance along the minor axis between the ideal line and the pixel. From
            // (5,5) to (7,6) the ideal y at x 6 is 5.5, so row 5 and row 6 are both half a pixel
            // off and both allowed.
            const double off = xMajor ? c.a.y + (x - c.a.x) * static_cast<double>(dy) / dx - y
                                      : c.a.x + (y - c.a.y) * static_cast<double>(dx) / dy - x;
            EXPECT_LT(std::fabs(off), 1.0) << c.name << " at " << x << "," << y;
        }
        // Together with the pixel count this rules out a gap made up for by a doubled pixel
        // elsewhere: as many distinct major positions as pixels means one pixel on each step.
        EXPECT_EQ(majors.size(), actual.size()) << c.name << ": two pixels on one step";
        PixelSet reversed = DrawOneLine(GetParam(), c.b, c.a);
        // Drawn from b to a, the line includes b and omits a. Exchanging those two pixels turns it
        // into the set the forward line must have.
        reversed.erase({c.b.x, c.b.y});
        reversed.insert({c.a.x, c.a.y});
        EXPECT_EQ(reversed, actual) << c.name << ": reversed line differs";
    }
}

TEST_P(PainterModes, ConsecutiveLinesAreTheUnionOfTheirSegments) {
    // The chain returns to its start, repeats (12,4) for a zero-length segment and leaves the
    // image at (-3,20). The current point has to follow through each of these, or later segments
    // start in the wrong place.
    const std::vector<Point> chain = {{2, 2},  {8, 2},  {8, 7},  {3, 10},  {2, 2},
                                      {12, 4}, {12, 4}, {5, 12}, {-3, 20}, {9, 0}};
    QImage img = NewImage(24, 16);
    QtPainterDC dc(&img);
    dc.SetFastPaths(GetParam());
    dc.SelectPen(&kRed);
    dc.MoveTo(chain[0].x, chain[0].y);
    PixelSet expected;
    for (std::size_t k = 1; k < chain.size(); ++k) {
        dc.LineTo(chain[k].x, chain[k].y);
        // The expected segments are drawn singly with fast paths off whatever the parameter, so in
        // fast mode this also compares a joined chain with plain painting. The image size must
        // match that of DrawOneLine, otherwise clipping would differ.
        const PixelSet seg = DrawOneLine(false, chain[k - 1], chain[k]);
        expected.insert(seg.begin(), seg.end());
    }
    dc.Flush();
    const PixelSet actual = Changed(img, kBackground);
    EXPECT_EQ(actual, expected) << "expected " << Describe(expected) << "\nactual   "
                                << Describe(actual);
}

struct BoxCase {
    const char* name;
    Rect box;      // as passed
    Rect covered;  // left..right-1, top..bottom-1 after ordering the corners; empty: nothing
};

// Right and bottom are exclusive: the box 2,3,8,7 covers columns 2 to 7 and rows 3 to 6. Corners
// given in reverse must be put in order first.
TEST_P(PainterModes, RectangleCoversLeftToRightMinusOneWithWhiteInterior) {
    const BoxCase cases[] = {
        {"6x4 at 2,3", {2, 3, 8, 7}, {2, 3, 8, 7}},
        {"reversed corners", {8, 7, 2, 3}, {2, 3, 8, 7}},
        {"one pixel wide", {5, 2, 6, 8}, {5, 2, 6, 8}},
        {"one pixel high", {1, 4, 9, 5}, {1, 4, 9, 5}},
        {"single pixel", {4, 4, 5, 5}, {4, 4, 5, 5}},
        {"2x2", {3, 3, 5, 5}, {3, 3, 5, 5}},
        {"empty width", {3, 3, 3, 9}, {}},
        {"clipped at the top left", {-3, -2, 5, 4}, {-3, -2, 5, 4}},
    };
    for (const BoxCase& c : cases) {
        QImage img = NewImage(12, 10);
        QtPainterDC dc(&img);
        dc.SetFastPaths(GetParam());
        dc.SelectPen(&kRed);
        dc.Rectangle(c.box.left, c.box.top, c.box.right, c.box.bottom);
        dc.Flush();
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const Rect& r = c.covered;
                const bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                // Where a box is one or two pixels across, left and right - 1 leave no column
                // between them, so it is outline throughout with no white. For the box clipped at
                // the top left, those two sides fall outside and (0,0) is interior.
                const bool edge =
                    in && (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1);
                const Colour expected = edge ? kRed.colour : in ? kWhite : kBackground;
                EXPECT_EQ(At(img, x, y), expected) << c.name << " at " << x << "," << y;
            }
        }
    }
}

// The exact curve is left to the library. What is fixed: it touches all four sides of its box,
// mirrors in both axes, uses only the pen colour and white, and has a white centre.
TEST_P(PainterModes, EllipseFillsItsBoxSymmetricallyWithWhiteInterior) {
    const BoxCase cases[] = {
        {"point circle 10x10 about 12,8", {7, 3, 17, 13}, {7, 3, 17, 13}},
        {"11x7", {2, 4, 13, 11}, {2, 4, 13, 11}},
        {"reversed corners", {17, 13, 7, 3}, {7, 3, 17, 13}},
    };
    for (const BoxCase& c : cases) {
        QImage img = NewImage(24, 16);
        QtPainterDC dc(&img);
        dc.SetFastPaths(GetParam());
        dc.SelectPen(&kRed);
        dc.Ellipse(c.box.left, c.box.top, c.box.right, c.box.bottom);
        dc.Flush();
        const PixelSet changed = Changed(img, kBackground);
        ASSERT_FALSE(changed.empty()) << c.name;
        // Starting from the opposite extremes lets the first pixel set all four bounds; the
        // assertion above makes sure there is one.
        int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
        for (const auto& [x, y] : changed) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            const Colour col = At(img, x, y);
            EXPECT_TRUE(col == kRed.colour || col == kWhite) << c.name << " colour " << col;
            // The covered columns are left to right - 1, so mirrored columns add up to left +
            // right - 1. For 7 to 17 that sum is 23, which pairs column 7 with column 16.
            const int mx = c.covered.left + c.covered.right - 1 - x;
            const int my = c.covered.top + c.covered.bottom - 1 - y;
            EXPECT_EQ(At(img, mx, y), col) << c.name << " mirror of " << x << "," << y;
            EXPECT_EQ(At(img, x, my), col) << c.name << " mirror of " << x << "," << y;
        }
        EXPECT_EQ(minX, c.covered.left) << c.name;
        EXPECT_EQ(maxX, c.covered.right - 1) << c.name;
        EXPECT_EQ(minY, c.covered.top) << c.name;
        EXPECT_EQ(maxY, c.covered.bottom - 1) << c.name;
        const int cx = (c.covered.left + c.covered.right) / 2;
        const int cy = (c.covered.top + c.covered.bottom) / 2;
        EXPECT_EQ(At(img, cx, cy), kWhite) << c.name << " centre";
    }
}

struct TextCase {
    const char* name;
    TextAlign align;
    const char* text;
};

TEST_P(PainterModes, TextIsBlackOnWhiteBoxWithTheReferencePointAtTheTop) {
    const TextCase cases[] = {
        {"left 1.5", TextAlign::Left, "1.5"},
        {"centre -0.25", TextAlign::Center, "-0.25"},
        {"right Cyrillic", TextAlign::Right, "Неравномерное разбиение"},
        {"centre odd width 1", TextAlign::Center, "1"},
    };
    const int x = 250;
    const int y = 12;
    for (const TextCase& c : cases) {
        QImage img = NewImage(500, 40);
        QtPainterDC dc(&img);
        dc.SetFastPaths(GetParam());
        const Pen green{1, 0x00C800};
        dc.SelectPen(&green);  // text keeps its own colour
        dc.SetTextAlign(c.align);
        dc.TextOut(x, y, c.text);
        dc.Flush();
        const Size ext = dc.TextExtent(c.text);
        // Centring uses integer division: an extent of 7 puts the box at 247 to 253, evenly about
        // x 250. Right alignment ends the box at x - 1, so the reference column itself stays
        // untouched.
        const int left = c.align == TextAlign::Left     ? x
                         : c.align == TextAlign::Center ? x - ext.cx / 2
                                                        : x - ext.cx;
        PixelSet box;
        for (int yy = y; yy < y + ext.cy; ++yy) {
            for (int xx = left; xx < left + ext.cx; ++xx) {
                box.insert({xx, yy});
            }
        }
        // Set equality works both ways: the whole box must be painted, its white parts included,
        // and nothing may spill outside it.
        EXPECT_EQ(Changed(img, kBackground), box)
            << c.name << " box at " << left << "," << y << " size " << ext.cx << "x" << ext.cy;
        int dark = 0;
        for (const auto& [xx, yy] : box) {
            const Colour col = At(img, xx, yy);
            // Grey throughout excludes both the green of the selected pen and the coloured fringes
            // of subpixel antialiasing.
            EXPECT_TRUE(RedOf(col) == GreenOf(col) && GreenOf(col) == BlueOf(col))
                << c.name << " non-grey 0x" << std::hex << col;
            // One channel is enough because the pixel has just been checked to be grey. Without
            // this count an empty white box would pass.
            dark += RedOf(col) < 0x40 ? 1 : 0;
        }
        EXPECT_GT(dark, 0) << c.name << ": no glyph drawn";
    }
}

// testing::Bool() runs the suite once with false and once with true; the names returned here tell
// the two runs apart in the test output.
INSTANTIATE_TEST_SUITE_P(FastAndPlain, PainterModes, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Fast" : "Plain";
                         });

TEST(QtPainterDC, DefaultFontIsDejaVuSansWithEveryCyrillicGlyph) {
    const QFont font = QtPainterDC::DefaultFont();
    // QFontInfo describes the font actually matched, whereas QFont::family() only repeats the name
    // asked for, even if another font was substituted.
    EXPECT_EQ(QFontInfo(font).family().toStdString(), "DejaVu Sans");
    // A QRawFont stands for one physical font, so a glyph that normal text drawing would borrow
    // from a fallback font does not count as present.
    const QRawFont raw = QRawFont::fromFont(font);
    const QString text = QString::fromUtf8(
        "сплайн точки, через которые проводится сплайн Равномерное разбиение Неравномерное "
        "разбиение Точки, через которые проводятся сплайны 0123456789.-e+");
    for (const QChar ch : text) {
        EXPECT_TRUE(raw.supportsCharacter(ch))
            << "U+" << std::hex << static_cast<int>(ch.unicode());
    }
}

// Formats outside the two handled directly are replaced in the caller's own QImage, so its format
// changes under the caller. Code that keeps a pointer to the old pixels must not use it after
// that.
TEST(QtPainterDC, DrawsIntoArgbImagesAndConvertsOtherFormats) {
    struct Row {
        const char* name;
        QImage::Format format;
        QImage::Format after;
    };
    const Row rows[] = {
        {"RGB32", QImage::Format_RGB32, QImage::Format_RGB32},
        {"ARGB32 premultiplied", QImage::Format_ARGB32_Premultiplied,
         QImage::Format_ARGB32_Premultiplied},
        {"RGB16", QImage::Format_RGB16, QImage::Format_RGB32},
        {"grayscale", QImage::Format_Grayscale8, QImage::Format_RGB32},
    };
    for (const Row& r : rows) {
        QImage img(20, 10, r.format);
        img.fill(Qt::black);
        QtPainterDC dc(&img);
        dc.FillRect(Rect{2, 2, 8, 6}, Brush{0x0000C8});
        dc.SelectPen(&kRed);
        dc.MoveTo(1, 8);
        dc.LineTo(15, 3);
        dc.Flush();
        EXPECT_EQ(img.format(), r.after) << r.name;
        // The exact value also shows that the conversion came before the drawing: the five red
        // bits of RGB16 expand to 0xC6 or 0xCE around here, but not to 0xC8.
        EXPECT_EQ(img.pixel(5, 4), qRgb(0xC8, 0, 0)) << r.name;
        EXPECT_EQ(img.pixel(1, 8), qRgb(0xC8, 0, 0)) << r.name << ": line start";
        EXPECT_EQ(img.pixel(15, 3), qRgb(0, 0, 0)) << r.name << ": line end";
    }
}

TEST(QtPainterDC, SelectPenReturnsThePreviousPenStartingWithBlackOnePixel) {
    QImage img = NewImage(4, 4);
    QtPainterDC dc(&img);
    const Pen a{2, 0x0000FF};
    const Pen b{1, 0x00FF00};
    const Pen* first = dc.SelectPen(&a);
    ASSERT_NE(first, nullptr);
    // The default pen is compared by value, as its address belongs to the context. The two pens
    // selected later are compared by address, so the context must hand back the very pointers it
    // was given.
    EXPECT_EQ(*first, (Pen{1, 0x000000}));
    EXPECT_EQ(dc.SelectPen(&b), &a);
    EXPECT_EQ(dc.SelectPen(first), &b);
}

// Random calls with coordinates partly outside the image, run once with fast paths and once call
// by call; the pictures must be identical.
void RandomScene(DeviceContext& dc, unsigned seed) {
    std::mt19937 rng(seed);
    // Static, because a pen can still be selected when this function returns and the caller
    // flushes afterwards.
    static const Pen pens[] = {
        {1, 0x000000}, {1, 0xDCDCDC}, {1, 0x0000C8}, {2, 0xC80000}, {1, 0x00C800}};
    const char* texts[] = {"0", "-1.5", "2.0e+06", "Неравномерное разбиение", "Y"};
    // Of a hundred draws about three fall within 2 of an int limit and five within 200000 of zero.
    // The rest lie up to 40 pixels outside the picture: for limit 160 the range is -40 to 199.
    const auto coord = [&](int limit) {
        const int r = static_cast<int>(rng() % 100);
        if (r < 3) {
            return static_cast<int>(rng() % 2 ? INT_MAX - rng() % 3 : INT_MIN + rng() % 3);
        }
        if (r < 8) {
            return static_cast<int>(rng() % 400000) - 200000;
        }
        return static_cast<int>(rng() % static_cast<unsigned>(limit + 80)) - 40;
    };
    for (int op = 0; op < 60; ++op) {
        // Three of the eight values lead to line chains, which gives joined lines more weight than
        // the other shapes.
        switch (rng() % 8) {
            case 0:
                dc.SelectPen(&pens[rng() % 5]);
                break;
            case 1:
            case 2:
            case 3: {
                // The order in which function arguments are evaluated is unspecified, so a seed
                // may give another scene with another compiler. Both runs in one build still
                // receive the same calls.
                dc.MoveTo(coord(160), coord(120));
                const int n = 1 + static_cast<int>(rng() % 25);
                for (int i = 0; i < n; ++i) {
                    const int kind = static_cast<int>(rng() % 4);
                    const int x = coord(160);
                    const int y = coord(120);
                    if (kind == 0) {
                        // The remainder keeps the sign of y, so any row is folded into -119 to
                        // 119. Paired with a far x this gives long lines that pass close to the
                        // picture.
                        dc.LineTo(x, y % 120);  // any line
                    } else if (kind == 1) {
                        dc.LineTo(x, y);
                    } else {
                        dc.LineTo(x, y);
                    }
                }
                break;
            }
            case 4:
                // The corners come in random order, so empty and reversed rectangles occur as well
                // and must be treated alike by both contexts.
                dc.FillRect(Rect{coord(160), coord(120), coord(160), coord(120)},
                            Brush{static_cast<Colour>(rng() & 0xFFFFFF)});
                break;
            case 5:
                dc.Rectangle(coord(160), coord(120), coord(160), coord(120));
                break;
            case 6: {
                // A circle about a point kept clear of the int limits.
                const int x = std::clamp(coord(160), INT_MIN + 40, INT_MAX - 40);
                const int y = std::clamp(coord(120), INT_MIN + 40, INT_MAX - 40);
                const int s = 2 + static_cast<int>(rng() % 30);
                if (rng() % 4 == 0) {
                    dc.Ellipse(coord(160), coord(120), coord(160), coord(120));
                } else {
                    dc.Ellipse(x - s, y - s, x + s, y + s);
                }
                break;
            }
            default:
                // The values 0, 2 and 6 each come up one time in three. The cast bypasses the
                // enumerators' names, so a change to their values has to be repeated here.
                dc.SetTextAlign(static_cast<TextAlign>(rng() % 3 == 0   ? 0
                                                       : rng() % 2 == 0 ? 2
                                                                        : 6));
                dc.TextOut(coord(160), coord(120), texts[rng() % 5]);
                break;
        }
    }
}

TEST(QtPainterDC, FastPathsGiveTheSamePixelsAsCallByCallPainting) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        QImage fastImg = NewImage(160, 120);
        QImage plainImg = NewImage(160, 120);
        // This context keeps its initial setting while only the other switches fast paths off. If
        // the default were to change, both would paint the same way and the comparison would prove
        // nothing.
        QtPainterDC fast(&fastImg);
        QtPainterDC plain(&plainImg);
        plain.SetFastPaths(false);
        RandomScene(fast, seed);
        RandomScene(plain, seed);
        fast.Flush();
        plain.Flush();
        const std::string diff = FirstDifference(fastImg, plainImg);
        // The seed in the message is enough to replay the failing scene on its own.
        EXPECT_TRUE(diff.empty()) << "seed " << seed << ": fast vs plain differ " << diff;
    }
}

// Lines far outside are clipped here before QPainter sees them; inside the image they must be
// the lines QPainter draws from the unclipped coordinates (which it still can at this distance).
TEST(QtPainterDC, ClippedFarLinesMatchTheUnclippedLibraryLine) {
    // A fixed seed makes the 400 lines the same on each run. They start at most 20 pixels outside
    // the image and end 2000 to 301999 pixels away in any direction.
    std::mt19937 rng(7);
    for (int i = 0; i < 400; ++i) {
        const Point a{static_cast<int>(rng() % 200) - 20, static_cast<int>(rng() % 140) - 20};
        const double angle = (rng() % 100000) / 100000.0 * 6.283185307179586;
        const double dist = 2000.0 + rng() % 300000;
        const Point b{a.x + static_cast<int>(std::lround(std::cos(angle) * dist)),
                      a.y + static_cast<int>(std::lround(std::sin(angle) * dist))};
        QImage mine = NewImage(160, 100);
        QImage reference = NewImage(160, 100);
        {
            // The scope ends the context before the image is read. There is no Flush here, so its
            // destructor has to complete the drawing.
            QtPainterDC dc(&mine);
            dc.SelectPen(&kRed);
            dc.MoveTo(a.x, a.y);
            dc.LineTo(b.x, b.y);
        }
        {
            QPainter p(&reference);
            p.setPen(QPen(ToQColor(kRed.colour), 1, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QLineF(a.x, a.y, b.x, b.y));
            p.end();
            // The context promises to cover the start point of a line, so the reference gets that
            // pixel explicitly. The bounds check is needed because setPixel accepts only
            // coordinates inside the image.
            if (reference.rect().contains(a.x, a.y)) {
                reference.setPixel(a.x, a.y, ToQRgb(kRed.colour));
            }
        }
        const std::string diff = FirstDifference(mine, reference);
        EXPECT_TRUE(diff.empty()) << "line " << a.x << "," << a.y << " to " << b.x << "," << b.y
                                  << ": " << diff;
    }
}

struct ExtremeLine {
    const char* name;
    Point a;
    Point b;
};

// That they finish at all is the CTest timeout's to check.
TEST(QtPainterDC, ExtremeLinesFinishAndFollowTheIdealLineInside) {
    // No case has zero length, so the major distance used as a divisor below is not zero, and each
    // line crosses the image, so an empty result is a failure.
    const ExtremeLine cases[] = {
        {"full diagonal", {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}},
        {"row 7 end to end", {INT_MIN, 7}, {INT_MAX, 7}},
        {"column 9 end to end", {9, INT_MAX}, {9, INT_MIN}},
        {"from inside to far right-down", {10, 10}, {INT_MAX, INT_MAX / 2}},
        {"from far left-up to inside", {INT_MIN, INT_MIN / 4}, {50, 40}},
    };
    for (const ExtremeLine& c : cases) {
        for (const int width : {1, 2}) {
            QImage img = NewImage(120, 80);
            QtPainterDC dc(&img);
            const Pen pen{width, kRed.colour};
            dc.SelectPen(&pen);
            dc.MoveTo(c.a.x, c.a.y);
            dc.LineTo(c.b.x, c.b.y);
            dc.Flush();
            // Converted before subtracting: INT_MAX - INT_MIN is 4294967295, which does not fit an
            // int.
            const double dx = static_cast<double>(c.b.x) - c.a.x;
            const double dy = static_cast<double>(c.b.y) - c.a.y;
            const bool xMajor = std::fabs(dx) >= std::fabs(dy);
            const PixelSet changed = Changed(img, kBackground);
            EXPECT_FALSE(changed.empty()) << c.name;
            for (const auto& [x, y] : changed) {
                // Distance along the minor axis from the ideal line through the pixel's centre.
                const double off = xMajor
                                       ? (c.a.y + (x - static_cast<double>(c.a.x)) * dy / dx) - y
                                       : (c.a.x + (y - static_cast<double>(c.a.y)) * dx / dy) - x;
                // The tolerance grows with the pen: 1.5 pixels for width 1 and 2.5 for width 2.
                EXPECT_LE(std::fabs(off), 0.5 + width)
                    << c.name << " width " << width << " at " << x << "," << y;
            }
            // The case is picked by its name, so renaming it in the table would silently drop this
            // check. The row must be complete, with no gap along 120 pixels, and nothing may be
            // drawn beside it.
            if (width == 1 && std::string(c.name) == "row 7 end to end") {
                for (int x = 0; x < img.width(); ++x) {
                    EXPECT_EQ(At(img, x, 7), kRed.colour) << "row 7 at " << x;
                }
                EXPECT_EQ(changed.size(), static_cast<std::size_t>(img.width()));
            }
        }
    }
}

TEST(QtPainterDC, ExtremeRectanglesEllipsesAndTextKeepInsidePixelsRight) {
    QImage img = NewImage(120, 80);
    QtPainterDC dc(&img);
    dc.SelectPen(&kRed);
    // The width of this rectangle exceeds the int range, so clipping cannot rely on right - left
    // computed in int.
    dc.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    dc.Flush();
    // White serves as the base colour here, so the set holds the pixels that are not white; an
    // empty one means interior everywhere.
    EXPECT_EQ(Changed(img, kWhite).size(), 0u) << "the outline lies outside: all interior";

    // The image is refilled behind the context's back. This works because the preceding Flush left
    // nothing pending that could land on the new background.
    img.fill(ToQColor(kBackground));
    dc.Rectangle(5, INT_MIN, INT_MAX, 20);
    dc.Flush();
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // Only the left side at column 5 and the bottom at row 19 are in view; the top and
            // right sides lie far outside.
            const Colour expected = x < 5 || y > 19     ? kBackground
                                    : x == 5 || y == 19 ? kRed.colour
                                                        : kWhite;
            ASSERT_EQ(At(img, x, y), expected) << "half-open rectangle at " << x << "," << y;
        }
    }

    // A circle of radius near 2^30 whose left edge passes x = 60 on row 40.
    img.fill(ToQColor(kBackground));
    // The 100 taken off keeps the right side in range: 60 + 2 * r is 2147483508, just below
    // INT_MAX.
    const int r = (1 << 30) - 100;
    dc.Ellipse(60, 40 - r, 60 + 2 * r, 40 + r);
    dc.Flush();
    EXPECT_EQ(At(img, 58, 40), kBackground);
    EXPECT_EQ(At(img, 60, 40), kRed.colour);
    EXPECT_EQ(At(img, 62, 40), kWhite);
    // Forty rows above the centre the edge has moved right by only 1600 / (2 * r), less than a
    // millionth of a pixel. It is practically a vertical line here, and the corner lies well
    // inside.
    EXPECT_EQ(At(img, 119, 0), kWhite);

    img.fill(ToQColor(kBackground));
    // Spans the whole int range, so the entire image is interior and turns white. That makes white
    // the base against which any trace of the following calls would show.
    dc.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    dc.Ellipse(INT_MAX - 20, 5, INT_MAX, 25);
    dc.SetTextAlign(TextAlign::Right);
    // Right-aligned text ends at INT_MIN, so its left edge falls below the int range; the
    // left-aligned one at INT_MAX has its right edge above it. Neither may reappear inside the
    // image.
    dc.TextOut(INT_MIN, 10, "Y");
    dc.SetTextAlign(TextAlign::Left);
    dc.TextOut(INT_MAX, 10, "Неравномерное разбиение");
    dc.TextOut(10, INT_MIN, "X");
    dc.Flush();
    EXPECT_EQ(Changed(img, kWhite).size(), 0u) << "inside the huge ellipse, nothing else shows";
}

TEST(QtPainterDC, DevicePixelRatioTwoDrawsWholeWindowPixelsInDevicePixels) {
    // The size is given in window pixels and the ratio doubles it for the image. Width() and
    // Height() still answer in window pixels.
    QtBitmap bitmap(40, 30, 2.0);
    QImage& img = bitmap.Image();
    ASSERT_EQ(img.width(), 80);
    ASSERT_EQ(img.height(), 60);
    EXPECT_EQ(bitmap.Width(), 40);
    EXPECT_EQ(bitmap.Height(), 30);
    img.fill(ToQColor(kBackground));
    QtPainterDC dc(&img);
    dc.SelectPen(&kRed);
    dc.FillRect(Rect{5, 6, 10, 9}, Brush{0x00FF00});
    dc.MoveTo(3, 20);
    dc.LineTo(9, 20);
    dc.MoveTo(30, 3);
    // An upward line keeps the same end rule in window pixels: rows 3 and 2 are drawn and row 1 is
    // not.
    dc.LineTo(30, 1);
    dc.Rectangle(20, 10, 26, 14);
    dc.Flush();
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // Integer division maps a device pixel to its window pixel, so device columns 10 and
            // 11 both belong to window column 5. One window pixel has to appear as a solid 2 x 2
            // block.
            const int wx = x / 2;
            const int wy = y / 2;
            Colour expected = kBackground;
            // The four figures do not overlap, so the order of these branches does not matter. A
            // figure added later must keep clear of them or be placed according to drawing order.
            if (wx >= 5 && wx < 10 && wy >= 6 && wy < 9) {
                expected = 0x00FF00;
            } else if (wy == 20 && wx >= 3 && wx < 9) {
                expected = kRed.colour;
            } else if (wx == 30 && (wy == 3 || wy == 2)) {
                expected = kRed.colour;
            } else if (wx >= 20 && wx < 26 && wy >= 10 && wy < 14) {
                const bool edge = wx == 20 || wx == 25 || wy == 10 || wy == 13;
                expected = edge ? kRed.colour : kWhite;
            }
            ASSERT_EQ(At(img, x, y), expected) << "device pixel " << x << "," << y;
        }
    }

    img.fill(ToQColor(kBackground));
    dc.SetTextAlign(TextAlign::Left);
    dc.TextOut(2, 3, "1.5");
    dc.Flush();
    const Size ext = dc.TextExtent("1.5");
    const PixelSet changed = Changed(img, kBackground);
    // TextExtent answers in window pixels, so the box covers twice the width and twice the height,
    // four times the area, in device pixels.
    EXPECT_EQ(changed.size(), static_cast<std::size_t>(4 * ext.cx * ext.cy));
    // The first pixel of the set is the top-left corner of the box, window pixel (2,3) doubled.
    EXPECT_EQ(*changed.begin(), std::make_pair(4, 6));
}

TEST(QtPainterDC, DiagonalAtRatioTwoRunsThroughThePixelCentres) {
    QtBitmap bitmap(20, 20, 2.0);
    QImage& img = bitmap.Image();
    img.fill(ToQColor(kBackground));
    QtPainterDC dc(&img);
    dc.SelectPen(&kRed);
    dc.MoveTo(2, 2);
    dc.LineTo(12, 12);
    dc.Flush();
    const PixelSet changed = Changed(img, kBackground);
    ASSERT_FALSE(changed.empty());
    // No exact pixel set is demanded for a diagonal at this ratio, only a band around the centre
    // line.
    for (const auto& [x, y] : changed) {
        // Centre line x = y in device pixels of the window pixel centres (2.5, 2.5) ...
        // (12.5, 12.5).
        EXPECT_LE(std::abs(x - y), 2) << x << "," << y;
        // Window pixel 2 begins at device column 4 and window pixel 12 ends at column 25. The
        // upper bound therefore tolerates the end pixel but nothing beyond it.
        EXPECT_GE(x, 4);
        EXPECT_LE(x, 25);
    }
}

}  // namespace
}  // namespace velmora
