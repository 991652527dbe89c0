// Draws the pictures of the main tool bar (resource 128) and writes them as
// one PNG strip of 16 x 15 images, in the order of the tool bar's buttons.
// Each picture is drawn at four times its size with anti-aliasing and scaled
// down, so edges stay crisp at 16 x 15.
//
// Build and run (from the repository root):
//   g++ -std=c++20 -fPIC src/resources/tools/make_toolbar_images.cpp -o /tmp/make_toolbar_images \
//       $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make_toolbar_images src/resources/images/bitmap/128.png
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kW = 16, kH = 15, kScale = 4;

const QColor kInk(40, 48, 62);
const QColor kPaper(250, 251, 253);
const QColor kBlue(38, 110, 200);
const QColor kGreen(36, 160, 80);
const QColor kRed(210, 52, 48);
const QColor kAmber(236, 170, 40);
const QColor kTeal(24, 150, 160);
const QColor kViolet(120, 80, 190);

QPen pen(const QColor& c, double w = 1.0)
{
    QPen p(c, w);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

QBrush vertical(const QColor& top, const QColor& bottom, double y0, double y1)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return QBrush(g);
}

void page(QPainter& p, double x = 3, double w = 10)
{
    QPainterPath path;
    path.moveTo(x, 1);
    path.lineTo(x + w - 3, 1);
    path.lineTo(x + w, 4);
    path.lineTo(x + w, 14);
    path.lineTo(x, 14);
    path.closeSubpath();
    p.setPen(pen(kInk, 0.8));
    p.setBrush(kPaper);
    p.drawPath(path);
    p.setBrush(QColor(210, 216, 226));
    QPainterPath fold;
    fold.moveTo(x + w - 3, 1);
    fold.lineTo(x + w - 3, 4);
    fold.lineTo(x + w, 4);
    fold.closeSubpath();
    p.drawPath(fold);
}

void folder(QPainter& p)
{
    p.setPen(pen(QColor(150, 100, 20), 0.8));
    p.setBrush(vertical(QColor(250, 205, 90), QColor(225, 160, 40), 3, 13));
    QPainterPath back;
    back.moveTo(1, 3);
    back.lineTo(6, 3);
    back.lineTo(7.5, 4.5);
    back.lineTo(14, 4.5);
    back.lineTo(14, 13);
    back.lineTo(1, 13);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(vertical(QColor(255, 225, 130), QColor(240, 180, 50), 6, 13));
    QPainterPath front;
    front.moveTo(1, 13);
    front.lineTo(3, 6.5);
    front.lineTo(15.5, 6.5);
    front.lineTo(14, 13);
    front.closeSubpath();
    p.drawPath(front);
}

