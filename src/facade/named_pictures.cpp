/*
 * Draws the program's fixed illustrations with QPainter, chosen by name. PaintNamedPicture saves
 * the painter, turns on antialiasing and hands the name to one drawing routine, then restores the
 * painter. The routines share the colour constants, PictureFont and BandDistance. BandDistance
 * turns a fragment size in base pairs into a distance along a run, so the welcome gel, the about
 * plate and the tutorial and help scenes place bands by the same log-linear rule. DrawScene takes
 * every name the dispatcher does not match itself, and draws its frame before it checks the name.
 */
#include "facade/named_pictures.h"

#include "core/bench/enzymes.h"
#include "facade/application.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <vector>

namespace bandex {
namespace {

// Colours shared by the pictures: the gel body, the glowing bands, the buffer tank, and the ink
// for outlines and text.
const QColor kGelColour(38, 52, 64);
const QColor kBandColour(255, 214, 120);
const QColor kTankColour(196, 222, 240);
const QColor kInk(20, 20, 20);

// Every picture's text uses the application's default family, so only the size and the weight vary
// from picture to picture.
QFont PictureFont(int points, bool bold = false) {
    QFont font(DefaultFontFamily(), points);
    font.setBold(bold);
    return font;
}

// Distance a band of `size` base pairs runs along a gel of `length`:
// log-linear, so that 100 bp reaches the far end and 30000 bp barely moves.
double BandDistance(double size, double length) {
    // The log of 30000 is about 4.477 and the log of 100 is 2, so the span is about 2.477. A 1000
    // bp band gets t = (4.477 - 3) / 2.477 ≈ 0.596, which is about 119 pixels on a 200-pixel run.
    // A size of 0 gives log10 = -inf, so t = +inf.
    double t = (std::log10(30000.0) - std::log10(size)) / (std::log10(30000.0) - std::log10(100.0));
    // Clamping pins sizes above 30000 at the start of the run and sizes below 100 at its far end.
    return std::clamp(t, 0.0, 1.0) * length;
}

// A horizontal gel: slots at the left edge, bands running to the right.
void DrawGel(QPainter& painter, const QRectF& area, const std::vector<std::vector<int>>& lanes) {
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(kTankColour);
    painter.drawRoundedRect(area, 6, 6);
    // The 14-pixel margins left and right of the gel are the strips where the minus and plus signs
    // are written at the end.
    QRectF gel = area.adjusted(14, 8, -14, -8);
    painter.setBrush(kGelColour);
    painter.drawRect(gel);
    // With no lanes the function returns before the signs are drawn, so only the tank and the
    // empty gel appear.
    if (lanes.empty()) return;
    // Each lane gets an equal share of the gel's height. Its slot and bands fill the middle 60% of
    // that share, starting 20% down, which leaves a dark gap between lanes.
    double laneHeight = gel.height() / static_cast<double>(lanes.size());
    // Bands start 10 pixels into the gel. A band at the full run ends at 10 + (width - 16) + 2.5 =
    // width - 3.5, so it stays inside the gel.
    double runLength = gel.width() - 16;
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        double top = gel.top() + static_cast<double>(lane) * laneHeight + laneHeight * 0.2;
        double height = laneHeight * 0.6;
        // Without a pen the slot and bands are filled rectangles with no outline. The pen is set
        // again before the signs are drawn.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(90, 110, 125));
        painter.drawRect(QRectF(gel.left() + 4, top, 3, height)); // the slot
        painter.setBrush(kBandColour);
        // An empty list of sizes leaves the lane with only its slot, which is how an unloaded gel
        // is drawn.
        for (int size : lanes[lane])
            painter.drawRect(QRectF(gel.left() + 10 + BandDistance(size, runLength), top, 2.5, height));
    }
    painter.setPen(kInk);
    painter.setFont(PictureFont(9, true));
    painter.drawText(
        QRectF(area.left(), area.top(), 14, area.height()), Qt::AlignCenter, QStringLiteral("\u2212"));
    painter.drawText(
        QRectF(area.right() - 14, area.top(), 14, area.height()), Qt::AlignCenter, QStringLiteral("+"));
}

// A pipette seen from the side, its tip at `tip`, `scale` times full size.
void DrawPipette(QPainter& painter, QPointF tip, double scale = 1.0) {
    // Offsets are written for a full-size pipette and scaled about the tip, so the tip stays where
    // it is given. At scale 0.5 the top of the button is 39 pixels above the tip instead of 78.
    auto at = [&](double x, double y) { return tip + QPointF(x * scale, y * scale); };
    // The body tapers from the tip to a barrel 12 units wide at 22 units up, and the barrel rises
    // to 60 units. The button above it is 18 wide and reaches 78.
    QPainterPath body;
    body.moveTo(tip);
    body.lineTo(at(6, -22));
    body.lineTo(at(6, -60));
    body.lineTo(at(-6, -60));
    body.lineTo(at(-6, -22));
    body.closeSubpath();
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(QColor(240, 240, 240));
    painter.drawPath(body);
    painter.setBrush(QColor(80, 140, 200));
    // The button's corner radius scales too, so a small pipette keeps the same shape.
    painter.drawRoundedRect(QRectF(at(-9, -78), at(9, -60)), 4 * scale, 4 * scale);
}

// A ruler with a tick every 6 pixels and numbers every 60.
void DrawRulerSketch(QPainter& painter, const QRectF& area) {
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(area);
    painter.setFont(PictureFont(7));
    // i counts ticks, so x = 6 * i. The loop stops before the right edge, so no tick is drawn on
    // the border itself.
    for (int x = 6, i = 1; x < area.width(); x += 6, ++i) {
        // Every tenth tick (every 60 pixels) is 10 long, every fifth is 7, and the rest are 4.
        double length = i % 10 == 0 ? 10 : i % 5 == 0 ? 7 : 4;
        painter.drawLine(
            QPointF(area.left() + x, area.bottom()), QPointF(area.left() + x, area.bottom() - length));
        // A number appears at every tenth tick and counts up by two: "2" at x = 60, "4" at x =
        // 120.
        if (i % 10 == 0)
            painter.drawText(QPointF(area.left() + x - 3, area.top() + 10), QString::number(i / 10 * 2));
    }
}

void DrawCaption(QPainter& painter, const QRectF& area, const QString& text) {
    painter.setPen(kInk);
    painter.setFont(PictureFont(10, true));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text);
}

