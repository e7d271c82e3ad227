// Draws the toolbar and window icons into a folder, 24 and 48 pixels square (the window icon
// also at 128). Run it again after changing a drawing:
//   QT_QPA_PLATFORM=offscreen build/bin/make-icons resources/icons
// Every drawing is made on a 48 x 48 grid and scaled.
#include "storage/SafeFileWrite.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

const QColor kInk(0x33, 0x3d, 0x4c);

// Sets only the pen, with round caps and joins, and leaves the brush alone, so each caller picks
// its fill afterwards. The width is in 48-grid units, so the default 2 becomes 1 pixel at 24 and
// about 5.3 at 128.
void Outline(QPainter& p, const QColor& colour, double width = 2.0)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Draws a sheet from (10,5) to (38,43) with its top-right corner cut 9 units deep. The fold
// triangle is painted second, still with the kInk pen, so it covers that corner.
void Page(QPainter& p)
{
    QPainterPath page;
    page.moveTo(10, 5); page.lineTo(29, 5); page.lineTo(38, 14); page.lineTo(38, 43); page.lineTo(10, 43); page.closeSubpath();
    Outline(p, kInk);
    p.setBrush(Qt::white);
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(29, 5); fold.lineTo(29, 14); fold.lineTo(38, 14); fold.closeSubpath();
    p.setBrush(QColor(0xd5, 0xdb, 0xe3));
    p.drawPath(fold);
}

void DrawNew(QPainter& p)
{
    Page(p);
    // With the pen off, the badge and plus get no outline. The badge centred at (35,36) with
    // radius 10 overhangs the page to x 45 and y 46.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x9d, 0x4a));
    p.drawEllipse(QPointF(35, 36), 10, 10);
    p.setBrush(Qt::white);
    // Both bars are 3 wide and centred on the badge: this one runs x 29 to 41 (centre 35) and y
    // 34.5 to 37.5 (centre 36).
    p.drawRect(QRectF(29, 34.5, 12, 3));
    p.drawRect(QRectF(33.5, 30, 3, 12));
}

void DrawOpen(QPainter& p)
{
    Outline(p, QColor(0x8a, 0x5f, 0x0c));
    p.setBrush(QColor(0xe0, 0xa8, 0x35));
    QPainterPath back;
    // The back panel, with its tab, goes first so the slanted front panel painted next hides its
    // lower part.
    back.moveTo(5, 10); back.lineTo(17, 10); back.lineTo(21, 14); back.lineTo(40, 14); back.lineTo(40, 39); back.lineTo(5, 39);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(0xf6, 0xcd, 0x5f));
    QPainterPath front;
    front.moveTo(11, 21); front.lineTo(45, 21); front.lineTo(39, 39); front.lineTo(5, 39); front.closeSubpath();
    p.drawPath(front);
}

void DrawSave(QPainter& p)
{
    Outline(p, QColor(0x1d, 0x3d, 0x70));
    p.setBrush(QColor(0x3d, 0x6f, 0xb6));
    p.drawRoundedRect(QRectF(7, 7, 34, 34), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(13, 25, 22, 16));
    p.setBrush(QColor(0xc9, 0xd3, 0xe0));
    p.drawRect(QRectF(15, 7, 18, 11));
    // The shutter slot and the two label lines are drawn with no pen, as flat marks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1d, 0x3d, 0x70));
    p.drawRect(QRectF(26, 9, 4, 7));
    p.setBrush(QColor(0xa0, 0xab, 0xba));
    p.drawRect(QRectF(16, 30, 16, 2));
    p.drawRect(QRectF(16, 35, 16, 2));
}

// A handheld radio standing in the left part of the square.
void Radio(QPainter& p, double left)
{
    // The body is 18 wide, so left = 2 fills x 2 to 20 and leaves room for an arrow on the right,
    // while left = 15 fills x 15 to 33, centred on 24.
    Outline(p, QColor(0x1b, 0x1f, 0x26));
    p.setBrush(QColor(0x45, 0x4b, 0x55));
    p.drawRoundedRect(QRectF(left + 3, 2, 4, 13), 1.5, 1.5);
    p.drawRoundedRect(QRectF(left, 13, 18, 32), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9f, 0xd9, 0xa9));
    p.drawRect(QRectF(left + 3, 17, 12, 7));
    p.setBrush(QColor(0xb8, 0xbe, 0xc8));
    // The 3 x 3 keys sit on a 4-unit column pitch, in rows at y 28, 32.5 and 37.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            p.drawRect(QRectF(left + 3.5 + column * 4, 28 + row * 4.5, 3, 2.5));
    }
}