void wave(QPainter& p, QRectF r, const QColor& c, double cycles = 2, double w = 1.1)
{
    QPainterPath path;
    for (int i = 0; i <= 48; ++i) {
        const double t = i / 48.0;
        const double x = r.left() + t * r.width();
        const double y = r.center().y() - std::sin(t * cycles * 2 * M_PI) * r.height() / 2;
        if (i == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    p.setPen(pen(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void speaker(QPainter& p, double x = 1)
{
    p.setPen(pen(kInk, 0.8));
    p.setBrush(vertical(QColor(120, 130, 150), QColor(60, 68, 84), 4, 11));
    QPainterPath s;
    s.moveTo(x, 5.5);
    s.lineTo(x + 3, 5.5);
    s.lineTo(x + 7, 2);
    s.lineTo(x + 7, 13);
    s.lineTo(x + 3, 9.5);
    s.lineTo(x, 9.5);
    s.closeSubpath();
    p.drawPath(s);
}

void refreshArrow(QPainter& p, QPointF c, double r, const QColor& col)
{
    p.setPen(pen(col, 1.4));
    p.setBrush(Qt::NoBrush);
    QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.drawArc(box, 100 * 16, 250 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    QPainterPath head;
    const QPointF tip(c.x() - r * 0.17, c.y() - r);
    head.moveTo(tip + QPointF(2.6, 0));
    head.lineTo(tip + QPointF(-0.6, -2.2));
    head.lineTo(tip + QPointF(-0.6, 2.2));
    head.closeSubpath();
    p.drawPath(head);
}

void keys(QPainter& p, QRectF r)
{
    p.setPen(pen(kInk, 0.7));
    p.setBrush(kPaper);
    p.drawRect(r);
    const int n = 5;
    const double kw = r.width() / n;
    for (int i = 1; i < n; ++i)
        p.drawLine(QPointF(r.left() + i * kw, r.top()), QPointF(r.left() + i * kw, r.bottom()));
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    for (int i : {1, 2, 4})
        p.drawRect(QRectF(r.left() + i * kw - kw * 0.32, r.top(), kw * 0.64, r.height() * 0.58));
}

void plug(QPainter& p, const QColor& body)
{
    p.setPen(pen(kInk, 0.8));
    p.setBrush(QColor(190, 196, 206));
    p.drawRect(QRectF(4.5, 1, 1.6, 4));
    p.drawRect(QRectF(9.9, 1, 1.6, 4));
    p.setBrush(vertical(body.lighter(135), body, 5, 11));
    QPainterPath b;
    b.addRoundedRect(QRectF(2.5, 5, 11, 6), 1.5, 1.5);
    p.drawPath(b);
    p.setPen(pen(kInk, 1.4));
    p.drawLine(QPointF(8, 11), QPointF(8, 14.5));
}

void badgeX(QPainter& p, QPointF c, double r = 3.2)
{
    p.setPen(pen(Qt::white, 0.6));
    p.setBrush(kRed);
    p.drawEllipse(c, r, r);
    p.setPen(pen(Qt::white, 1.2));
    const double d = r * 0.45;
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
}

void roundBox(QPainter& p, QRectF r, const QColor& top, const QColor& bottom, double radius = 1.5)
{
    p.setPen(pen(kInk, 0.8));
    p.setBrush(vertical(top, bottom, r.top(), r.bottom()));
    p.drawRoundedRect(r, radius, radius);
}

using Drawing = std::function<void(QPainter&)>;

std::vector<Drawing> pictures()
{
    std::vector<Drawing> v;
    // 57600 New Project
    v.push_back([](QPainter& p) {
        page(p, 2, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawEllipse(QPointF(11.5, 10.5), 3.6, 3.6);
        p.setPen(pen(Qt::white, 1.3));
        p.drawLine(QPointF(11.5, 8.6), QPointF(11.5, 12.4));
        p.drawLine(QPointF(9.6, 10.5), QPointF(13.4, 10.5));
    });
    // 57601 Open Project
    v.push_back([](QPainter& p) { folder(p); });
    // 32838 Load Audio File
    v.push_back([](QPainter& p) {
        page(p, 2.5, 11);
        wave(p, QRectF(4, 5.5, 8, 6), kBlue, 1.5, 1.1);
    });
    // 152 Setup Audio Devices
    v.push_back([](QPainter& p) {
        speaker(p, 0.5);
        p.setPen(pen(kBlue, 1.1));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(4, 4, 7, 7), -50 * 16, 100 * 16);
        p.drawArc(QRectF(2, 1.5, 12, 12), -50 * 16, 100 * 16);
        p.drawArc(QRectF(0, -1, 17, 17), -45 * 16, 90 * 16);
    });
    // 153 Wave File Input
    v.push_back([](QPainter& p) {
        roundBox(p, QRectF(0.8, 2, 14.4, 11), QColor(60, 90, 150), QColor(24, 40, 80));
        wave(p, QRectF(2, 4, 12, 7), QColor(120, 230, 255), 2, 1.2);
    });
    // 151 Sample Sound Card Input
    v.push_back([](QPainter& p) {
        p.setPen(pen(kInk, 0.8));
        p.setBrush(vertical(QColor(150, 160, 180), QColor(70, 78, 96), 1, 9));
        p.drawRoundedRect(QRectF(5.5, 0.8, 5, 8.4), 2.5, 2.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(kInk, 1.1));
        p.drawArc(QRectF(3.5, 2, 9, 9), 200 * 16, 140 * 16);
        p.drawLine(QPointF(8, 11), QPointF(8, 13.5));
        p.drawLine(QPointF(5.5, 14), QPointF(10.5, 14));
        p.setPen(pen(QColor(255, 255, 255, 150), 0.6));
        p.drawLine(QPointF(7, 2.5), QPointF(7, 6.5));
    });
    // 32807 Oscillators
    v.push_back([](QPainter& p) {
        roundBox(p, QRectF(0.8, 1.5, 14.4, 12), QColor(40, 52, 46), QColor(12, 20, 16));
        p.setPen(pen(QColor(60, 110, 80), 0.5));
        p.drawLine(QPointF(1.5, 7.5), QPointF(14.5, 7.5));
        wave(p, QRectF(2, 3.5, 12, 8), QColor(110, 255, 140), 1.5, 1.2);
    });
    // 32825 Synth PlugIn
    v.push_back([](QPainter& p) {
        keys(p, QRectF(1, 6.5, 14, 7.5));
        QPainterPath saw;
        saw.moveTo(1.5, 5);
        saw.lineTo(5.5, 1);
        saw.lineTo(5.5, 5);
        saw.lineTo(9.5, 1);
        saw.lineTo(9.5, 5);
        saw.lineTo(13.5, 1);
        saw.lineTo(13.5, 5);
        p.setPen(pen(kViolet, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(saw);
    });
    // 132 Play
    v.push_back([](QPainter& p) {
        QPainterPath t;
        t.moveTo(4, 1.5);
        t.lineTo(13.5, 7.5);
        t.lineTo(4, 13.5);
        t.closeSubpath();
        p.setPen(pen(kGreen.darker(140), 0.8));
        p.setBrush(vertical(QColor(110, 220, 120), kGreen, 1.5, 13.5));
        p.drawPath(t);
    });
    // 174 Loop
    v.push_back([](QPainter& p) {
        p.setPen(pen(kBlue, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 4, 12, 7), 3.5, 3.5);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        QPainterPath a;
        a.moveTo(11.5, 1.3);
        a.lineTo(11.5, 6.7);
        a.lineTo(7.8, 4);
        a.closeSubpath();
        p.drawPath(a);
        p.setBrush(kPaper);
        p.drawRect(QRectF(6.5, 3, 1.3, 2));
        p.setBrush(kBlue);
        QPainterPath b;
        b.moveTo(4.5, 8.3);
        b.lineTo(4.5, 13.7);
        b.lineTo(8.2, 11);
        b.closeSubpath();
        p.drawPath(b);
    });
    // 133 Pause
    v.push_back([](QPainter& p) {
        p.setPen(pen(QColor(150, 100, 10), 0.8));
        p.setBrush(vertical(QColor(255, 210, 90), kAmber, 2, 13));
        p.drawRoundedRect(QRectF(3.5, 2, 3.4, 11), 0.8, 0.8);
        p.drawRoundedRect(QRectF(9.1, 2, 3.4, 11), 0.8, 0.8);
    });
    // 134 Stop
    v.push_back([](QPainter& p) {
        p.setPen(pen(kRed.darker(140), 0.8));
        p.setBrush(vertical(QColor(240, 110, 100), kRed, 2.5, 12.5));
        p.drawRoundedRect(QRectF(3, 2.5, 10, 10), 1.2, 1.2);
    });
    // 146 Bypass
    v.push_back([](QPainter& p) {
        roundBox(p, QRectF(5, 7, 6, 6), QColor(200, 206, 216), QColor(150, 158, 172), 1);
        p.setPen(pen(kInk, 1.1));
        p.drawLine(QPointF(0.5, 10), QPointF(5, 10));
        p.drawLine(QPointF(11, 10), QPointF(15.5, 10));
        QPainterPath by;
        by.moveTo(2.5, 10);
        by.lineTo(2.5, 3.5);
        by.lineTo(13.5, 3.5);
        by.lineTo(13.5, 8);
        p.setPen(pen(kAmber.darker(115), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(by);
        p.setPen(Qt::NoPen);
        p.setBrush(kAmber.darker(115));
        QPainterPath h;
        h.moveTo(11.3, 7.5);
        h.lineTo(15.7, 7.5);
        h.lineTo(13.5, 10.2);
        h.closeSubpath();
        p.drawPath(h);
    });
    // 32901 Activate Sidechain
    v.push_back([](QPainter& p) {
        roundBox(p, QRectF(4, 1.5, 9, 7.5), QColor(120, 200, 210), kTeal, 1.2);
        p.setPen(pen(kInk, 1.1));
        p.drawLine(QPointF(0.5, 5.25), QPointF(4, 5.25));
        p.drawLine(QPointF(13, 5.25), QPointF(15.5, 5.25));
        p.setPen(pen(kViolet, 1.4));
        p.drawLine(QPointF(8.5, 14), QPointF(8.5, 10.5));
        p.setPen(Qt::NoPen);
        p.setBrush(kViolet);
        QPainterPath h;
        h.moveTo(8.5, 8.8);
        h.lineTo(11, 11.5);
        h.lineTo(6, 11.5);
        h.closeSubpath();
        p.drawPath(h);
    });
    // 173 Analyzer
    v.push_back([](QPainter& p) {
        roundBox(p, QRectF(0.8, 1, 14.4, 13), QColor(40, 44, 56), QColor(16, 18, 26));
        const double heights[] = {4, 7, 9.5, 8, 5.5, 3};
        for (int i = 0; i < 6; ++i) {
            const double x = 2.3 + i * 2;
            p.setPen(Qt::NoPen);
            p.setBrush(vertical(QColor(255, 200, 80), QColor(60, 200, 110), 12.5 - heights[i], 12.5));
            p.drawRect(QRectF(x, 12.5 - heights[i], 1.5, heights[i]));
        }
    });
    // 177 Block Diagram
    v.push_back([](QPainter& p) {
        p.setPen(pen(kInk, 1));
        p.drawLine(QPointF(5, 4), QPointF(11, 4));
        p.drawLine(QPointF(13, 6), QPointF(13, 9));
        p.drawLine(QPointF(11, 11), QPointF(5, 11));
        roundBox(p, QRectF(0.8, 1.5, 5, 5), QColor(140, 190, 250), kBlue, 1);
        roundBox(p, QRectF(10.2, 1.5, 5, 5), QColor(140, 230, 160), kGreen, 1);
        roundBox(p, QRectF(10.2, 8.5, 5, 5), QColor(255, 210, 120), kAmber, 1);
        roundBox(p, QRectF(0.8, 8.5, 5, 5), QColor(200, 170, 250), kViolet, 1);
    });
    // 32813 Status Window
    v.push_back([](QPainter& p) {
        p.setPen(pen(kInk, 0.8));
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(0.8, 1.5, 14.4, 12), 1, 1);
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(QColor(110, 160, 230), kBlue, 1.5, 4.5));
        p.drawRect(QRectF(1.2, 1.9, 13.6, 2.6));
        p.setPen(pen(QColor(120, 128, 140), 0.9));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(3, 6.5 + i * 2.3), QPointF(i == 2 ? 9 : 13, 6.5 + i * 2.3));
    });
    // 32855 Synchronize Code
    v.push_back([](QPainter& p) {
        QFont f("DejaVu Sans Mono");
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kViolet);
        p.drawText(QRectF(0, 0, 12, 11), Qt::AlignCenter, "{}");
        refreshArrow(p, QPointF(11.5, 11), 2.8, kGreen);
    });
    // 32845 Load plug-in
    v.push_back([](QPainter& p) { plug(p, kGreen); });
    // 32826 Reset (prepareForPlay)
    v.push_back([](QPainter& p) { refreshArrow(p, QPointF(8, 7.8), 5.2, kBlue); });
    // 32827 Unload
    v.push_back([](QPainter& p) {
        plug(p, QColor(150, 158, 172));
        badgeX(p, QPointF(12, 11.3), 3.3);
    });
    // 32820 Custom PlugIn GUI
    v.push_back([](QPainter& p) {
        roundBox(p, QRectF(0.8, 1.5, 14.4, 12), QColor(80, 88, 104), QColor(36, 40, 50), 1.5);
        p.setPen(pen(QColor(20, 20, 24), 0.6));
        p.setBrush(QRadialGradient(QPointF(5, 6), 4));
        QRadialGradient g(QPointF(5, 6.5), 4);
        g.setColorAt(0, QColor(230, 232, 236));
        g.setColorAt(1, QColor(130, 136, 146));
        p.setBrush(g);
        p.drawEllipse(QPointF(5.3, 7.5), 3.2, 3.2);
        p.setPen(pen(kAmber, 1));
        p.drawLine(QPointF(5.3, 7.5), QPointF(3.4, 5.3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 230, 120));
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(10.2 + i * 1.4, 11.5 - (i + 1) * 2.2, 1, (i + 1) * 2.2));
    });
    // 32812 MIDI Piano
    v.push_back([](QPainter& p) { keys(p, QRectF(0.8, 2, 14.4, 11)); });
    // 32865 Re-scan MIDI Devices
    v.push_back([](QPainter& p) {
        p.setPen(pen(kInk, 0.8));
        p.setBrush(vertical(QColor(110, 118, 134), QColor(50, 56, 70), 1, 12));
        p.drawEllipse(QPointF(6.5, 6.5), 5.7, 5.7);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 232, 236));
        for (int i = 0; i < 5; ++i) {
            const double a = M_PI * (0.0 + i * 0.25);
            p.drawEllipse(QPointF(6.5 + std::cos(a) * 3.4, 6.5 + std::sin(a) * 3.4 - 0.0), 0.85, 0.85);
        }
        refreshArrow(p, QPointF(12, 11), 2.8, kGreen);
    });
    // 32871 Re-scan Audio Ports
    v.push_back([](QPainter& p) {
        speaker(p, 0.5);
        refreshArrow(p, QPointF(11.8, 10.5), 3, kGreen);
    });
    // 32906 Sidechain Control
    v.push_back([](QPainter& p) {
        p.setPen(pen(kInk, 1.2));
        for (double x : {4.0, 8.0, 12.0})
            p.drawLine(QPointF(x, 1.5), QPointF(x, 13.5));
        const double knobs[] = {9, 4.5, 7.5};
        for (int i = 0; i < 3; ++i)
            roundBox(p, QRectF(2.2 + i * 4, knobs[i] - 1.4, 3.6, 2.8), QColor(140, 220, 230), kTeal, 0.6);
    });
    // 164 Save Preset
    v.push_back([](QPainter& p) {
        p.setPen(pen(QColor(20, 40, 90), 0.8));
        p.setBrush(vertical(QColor(90, 140, 220), QColor(30, 70, 150), 1, 14));
        QPainterPath d;
        d.moveTo(1.5, 1.5);
        d.lineTo(12, 1.5);
        d.lineTo(14.5, 4);
        d.lineTo(14.5, 13.5);
        d.lineTo(1.5, 13.5);
        d.closeSubpath();
        p.drawPath(d);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 1.5, 7, 4.2));
        p.setBrush(QColor(30, 60, 120));
        p.drawRect(QRectF(8.4, 2.2, 1.6, 2.6));
        p.setBrush(QColor(225, 230, 238));
        p.drawRect(QRectF(3.5, 8, 9, 5.5));
    });
    // 32818 Delete Preset
    v.push_back([](QPainter& p) {
        page(p, 1.5, 10);
        p.setPen(pen(QColor(150, 156, 166), 0.9));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(3.5, 5 + i * 2.2), QPointF(8.5, 5 + i * 2.2));
        badgeX(p, QPointF(11.6, 10.6), 3.6);
    });
    return v;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const char* out = argc > 1 ? argv[1] : "128.png";
    const std::vector<Drawing> all = pictures();
    QImage strip(kW * static_cast<int>(all.size()), kH, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter sp(&strip);
    for (size_t i = 0; i < all.size(); ++i) {
        QImage big(kW * kScale, kH * kScale, QImage::Format_ARGB32_Premultiplied);
        big.fill(Qt::transparent);
        {
            QPainter p(&big);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.scale(kScale, kScale);
            all[i](p);
        }
        sp.drawImage(static_cast<int>(i) * kW, 0,
                     big.scaled(kW, kH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    sp.end();
    if (!strip.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", out);
        return 1;
    }
    std::printf("%s: %zu pictures\n", out, all.size());
    return 0;
}