// The three size markers of the bench's marker table as lists of band
// sizes. The two largest lambda fragments are labelled with their true sizes;
// on the gel they run as if smaller.
void DrawMarkers(QPainter& painter, const QSizeF& size) {
    // One equal column per entry of the marker table. With three markers on a 300-wide picture,
    // each column is 100 pixels.
    double columnWidth = size.width() / kMarkerCount;
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the 1-pixel antialiased frame on pixel centres, so it draws sharp
    // instead of as a blurred 2-pixel line.
    painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    // The rule at y = 30 separates the headings, drawn between y = 6 and 26, from the bands below.
    painter.drawLine(QPointF(8, 30), QPointF(size.width() - 8, 30));
    for (int c = 0; c < kMarkerCount; ++c) {
        const Marker& marker = MarkerTable[static_cast<std::size_t>(c)];
        double left = c * columnWidth;
        painter.setFont(PictureFont(9, true));
        // The heading is read as UTF-8 with its explicit length, so it needs no terminating null.
        painter.drawText(QRectF(left, 6, columnWidth, 20), Qt::AlignCenter,
            QString::fromUtf8(
                marker.pictureHeading.data(), static_cast<qsizetype>(marker.pictureHeading.size())));
        painter.setFont(PictureFont(9));
        double y = 38;
        // Each band takes a 15-pixel row starting at y = 38, so the third band (band 2) starts at
        // y = 68. A 4-pixel bar sits 5 pixels into the row, with its label right-aligned beside
        // it.
        for (int32_t band = 0; band < marker.count; ++band) {
            painter.fillRect(QRectF(left + 14, y + 5, 22, 4), kInk);
            painter.drawText(QRectF(left + 40, y, 54, 15), Qt::AlignRight | Qt::AlignVCenter,
                QString::number(MarkerBandLabel(marker, band)));
            y += 15;
        }
    }
    // The footnote occupies the bottom 22 pixels of the picture.
    painter.setFont(PictureFont(8));
    painter.drawText(QRectF(0, size.height() - 22, size.width(), 18), Qt::AlignCenter,
        QStringLiteral("Fragment sizes in base pairs"));
}

