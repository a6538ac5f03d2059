// The recording surface and host that the chart's tests assert against: what they keep of each
// call must be exactly what was drawn.
#include <gtest/gtest.h>

#include "platform/recording_dc.h"
#include "platform/recording_window_host.h"

namespace velmora {
namespace {

// The pen is swapped and put back between the drawing calls, so the checks show that each record
// keeps the state in force when it was made, not the state at the end.
TEST(RecordingDC, KeepsCallsWithPenAlignmentAndLineStart) {
    RecordingDC dc;
    const Pen red{2, 0x0000C8};
    // Selecting returns the pen that was selected before: the default pen here, and red when the
    // default is put back below.
    EXPECT_EQ(dc.SelectPen(&red), dc.DefaultPen());
    dc.MoveTo(3, 4);
    dc.LineTo(10, 4);
    dc.LineTo(10, 20);
    dc.SetTextAlign(TextAlign::Center);
    dc.TextOut(5, 6, "подпись");
    EXPECT_EQ(dc.SelectPen(dc.DefaultPen()), &red);
    dc.Ellipse(1, 2, 11, 12);

    const auto lines = dc.CallsOf(DcOp::LineTo);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, (Point{3, 4}));
    EXPECT_EQ(lines[0].to, (Point{10, 4}));
    // No MoveTo precedes the second LineTo, so its start must be the end of the first, (10, 4).
    EXPECT_EQ(lines[1].from, (Point{10, 4}));
    EXPECT_EQ(lines[1].pen, red);
    const auto texts = dc.CallsOf(DcOp::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "подпись");
    EXPECT_EQ(texts[0].align, TextAlign::Center);
    EXPECT_EQ(texts[0].to, (Point{5, 6}));
    const auto ellipses = dc.CallsOf(DcOp::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].rc, (Rect{1, 2, 11, 12}));
    // Drawn after the default pen was put back, so this record must not carry the red pen of width
    // 2.
    EXPECT_EQ(ellipses[0].pen, (Pen{1, 0x000000}));
    EXPECT_EQ(dc.Texts(), std::vector<std::string>{"подпись"});
    // Putting the default pen back counts as a selection too, hence two.
    EXPECT_EQ(dc.CountOf(DcOp::SelectPen), 2u);
    dc.Clear();
    EXPECT_TRUE(dc.Calls().empty());
}

TEST(RecordingDC, BitBltAndDragRectAndBitmap) {
    RecordingDC screen;
    RecordingDC memory;
    RecordingBitmap bitmap(BitmapInfo{0, 64, 32, 258, 1, 32, nullptr});
    // Nothing was selected into this surface before, so there is no earlier bitmap to return.
    EXPECT_EQ(memory.SelectBitmap(&bitmap), nullptr);
    EXPECT_EQ(memory.CurrentBitmap(), &bitmap);
    EXPECT_EQ(bitmap.Width(), 64);
    screen.BitBlt(30, -20, 64, 32, memory, 1, 2);
    const Rect last{1, 1, 5, 5};
    screen.DrawDragRect(Rect{2, 2, 8, 8}, Size{1, 1}, &last, Size{2, 2}, Brush{0xFFFFFF});
    screen.DrawDragRect(Rect{}, Size{1, 1}, nullptr, Size{1, 1}, Brush{0xFFFFFF});
    const auto& calls = screen.Calls();
    // One BitBlt and two DrawDragRect calls. Selecting the bitmap went to the memory surface and
    // adds nothing to the screen's list.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].src, &memory);
    EXPECT_EQ(calls[0].to, (Point{30, -20}));
    EXPECT_EQ(calls[0].size, (Size{64, 32}));
    EXPECT_EQ(calls[0].srcPt, (Point{1, 2}));
    // The flag tells a call with a previous rectangle from one that passed null.
    EXPECT_TRUE(calls[1].hasLast);
    EXPECT_EQ(calls[1].last, last);
    EXPECT_EQ(calls[1].sizeLast, (Size{2, 2}));
    EXPECT_FALSE(calls[2].hasLast);
}

TEST(RecordingWindowHost, HandsOutRecordingObjectsAndFailsOnRequest) {
    RecordingWindowHost host;
    EXPECT_EQ(host.GetClientRect(), (Rect{0, 0, 800, 600}));
    EXPECT_EQ(host.GetScreenMetrics().horzRes, 1024);
    EXPECT_EQ(host.GetDC(), &host.ScreenDC());
    auto dc = host.CreateCompatibleDC();
    ASSERT_TRUE(dc);
    EXPECT_EQ(dc.get(), host.LastMemoryDC());
    const BitmapInfo bm{0, 10, 20, 42, 1, 32, nullptr};
    auto bitmap = host.CreateBitmapIndirect(bm);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Height(), 20);
    host.FailCompatibleDC(true);
    host.FailBitmap(true);
    EXPECT_FALSE(host.CreateCompatibleDC());
    EXPECT_FALSE(host.CreateBitmapIndirect(bm));
    // Refused requests are counted as well: one that succeeded and one that failed make two, for
    // surfaces and bitmaps alike.
    EXPECT_EQ(host.CompatibleDCRequests(), 2);
    EXPECT_EQ(host.BitmapRequests().size(), 2u);
    host.SetCursor(Cursor::Wait);
    host.SetCursor(Cursor::SizeAll);
    host.BringWindowToTop();
    EXPECT_EQ(host.Cursors(), (std::vector<Cursor>{Cursor::Wait, Cursor::SizeAll}));
    EXPECT_EQ(host.BringToTopCount(), 1);
}

}  // namespace
}  // namespace velmora
