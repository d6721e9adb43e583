/*
 * Draws every program icon with QPainter into a transparent pixmap. DrawIcon sizes the pixmap in
 * device pixels and wraps it in a Canvas, whose transform maps a 100 x 100 design space onto the
 * pixmap's logical size. It then calls the painter function stored at the icon's index in
 * kPainters. The Draw functions work only in design coordinates and share Canvas helpers for pens,
 * fills, arrows, plugs and sheets. A compile-time check ties the table to the Icon enum, so the
 * two must change together.
 */
#include "ribbon/icons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <cstddef>
#include <iterator>
#include <utility>

namespace gaugix {

namespace {

// The shared palette: kInk for outlines, kPaper for the white inside of pages, the rest as
// accents.
const QColor kInk(0x3A, 0x44, 0x52);
const QColor kBlue(0x2D, 0x6C, 0xC0);
const QColor kGreen(0x2E, 0x9B, 0x4F);
const QColor kRed(0xC8, 0x3B, 0x3B);
const QColor kAmber(0xE0, 0x9A, 0x1E);
const QColor kPaper(0xFF, 0xFF, 0xFF);

// Drawing in a 100 x 100 design space, scaled to the pixmap.
class Canvas {
  public:
    // The painter already applies the pixmap's ratio, so only the logical size counts here. A
    // 24-pixel icon at ratio 2 has 48 x 48 device pixels but a logical size of 24 x 24, and a
    // scale of 0.24 maps design point 100 onto logical pixel 24.
    explicit Canvas(QPixmap& pixmap) : p_(&pixmap) {
        p_.setRenderHint(QPainter::Antialiasing);
        const QSizeF logical = pixmap.deviceIndependentSize();
        p_.scale(logical.width() / 100.0, logical.height() / 100.0);
    }
    QPainter& P() { return p_; }
    // Round caps and joins keep line ends soft at small sizes. Widths are in design units, so
    // width 5 on a 24-pixel icon is 1.2 logical pixels.
    void Pen(const QColor& color, double width) {
        QPen pen(color, width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p_.setPen(pen);
    }
    void NoPen() { p_.setPen(Qt::NoPen); }
    void Fill(const QColor& color) { p_.setBrush(color); }
    void NoFill() { p_.setBrush(Qt::NoBrush); }
    // The shaft runs from `from` to `to`. Two head strokes start at the tip and point back along
    // the shaft, 35 degrees to each side, each 2.6 times the pen width long (15.6 design units for
    // width 6).
    void Arrow(QPointF from, QPointF to, const QColor& color, double width) {
        Pen(color, width);
        p_.drawLine(from, to);
        // Built from the tip toward the tail, so the head strokes, which copy this start point,
        // begin at the tip.
        const QLineF line(to, from);
        QLineF a = line;
        a.setLength(width * 2.6);
        a.setAngle(line.angle() + 35);
        QLineF b = line;
        b.setLength(width * 2.6);
        b.setAngle(line.angle() - 35);
        p_.drawLine(a);
        p_.drawLine(b);
    }
    // A filled 24 x 30 plug body with its top left at (x, y), and two prongs 10 units tall rising
    // from its top edge.
    void Plug(double x, double y, const QColor& color) {
        NoPen();
        Fill(color);
        p_.drawRoundedRect(QRectF(x, y, 24, 30), 5, 5);
        Pen(color, 5);
        p_.drawLine(QPointF(x + 7, y), QPointF(x + 7, y - 10));
        p_.drawLine(QPointF(x + 17, y), QPointF(x + 17, y - 10));
    }
    // A white page with an ink outline; the document-like icons draw their content on top of it.
    void Sheet(const QRectF& r) {
        Pen(kInk, 4);
        Fill(kPaper);
        p_.drawRoundedRect(r, 4, 4);
    }

  private:
    QPainter p_;
};

// A rounded accent body with a white rectangle across its top and a dark bar inside that
// rectangle; both save icons build on it.
void DrawDisk(Canvas& c, const QColor& accent) {
    c.Pen(kInk, 4);
    c.Fill(accent);
    c.P().drawRoundedRect(QRectF(14, 14, 72, 72), 8, 8);
    c.Fill(kPaper);
    c.P().drawRect(QRectF(28, 14, 44, 26));
    c.NoPen();
    c.Fill(kInk);
    c.P().drawRect(QRectF(56, 18, 10, 18));
}

void DrawGauge(Canvas& c) {
    c.Pen(kInk, 5);
    c.Fill(kPaper);
    // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock, so start 0
    // and span 180 × 16 give the upper half disc.
    c.P().drawPie(QRectF(10, 22, 80, 80), 0, 180 * 16);
    c.Pen(kRed, 6);
    c.P().drawLine(QPointF(50, 62), QPointF(72, 38));
    c.NoPen();
    c.Fill(kInk);
    c.P().drawEllipse(QPointF(50, 62), 6, 6);
}

void DrawChart(Canvas& c) {
    c.Sheet(QRectF(12, 14, 76, 72));
    QPainterPath path;
    path.moveTo(18, 70);
    path.cubicTo(34, 20, 46, 80, 60, 40);
    path.lineTo(82, 30);
    c.Pen(kBlue, 6);
    c.NoFill();
    c.P().drawPath(path);
}

void DrawText(Canvas& c) {
    c.Sheet(QRectF(12, 14, 76, 72));
    c.Pen(kInk, 6);
    // The last line stops at 56 instead of 76, so the block reads as a paragraph.
    for (double y : {32.0, 48.0, 64.0})
        c.P().drawLine(QPointF(24, y), QPointF(y == 64 ? 56 : 76, y));
}

void DrawSwitch(Canvas& c) {
    c.Pen(kInk, 4);
    c.Fill(QColor(0xDD, 0xE3, 0xEA));
    c.P().drawRoundedRect(QRectF(10, 30, 80, 40), 20, 20);
    c.Fill(kGreen);
    c.P().drawEllipse(QPointF(68, 50), 16, 16);
}

void DrawLamp(Canvas& c) {
    c.Pen(kInk, 4);
    c.Fill(kAmber);
    c.P().drawEllipse(QPointF(50, 42), 26, 26);
    c.Fill(kInk);
    c.P().drawRect(QRectF(38, 70, 24, 16));
}

void DrawNew(Canvas& c) {
    c.Sheet(QRectF(22, 10, 56, 80));
    c.Pen(kGreen, 7);
    c.P().drawLine(QPointF(50, 36), QPointF(50, 64));
    c.P().drawLine(QPointF(36, 50), QPointF(64, 50));
}

void DrawOpen(Canvas& c) {
    c.Pen(kInk, 4);
    c.Fill(kAmber);
    c.P().drawRoundedRect(QRectF(10, 26, 80, 58), 6, 6);
    c.Fill(QColor(0xF6, 0xC4, 0x5C));
    c.P().drawRoundedRect(QRectF(10, 40, 80, 44), 6, 6);
}

void DrawSaveAs(Canvas& c) {
    // The same body as Save, with an amber stroke across its lower right.
    DrawDisk(c, kBlue);
    c.Pen(kAmber, 7);
    c.P().drawLine(QPointF(52, 78), QPointF(84, 46));
}

void DrawSave(Canvas& c) {
    DrawDisk(c, kBlue);
}

void DrawExtras(Canvas& c) {
    c.NoPen();
    c.Fill(kInk);
    for (double y : {26.0, 50.0, 74.0})
        c.P().drawEllipse(QPointF(50, y), 8, 8);
}

void DrawConnect(Canvas& c) {
    // Two green plugs joined by a short cord between their bodies; the disconnect icon moves them
    // apart and crosses the gap with a slanted line.
    c.Plug(18, 40, kGreen);
    c.Plug(58, 40, kGreen);
    c.Pen(kGreen, 6);
    c.P().drawLine(QPointF(42, 56), QPointF(58, 56));
}

void DrawDisconnect(Canvas& c) {
    c.Plug(12, 40, kRed);
    c.Plug(64, 40, kRed);
    c.Pen(kRed, 5);
    c.P().drawLine(QPointF(42, 44), QPointF(58, 68));
}

void DrawResetValues(Canvas& c) {
    c.Pen(kBlue, 7);
    c.NoFill();
    // The arc starts at 60 degrees and runs 280 degrees counterclockwise, leaving an 80-degree gap
    // at the upper right. Its start lies near (65, 24), where the arrow head sits.
    c.P().drawArc(QRectF(20, 20, 60, 60), 60 * 16, 280 * 16);
    c.Arrow(QPointF(64, 24), QPointF(76, 28), kBlue, 6);
}

void DrawFullWindow(Canvas& c) {
    c.Sheet(QRectF(10, 18, 80, 64));
    // Both arrows point outward to opposite corners. DrawLeaveView uses the same directions
    // reversed, pointing inward.
    c.Arrow(QPointF(40, 60), QPointF(24, 74), kBlue, 5);
    c.Arrow(QPointF(60, 40), QPointF(76, 26), kBlue, 5);
}

void DrawFullScreen(Canvas& c) {
    c.Pen(kInk, 5);
    c.Fill(kInk);
    c.P().drawRoundedRect(QRectF(8, 16, 84, 60), 5, 5);
    c.Pen(kPaper, 5);
    c.P().drawLine(QPointF(40, 86), QPointF(60, 86));
    // Paper-coloured arrows, so they show on the dark filled screen.
    c.Arrow(QPointF(38, 54), QPointF(20, 68), kPaper, 5);
    c.Arrow(QPointF(62, 38), QPointF(80, 24), kPaper, 5);
}

void DrawLeaveView(Canvas& c) {
    c.Sheet(QRectF(10, 18, 80, 64));
    c.Arrow(QPointF(22, 72), QPointF(40, 56), kBlue, 5);
    c.Arrow(QPointF(78, 28), QPointF(60, 44), kBlue, 5);
}

// A hooked arrow turning back to the left (undo) or, mirrored, to the right (redo).
void DrawTurnArrow(Canvas& c, bool right) {
    // Saved and restored so the mirroring does not leak into later drawing with the same painter.
    c.P().save();
    if (right) {
        // Translating and then scaling by −1 maps x to 100 − x, so the undo hook is reflected for
        // redo. For example, the head's tip at x = 12 lands at x = 88.
        c.P().translate(100, 0);
        c.P().scale(-1, 1);
    }
    QPainterPath hook;
    hook.moveTo(30, 40);
    hook.lineTo(62, 40);
    hook.cubicTo(84, 40, 84, 76, 62, 76);
    hook.lineTo(40, 76);
    c.Pen(kBlue, 9);
    c.NoFill();
    c.P().drawPath(hook);
    c.NoPen();
    c.Fill(kBlue);
    // The head's tip at (12, 40) lies on the hook's upper line, which begins at x = 30 under the
    // head.
    c.P().drawPolygon(QPolygonF({QPointF(12, 40), QPointF(36, 22), QPointF(36, 58)}));
    c.P().restore();
}

void DrawUndo(Canvas& c) {
    DrawTurnArrow(c, false);
}

void DrawRedo(Canvas& c) {
    DrawTurnArrow(c, true);
}

// A sheet joining the others: a page with a green plus.
void DrawTakeOver(Canvas& c) {
    c.Sheet(QRectF(12, 10, 62, 78));
    c.Pen(kBlue, 5);
    for (double y : {30.0, 46.0})
        c.P().drawLine(QPointF(24, y), QPointF(60, y));
    c.Pen(kGreen, 10);
    c.P().drawLine(QPointF(70, 52), QPointF(70, 88));
    c.P().drawLine(QPointF(52, 70), QPointF(88, 70));
}

// A play mark: a green triangle pointing right.
void DrawPlayMark(Canvas& c, const QRectF& box) {
    c.NoPen();
    c.Fill(kGreen);
    // Top left, middle of the right edge, bottom left: a triangle that fills the box and points
    // right.
    const QPointF points[] = {box.topLeft(), QPointF(box.right(), box.center().y()),
                              box.bottomLeft()};
    c.P().drawPolygon(points, 3);
}

void DrawPlay(Canvas& c) {
    DrawPlayMark(c, QRectF(26, 18, 54, 64));
}

void DrawPause(Canvas& c) {
    c.NoPen();
    c.Fill(kInk);
    c.P().drawRoundedRect(QRectF(24, 18, 18, 64), 3, 3);
    c.P().drawRoundedRect(QRectF(58, 18, 18, 64), 3, 3);
}

// A recorded file played again: a page of lines with a play mark.
void DrawReplayPort(Canvas& c) {
    c.Sheet(QRectF(10, 8, 60, 80));
    c.Pen(kInk, 4);
    for (double y : {24.0, 36.0, 48.0})
        c.P().drawLine(QPointF(20, y), QPointF(58, y));
    // The mark overlaps the page's lower right and reaches past its edge.
    DrawPlayMark(c, QRectF(52, 50, 38, 42));
}

void DrawCross(Canvas& c) {
    c.Pen(kRed, 10);
    c.P().drawLine(QPointF(26, 26), QPointF(74, 74));
    c.P().drawLine(QPointF(74, 26), QPointF(26, 74));
}

void DrawExtended(Canvas& c) {
    c.Pen(kInk, 5);
    c.Fill(QColor(0xDD, 0xE3, 0xEA));
    c.P().drawEllipse(QPointF(50, 50), 30, 30);
    c.Pen(kBlue, 7);
    c.P().drawLine(QPointF(50, 32), QPointF(50, 52));
    c.P().drawLine(QPointF(50, 52), QPointF(64, 62));
}

void DrawBitmap(Canvas& c) {
    c.Sheet(QRectF(10, 16, 80, 68));
    c.NoPen();
    c.Fill(kGreen);
    c.P().drawPolygon(QPolygonF({QPointF(16, 78), QPointF(42, 44), QPointF(62, 78)}));
    c.Fill(kAmber);
    c.P().drawEllipse(QPointF(68, 36), 9, 9);
}

void DrawChannelList(Canvas& c) {
    c.Sheet(QRectF(14, 10, 72, 80));
    c.Pen(kBlue, 6);
    for (double y : {30.0, 50.0, 70.0}) {
        c.P().drawPoint(QPointF(28, y));
        c.P().drawLine(QPointF(40, y), QPointF(74, y));
    }
}

void DrawBackground(Canvas& c) {
    c.Pen(kInk, 4);
    c.Fill(QColor(0xD1, 0xDC, 0xE9));
    c.P().drawRoundedRect(QRectF(10, 16, 80, 68), 4, 4);
    c.NoPen();
    c.Fill(kBlue);
    c.P().drawPolygon(QPolygonF({QPointF(14, 80), QPointF(40, 46), QPointF(60, 80)}));
}

void DrawClear(Canvas& c) {
    c.Sheet(QRectF(14, 10, 72, 80));
    c.Pen(kRed, 7);
    c.P().drawLine(QPointF(34, 40), QPointF(66, 72));
    c.P().drawLine(QPointF(66, 40), QPointF(34, 72));
}

void DrawSerialPort(Canvas& c) {
    c.Pen(kInk, 4);
    c.Fill(QColor(0xDD, 0xE3, 0xEA));
    c.P().drawPolygon(
        QPolygonF({QPointF(10, 32), QPointF(90, 32), QPointF(80, 70), QPointF(20, 70)}));
    c.NoPen();
    c.Fill(kInk);
    for (double x : {28.0, 42.0, 56.0, 70.0})
        c.P().drawEllipse(QPointF(x, 45), 4, 4);
    for (double x : {35.0, 49.0, 63.0})
        c.P().drawEllipse(QPointF(x, 58), 4, 4);
}

void DrawUdpPort(Canvas& c) {
    c.Pen(kBlue, 6);
    c.NoFill();
    for (double r : {14.0, 28.0, 42.0}) {
        // Three arcs of growing radius share the centre (50, 70). Start 45 and span 90 degrees put
        // each one above the centre, from upper right to upper left.
        c.P().drawArc(QRectF(50 - r, 70 - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
    }
    c.NoPen();
    c.Fill(kBlue);
    c.P().drawEllipse(QPointF(50, 72), 6, 6);
}

void DrawUrlPort(Canvas& c) {
    c.Pen(kBlue, 5);
    c.NoFill();
    c.P().drawEllipse(QPointF(50, 50), 36, 36);
    c.P().drawEllipse(QRectF(34, 14, 32, 72));
    c.P().drawLine(QPointF(14, 50), QPointF(86, 50));
}

// Two ends joined by one line that carries both ways.
void DrawTcpPort(Canvas& c) {
    c.Pen(kBlue, 6);
    c.Fill(kPaper);
    c.P().drawRoundedRect(QRectF(10, 34, 24, 32), 4, 4);
    c.P().drawRoundedRect(QRectF(66, 34, 24, 32), 4, 4);
    c.P().drawLine(QPointF(34, 50), QPointF(66, 50));
    c.NoPen();
    c.Fill(kBlue);
    c.P().drawEllipse(QPointF(50, 50), 7, 7);
}

// A broker in the middle with three clients around it.
void DrawMqttPort(Canvas& c) {
    c.Pen(kBlue, 5);
    // The lines are drawn before the dots so that the dots cover their ends.
    for (const QPointF end : {QPointF(18, 22), QPointF(82, 22), QPointF(50, 86)})
        c.P().drawLine(QPointF(50, 50), end);
    c.NoPen();
    c.Fill(kBlue);
    for (const QPointF end : {QPointF(18, 22), QPointF(82, 22), QPointF(50, 86)})
        c.P().drawEllipse(end, 9, 9);
    c.Fill(kGreen);
    // The green hub goes last and covers the point where the three lines meet.
    c.P().drawEllipse(QPointF(50, 50), 14, 14);
}

void DrawConnectionTest(Canvas& c) {
    c.Pen(kInk, 5);
    c.Fill(kPaper);
    c.P().drawEllipse(QPointF(50, 50), 36, 36);
    c.Pen(kGreen, 8);
    c.P().drawLine(QPointF(32, 52), QPointF(45, 64));
    c.P().drawLine(QPointF(45, 64), QPointF(70, 36));
}

void DrawSend(Canvas& c) {
    c.Arrow(QPointF(18, 50), QPointF(82, 50), kGreen, 8);
}

using Painter = void (*)(Canvas&);

// Looked up by the icon's value, so the entries follow the enum's order (checked below).
constexpr std::pair<Icon, Painter> kPainters[] = {
    {Icon::New, DrawNew},
    {Icon::Open, DrawOpen},
    {Icon::SaveAs, DrawSaveAs},
    {Icon::Save, DrawSave},
    {Icon::Extras, DrawExtras},
    {Icon::Connect, DrawConnect},
    {Icon::Disconnect, DrawDisconnect},
    {Icon::ResetValues, DrawResetValues},
    {Icon::FullWindow, DrawFullWindow},
    {Icon::FullScreen, DrawFullScreen},
    {Icon::LeaveView, DrawLeaveView},
    {Icon::Close, DrawCross},
    {Icon::Delete, DrawCross},
    {Icon::AnalogDigital, DrawGauge},
    {Icon::Charts, DrawChart},
    {Icon::TextInstruments, DrawText},
    {Icon::Switches, DrawSwitch},
    {Icon::Optical, DrawLamp},
    {Icon::Extended, DrawExtended},
    {Icon::Bitmap, DrawBitmap},
    {Icon::ChannelList, DrawChannelList},
    {Icon::Background, DrawBackground},
    {Icon::Clear, DrawClear},
    {Icon::SerialPort, DrawSerialPort},
    {Icon::UdpPort, DrawUdpPort},
    {Icon::UrlPort, DrawUrlPort},
    {Icon::TcpPort, DrawTcpPort},
    {Icon::MqttPort, DrawMqttPort},
    {Icon::ConnectionTest, DrawConnectionTest},
    {Icon::Undo, DrawUndo},
    {Icon::Redo, DrawRedo},
    {Icon::TakeOver, DrawTakeOver},
    {Icon::ReplayPort, DrawReplayPort},
    {Icon::Play, DrawPlay},
    {Icon::Pause, DrawPause},
    {Icon::Send, DrawSend},
};

// Send stays the last icon, so one added before it fails this check until it has an entry.
constexpr bool InIconOrder() {
    // DrawIcon indexes the table directly, so each entry must sit at the index equal to its icon's
    // value. Sharing a painter is fine (Close and Delete both use DrawCross) as long as each icon
    // has its own entry.
    for (std::size_t i = 0; i < std::size(kPainters); ++i) {
        if (kPainters[i].first != static_cast<Icon>(i)) return false;
    }
    // Order alone does not catch a missing tail, so the count must also reach Send. The 36 icons
    // from New to Send need 36 entries.
    return std::size(kPainters) == static_cast<std::size_t>(Icon::Send) + 1;
}
// A mismatch between table and enum fails the build rather than showing a blank icon at run time.
static_assert(InIconOrder(), "kPainters must hold every icon in the order of the enum");

}  // namespace

QPixmap DrawIcon(Icon icon, int size, qreal ratio) {
    // A ratio of zero or below means the default: the application's ratio, or 1.0 when no
    // QGuiApplication exists.
    if (ratio <= 0) ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    // The pixmap holds size × ratio device pixels; for example, 18 at ratio 1.5 gives 27 x 27.
    // With the ratio set, it reports 18 x 18 logical pixels to painters and layouts.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined, so it is cleared to transparent before drawing.
    pixmap.fill(Qt::transparent);
    Canvas c(pixmap);
    // A value outside the enum draws nothing rather than reading past the table.
    const auto index = static_cast<std::size_t>(icon);
    if (index < std::size(kPainters)) kPainters[index].second(c);
    return pixmap;
}

}  // namespace gaugix