void DrawWelcome(QPainter& painter, const QSizeF& size) {
    // The window colour from the application palette is filled first, so the picture blends into
    // whatever theme the window uses.
    painter.fillRect(QRectF(QPointF(0, 0), size), QApplication::palette().window());
    // The gel starts 24 pixels down. The pipette at scale 0.42 reaches about 78 * 0.42 ≈ 33 pixels
    // above its tip at y = 38, so its button rises into that top strip.
    DrawGel(painter, QRectF(4, 24, size.width() - 8, size.height() - 28),
        { { 8510, 4840, 2810, 1800, 1160, 720, 360 }, { 6000, 2400, 900 }, { 14000, 5500, 3000 },
            { 9400, 2300, 560 } });
    DrawPipette(painter, QPointF(44, 38), 0.42);
}

// A small double helix: the instructor's entry on the welcome window.
void DrawHelix(QPainter& painter, const QSizeF& size) {
    // Seventeen points, i = 0 to 16, trace one full sine period down the height. Strand A swings
    // between x = 2 and x = w - 2.
    double w = size.width(), h = size.height();
    QPainterPath strandA, strandB;
    for (int i = 0; i <= 16; ++i) {
        double y = h * i / 16.0;
        double x = w / 2 + (w / 2 - 2) * std::sin(i / 16.0 * 2 * M_PI);
        // Strand B mirrors strand A about the vertical centre. At i = 4 strand A is at w - 2 and
        // strand B at 2, and the strands cross at the centre at i = 0, 8 and 16.
        double x2 = w - x;
        // The first point starts each path, and every later point extends it.
        if (i == 0) {
            strandA.moveTo(x, y);
            strandB.moveTo(x2, y);
        } else {
            strandA.lineTo(x, y);
            strandB.lineTo(x2, y);
        }
    }
    painter.setPen(QPen(QColor(60, 90, 160), 1.2));
    painter.drawPath(strandA);
    painter.setPen(QPen(QColor(190, 70, 60), 1.2));
    painter.drawPath(strandB);
}

void DrawAbout(QPainter& painter, const QSizeF& size) {
    // A dark plate inset 4 pixels with three fixed lanes, without the tank or electrode signs that
    // DrawGel adds.
    QRectF area(4, 4, size.width() - 8, size.height() - 8);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(kGelColour);
    painter.drawRoundedRect(area, 8, 8);
    painter.setPen(Qt::NoPen);
    const std::vector<std::vector<int>> lanes
        = { { 9000, 3500, 1200 }, { 6000, 2000, 700 }, { 14000, 4000, 2500, 500 } };
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        // Lanes start 14 pixels below the plate's top and are 26 pixels apart. Each lane is 16
        // high, leaving a 10-pixel gap between lanes.
        double top = area.top() + 14 + static_cast<double>(lane) * 26;
        painter.setBrush(QColor(90, 110, 125));
        painter.drawRect(QRectF(area.left() + 8, top, 3, 16));
        painter.setBrush(kBandColour);
        for (int bp : lanes[lane])
            painter.drawRect(QRectF(area.left() + 14 + BandDistance(bp, area.width() - 24), top, 2.5, 16));
    }
}

void DrawRestrictionMapSketch(QPainter& painter, const QRectF& area) {
    painter.setPen(QPen(kInk, 2));
    // The map is one thick line across the area's vertical centre.
    double y = area.center().y();
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    painter.setFont(PictureFont(9, true));
    const std::pair<double, const char*> sites[]
        = { { 0.12, "E" }, { 0.3, "B" }, { 0.47, "H" }, { 0.71, "E" }, { 0.88, "P" } };
    // Each site sits at a fixed fraction of the width: at 0.3 of a 400-pixel area the cut mark is
    // 120 pixels in. Its letter is centred in a box 14 to 32 pixels above the line.
    for (auto [at, letter] : sites) {
        double x = area.left() + at * area.width();
        painter.drawLine(QPointF(x, y - 10), QPointF(x, y + 10));
        painter.drawText(QRectF(x - 10, y - 32, 20, 18), Qt::AlignCenter, QString::fromLatin1(letter));
    }
}