// The arrow points down or up by swapping the tail and tip ends. Down gives a shaft from y 8 to a
// base at 28 and a tip at 42; up gives tail 42, base 22, tip 8. The shaft spans x 29 to 39, and
// the head spans 23 to 45, centred at 34.
void Arrow(QPainter& p, bool down, const QColor& colour)
{
    p.setPen(QPen(colour.darker(140), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    QPainterPath arrow;
    const double tip = down ? 42 : 8;
    const double base = down ? 28 : 22;
    const double tail = down ? 8 : 42;
    arrow.moveTo(29, tail); arrow.lineTo(39, tail); arrow.lineTo(39, base); arrow.lineTo(45, base);
    arrow.lineTo(34, tip); arrow.lineTo(23, base); arrow.lineTo(29, base); arrow.closeSubpath();
    p.drawPath(arrow);
}

void DrawRead(QPainter& p)
{
    Radio(p, 2);
    Arrow(p, true, QColor(0x2e, 0x9d, 0x4a));
}

void DrawWrite(QPainter& p)
{
    Radio(p, 2);
    Arrow(p, false, QColor(0xe0, 0x6a, 0x1b));
}

void DrawPort(QPainter& p)
{
    // A nine-pin serial plug on its cable.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // The cable is drawn before the shell, and its top (y 30) lies under the shell's bottom edge
    // (y 32), so it looks attached.
    p.drawRoundedRect(QRectF(20, 30, 8, 16), 2, 2);
    Outline(p, QColor(0x3b, 0x47, 0x58));
    p.setBrush(QColor(0x9a, 0xa6, 0xb6));
    QPainterPath shell;
    shell.moveTo(4, 10); shell.lineTo(44, 10); shell.lineTo(39, 32); shell.lineTo(9, 32); shell.closeSubpath();
    p.drawPath(shell);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Five pins sit at x 12 to 36 in the upper row, and four sit 3 units further right in the
    // lower row, as in a nine-pin plug.
    for (int pin = 0; pin < 5; ++pin)
        p.drawEllipse(QPointF(12 + pin * 6, 17), 2, 2);
    for (int pin = 0; pin < 4; ++pin)
        p.drawEllipse(QPointF(15 + pin * 6, 25), 2, 2);
}

void DrawAbout(QPainter& p)
{
    Outline(p, QColor(0x1d, 0x3d, 0x70));
    p.setBrush(QColor(0x3d, 0x6f, 0xb6));
    p.drawEllipse(QPointF(24, 24), 20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 14), 3.2, 3.2);
    p.drawRoundedRect(QRectF(21, 20, 6, 17), 1.5, 1.5);
}

void DrawProgram(QPainter& p)
{
    Radio(p, 15);
}

void Save(const QString& folder, const QString& name, int size, const std::function<void(QPainter&)>& draw)
{
    // A transparent premultiplied-alpha canvas keeps the unpainted area clear in the PNG.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 48 grid onto the image; for size 24 the factor is 0.5.
    painter.scale(size / 48.0, size / 48.0);
    draw(painter);
    // Painting must be finished before the image is encoded.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // For example, folder "icons", name "save" and size 24 give "icons/save-24.png".
    const QString path = QStringLiteral("%1/%2-%3.png").arg(folder, name).arg(size);
    // qFatal ends the program, so any icons after a failed write are not produced.
    if (const zw7j::FileWriteResult written = zw7j::WriteFileSafely(path, png); !written)
        qFatal("%s", qPrintable(written.error));
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    // With no argument, the files go to the current directory.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const std::pair<const char*, void (*)(QPainter&)> icons[] = {
        {"new", DrawNew}, {"open", DrawOpen}, {"save", DrawSave}, {"read", DrawRead},
        {"port", DrawPort}, {"write", DrawWrite}, {"about", DrawAbout}, {"zw7j", DrawProgram}};
    for (const auto& [name, draw] : icons) {
        for (int size : {24, 48})
            Save(folder, QLatin1String(name), size, draw);
    }
    // Only the program icon gets the extra 128-pixel size.
    Save(folder, QStringLiteral("zw7j"), 128, DrawProgram);
    return 0;
}
