// Draws bitmap 138, the picture of the block-diagram window: one
// second-order section,
//
//     w(n) = a0 x(n) + a1 x(n-1) + a2 x(n-2) - b1 w(n-1) - b2 w(n-2)
//     y(n) = c0 w(n) + d0 x(n)
//
// The input runs through two unit delays (z^-1 boxes) to the gains a0, a1, a2
// into one summing node; the node's output w(n) runs through two unit delays
// back through -b1 and -b2 into the same node; c0 w(n) and d0 x(n) meet in a
// second summing node that gives y(n).
//
// The picture is 562 x 297 pixels in 16 colours on a magenta ground (the
// window leaves magenta transparent). It is drawn anti-aliased on the
// dialog's grey, which is then keyed to magenta, so that edges blend into
// the grey the picture sits on.
//
// Build and run (from the repository root):
//   g++ -std=c++20 -fPIC tools/make_block_diagram_image.cpp -o /tmp/make_block_diagram_image \
//       $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make_block_diagram_image src/resources/images/bitmap/138.png
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <vector>

namespace {

constexpr int kW = 562, kH = 297;

const QColor kMagenta(255, 0, 255);
const QColor kGround(240, 240, 240);  // the dialog's face colour
const QColor kInk(28, 38, 58);
const QColor kWhite(255, 255, 255);
const QColor kGain(255, 214, 140);    // gain triangles
const QColor kSum(196, 222, 255);     // summing nodes
const QColor kDelay(232, 246, 232);   // delay boxes
const QColor kFeedback(176, 40, 40);  // the feedback gains' labels

QColor blend(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

class Drawing {
public:
    explicit Drawing(QPainter& p) : m_p(p) {}

    void line(QPointF a, QPointF b)
    {
        m_p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        m_p.drawLine(a, b);
    }
    void polyline(std::vector<QPointF> points)
    {
        m_p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
    // A line that ends in an arrow head at b.
    void arrow(QPointF a, QPointF b)
    {
        line(a, b);
        const QLineF l(b, a);
        QLineF side1 = l;
        side1.setLength(9);
        side1.setAngle(l.angle() + 22);
        QLineF side2 = l;
        side2.setLength(9);
        side2.setAngle(l.angle() - 22);
        QPolygonF head;
        head << b << side1.p2() << side2.p2();
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(kInk);
        m_p.drawPolygon(head);
    }
    void dot(QPointF c)
    {
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(kInk);
        m_p.drawEllipse(c, 3.5, 3.5);
    }
    // A gain: a triangle pointing right (or left) centred on c.
    void gain(QPointF c, bool pointsLeft)
    {
        const double w = 30, h = 26;
        QPolygonF t;
        if (pointsLeft)
            t << QPointF(c.x() + w / 2, c.y() - h / 2) << QPointF(c.x() + w / 2, c.y() + h / 2)
              << QPointF(c.x() - w / 2, c.y());
        else
            t << QPointF(c.x() - w / 2, c.y() - h / 2) << QPointF(c.x() - w / 2, c.y() + h / 2)
              << QPointF(c.x() + w / 2, c.y());
        m_p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        m_p.setBrush(kGain);
        m_p.drawPolygon(t);
    }
    void sum(QPointF c)
    {
        m_p.setPen(QPen(kInk, 1.6));
        m_p.setBrush(kSum);
        m_p.drawEllipse(c, kSumRadius, kSumRadius);
        m_p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap));
        m_p.drawLine(QPointF(c.x() - 7, c.y()), QPointF(c.x() + 7, c.y()));
        m_p.drawLine(QPointF(c.x(), c.y() - 7), QPointF(c.x(), c.y() + 7));
    }
    void delay(QPointF c)
    {
        const QRectF box(c.x() - 24, c.y() - 15, 48, 30);
        m_p.setPen(QPen(kInk, 1.6));
        m_p.setBrush(kDelay);
        m_p.drawRoundedRect(box, 3, 3);
        QFont f = font(15, true);
        m_p.setFont(f);
        const QFontMetricsF fm(f);
        QFont sup = font(10, true);
        const QFontMetricsF sm(sup);
        const double width = fm.horizontalAdvance("z") + sm.horizontalAdvance("-1");
        const double x = c.x() - width / 2;
        m_p.setPen(kInk);
        m_p.drawText(QPointF(x, c.y() + 5), "z");
        m_p.setFont(sup);
        m_p.drawText(QPointF(x + fm.horizontalAdvance("z"), c.y() - 2), "-1");
    }
    // A text with its left baseline at p (centred on p when centred).
    void text(QPointF p, const QString& s, int size, bool bold, bool centred = false, const QColor& colour = kInk)
    {
        QFont f = font(size, bold);
        m_p.setFont(f);
        m_p.setPen(colour);
        const double x = centred ? p.x() - QFontMetricsF(f).horizontalAdvance(s) / 2 : p.x();
        m_p.drawText(QPointF(x, p.y()), s);
    }

    static constexpr double kSumRadius = 16;

private:
    static QFont font(int pixels, bool bold)
    {
        QFont f("DejaVu Sans");
        f.setPixelSize(pixels);
        f.setBold(bold);
        return f;
    }
    QPainter& m_p;
};

void draw(QPainter& p)
{
    Drawing d(p);
    const double r = Drawing::kSumRadius;
    const double rowTop = 34, rowMain = 104, rowOne = 190, rowTwo = 262;
    const double xIn = 66, xGainIn = 156, xSum1 = 250, xW = 352, xGainOut = 432, xSum2 = 498;
    const double xBusIn = xSum1 - r * 0.7071, xBusFb = xSum1 + r * 0.7071;
    const double yBusTop = rowMain + r * 0.7071;

    // Input and the d0 path along the top.
    d.text(QPointF(8, rowMain + 6), "x(n)", 16, true);
    d.arrow(QPointF(44, rowMain), QPointF(xIn - 4, rowMain));
    d.dot(QPointF(xIn, rowMain));
    d.polyline({QPointF(xIn, rowMain), QPointF(xIn, rowTop), QPointF(xGainOut - 15, rowTop)});
    d.gain(QPointF(xGainOut, rowTop), false);
    d.text(QPointF(xGainOut - 4, rowTop - 17), "d0", 15, true, true);
    d.polyline({QPointF(xGainOut + 15, rowTop), QPointF(xSum2, rowTop)});
    d.arrow(QPointF(xSum2, rowTop), QPointF(xSum2, rowMain - r));

    // Feed-forward: a0 x(n), a1 x(n-1), a2 x(n-2).
    d.line(QPointF(xIn, rowMain), QPointF(xGainIn - 15, rowMain));
    d.gain(QPointF(xGainIn, rowMain), false);
    d.text(QPointF(xGainIn - 4, rowMain - 17), "a0", 15, true, true);
    d.arrow(QPointF(xGainIn + 15, rowMain), QPointF(xSum1 - r, rowMain));

    d.arrow(QPointF(xIn, rowMain), QPointF(xIn, 133));
    d.delay(QPointF(xIn, 148));
    d.line(QPointF(xIn, 163), QPointF(xIn, rowOne));
    d.dot(QPointF(xIn, rowOne));
    d.text(QPointF(xIn + 8, rowOne - 8), "x(n-1)", 13, false);
    d.line(QPointF(xIn, rowOne), QPointF(xGainIn - 15, rowOne));
    d.gain(QPointF(xGainIn, rowOne), false);
    d.text(QPointF(xGainIn - 4, rowOne - 17), "a1", 15, true, true);
    d.line(QPointF(xGainIn + 15, rowOne), QPointF(xBusIn, rowOne));

    d.arrow(QPointF(xIn, rowOne), QPointF(xIn, 205));
    d.delay(QPointF(xIn, 220));
    d.line(QPointF(xIn, 235), QPointF(xIn, rowTwo));
    d.text(QPointF(xIn + 8, rowTwo - 8), "x(n-2)", 13, false);
    d.line(QPointF(xIn, rowTwo), QPointF(xGainIn - 15, rowTwo));
    d.gain(QPointF(xGainIn, rowTwo), false);
    d.text(QPointF(xGainIn - 4, rowTwo - 17), "a2", 15, true, true);
    d.line(QPointF(xGainIn + 15, rowTwo), QPointF(xBusIn, rowTwo));
    d.dot(QPointF(xBusIn, rowOne));
    d.arrow(QPointF(xBusIn, rowTwo), QPointF(xBusIn, yBusTop));

    // The summing node and its output w(n).
    d.sum(QPointF(xSum1, rowMain));
    d.line(QPointF(xSum1 + r, rowMain), QPointF(xW, rowMain));
    d.dot(QPointF(xW, rowMain));
    d.text(QPointF(xSum1 + r + 10, rowMain - 9), "w(n)", 15, true);

    // Feedback: -b1 w(n-1), -b2 w(n-2).
    d.arrow(QPointF(xW, rowMain), QPointF(xW, 133));
    d.delay(QPointF(xW, 148));
    d.line(QPointF(xW, 163), QPointF(xW, rowOne));
    d.dot(QPointF(xW, rowOne));
    d.text(QPointF(xW + 8, rowOne - 8), "w(n-1)", 13, false);
    d.line(QPointF(xW, rowOne), QPointF(312 + 15, rowOne));
    d.gain(QPointF(312, rowOne), true);
    d.text(QPointF(316, rowOne - 17), "-b1", 15, true, true, kFeedback);
    d.line(QPointF(312 - 15, rowOne), QPointF(xBusFb, rowOne));

    d.arrow(QPointF(xW, rowOne), QPointF(xW, 205));
    d.delay(QPointF(xW, 220));
    d.line(QPointF(xW, 235), QPointF(xW, rowTwo));
    d.text(QPointF(xW + 8, rowTwo - 8), "w(n-2)", 13, false);
    d.line(QPointF(xW, rowTwo), QPointF(312 + 15, rowTwo));
    d.gain(QPointF(312, rowTwo), true);
    d.text(QPointF(316, rowTwo - 17), "-b2", 15, true, true, kFeedback);
    d.line(QPointF(312 - 15, rowTwo), QPointF(xBusFb, rowTwo));
    d.dot(QPointF(xBusFb, rowOne));
    d.arrow(QPointF(xBusFb, rowTwo), QPointF(xBusFb, yBusTop));

    // Output: c0 w(n) + d0 x(n).
    d.line(QPointF(xW, rowMain), QPointF(xGainOut - 15, rowMain));
    d.gain(QPointF(xGainOut, rowMain), false);
    d.text(QPointF(xGainOut - 4, rowMain - 17), "c0", 15, true, true);
    d.arrow(QPointF(xGainOut + 15, rowMain), QPointF(xSum2 - r, rowMain));
    d.sum(QPointF(xSum2, rowMain));
    d.arrow(QPointF(xSum2 + r, rowMain), QPointF(xSum2 + r + 22, rowMain));
    d.text(QPointF(xSum2 - 10, rowMain + r + 22), "y(n)", 16, true);
}

// The 16 colours of the picture: magenta, the ground, the ink and the fills,
// and the blends that anti-aliased edges take.
QVector<QRgb> palette()
{
    QVector<QRgb> colours = {kMagenta.rgb(), kGround.rgb(), kInk.rgb(), kWhite.rgb(), kGain.rgb(), kSum.rgb(),
                             kDelay.rgb(), kFeedback.rgb()};
    for (double t : {0.25, 0.5, 0.75})
        colours.push_back(blend(kGround, kInk, t).rgb());
    colours.push_back(blend(kGain, kInk, 0.5).rgb());
    colours.push_back(blend(kSum, kInk, 0.5).rgb());
    colours.push_back(blend(kDelay, kInk, 0.5).rgb());
    colours.push_back(blend(kGround, kFeedback, 0.5).rgb());
    colours.push_back(blend(kGround, kInk, 0.1).rgb());
    return colours;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    QImage image(kW, kH, QImage::Format_RGB32);
    image.fill(kGround);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        draw(p);
    }
    // The ground becomes the key colour; everything else keeps the nearest
    // of the 16 colours.
    const QVector<QRgb> colours = palette();
    QImage indexed = image.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (image.pixel(x, y) == kGround.rgb())
                indexed.setPixel(x, y, 0);
    if (!indexed.save(argv[1], "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