// Scenes of the tutorial and help screens: what each screen talks about.
void DrawScene(QPainter& painter, const QSizeF& size, const QString& name) {
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    // The gel leaves 40 pixels on each side, 70 pixels at the top for the caption and the ruler,
    // and 14 pixels at the bottom.
    QRectF gel(40, 70, size.width() - 80, size.height() - 84);
    // The shared digests feed tutorial-2, the last three lanes of help-3 and the photograph in
    // help-4.
    const std::vector<std::vector<int>> digests = { { 8510, 4840, 2810, 1800, 1160, 720, 360 },
        { 7000, 3100, 1900 }, { 9000, 2400 }, { 5200, 4100, 2600, 800 } };
    if (name == QLatin1String("tutorial-1")) {
        DrawCaption(painter, QRectF(12, 10, size.width() - 24, 40), QStringLiteral("Pour, cut and load"));
        // Four empty lanes: slots and no bands, to show a gel still being loaded.
        DrawGel(painter, gel, { {}, {}, {}, {} });
        DrawPipette(painter, QPointF(gel.left() + 20, gel.top() + 24), 0.6);
    } else if (name == QLatin1String("tutorial-2")) {
        DrawCaption(
            painter, QRectF(12, 10, size.width() - 24, 40), QStringLiteral("Run, photograph and measure"));
        DrawGel(painter, gel, digests);
        DrawRulerSketch(painter, QRectF(gel.left() + 24, gel.top() - 22, gel.width() - 48, 18));
    } else if (name == QLatin1String("help-1")) {
        DrawCaption(painter, QRectF(12, 10, size.width() - 24, 40), QStringLiteral("The workbench"));
        // Five empty lanes, with a larger pipette near the right edge.
        DrawGel(painter, gel, { {}, {}, {}, {}, {} });
        DrawPipette(painter, QPointF(size.width() - 22, gel.top() + 60), 0.8);
    } else if (name == QLatin1String("help-2")) {
        DrawCaption(
            painter, QRectF(12, 10, size.width() - 24, 40), QStringLiteral("Small fragments run further"));
        // One band per lane with sizes falling, so the bands step to the right lane by lane. t ≈
        // 0.07 for 20000 bp and t ≈ 0.72 for 500 bp.
        DrawGel(painter, gel, { { 20000 }, { 9000 }, { 4000 }, { 1500 }, { 500 } });
    } else if (name == QLatin1String("help-3")) {
        DrawCaption(
            painter, QRectF(12, 10, size.width() - 24, 40), QStringLiteral("A marker beside the digests"));
        // The first marker's first count sizes become lane 0, beside three of the shared digests.
        const Marker& spp1 = MarkerTable[0];
        DrawGel(painter, gel,
            { std::vector<int>(spp1.sizes.begin(), spp1.sizes.begin() + spp1.count), digests[1], digests[2],
                digests[3] });
    } else if (name == QLatin1String("help-4")) {
        DrawCaption(painter, QRectF(12, 10, size.width() - 24, 40), QStringLiteral("Measuring a photograph"));
        QRectF photo = gel.adjusted(0, 10, 0, 0);
        painter.setPen(QPen(kInk, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(photo);
        for (std::size_t lane = 0; lane < digests.size(); ++lane) {
            double top = photo.top() + 10 + static_cast<double>(lane) * 30;
            painter.drawLine(QPointF(photo.left() + 10, top), QPointF(photo.left() + 10, top + 20));
            for (int bp : digests[lane]) {
                double x = photo.left() + 16 + BandDistance(bp, photo.width() - 30);
                painter.drawLine(QPointF(x, top), QPointF(x, top + 20));
            }
        }
        // The ruler sits 26 pixels above the photograph and is 20 pixels narrower than it.
        DrawRulerSketch(painter, QRectF(photo.left() + 10, photo.top() - 26, photo.width() - 20, 18));
    } else if (name == QLatin1String("help-5")) {
        DrawCaption(
            painter, QRectF(12, 10, size.width() - 24, 40), QStringLiteral("From fragment sizes to a map"));
        // The map uses the gel area narrowed by 10 pixels on each side.
        DrawRestrictionMapSketch(painter, gel.adjusted(10, 0, -10, 0));
    }
}

} // namespace

void PaintNamedPicture(const QString& name, QPainter& painter, QSizeF size) {
    // Saving and restoring around the drawing gives the caller back its own pen, brush, font and
    // render hints. The routines change all of these and never reset them.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Four names have their own routines, and every other name goes to DrawScene.
    if (name == QLatin1String("markers"))
        DrawMarkers(painter, size);
    else if (name == QLatin1String("welcome"))
        DrawWelcome(painter, size);
    else if (name == QLatin1String("welcome-small"))
        DrawHelix(painter, size);
    else if (name == QLatin1String("about"))
        DrawAbout(painter, size);
    else
        DrawScene(painter, size, name);
    painter.restore();
}

} // namespace bandex
