#include "core/graphics/map_layout.h"

#include "core/graphics/map_label_space.h"
#include "core/graphics/map_origin.h"
#include "core/types/rect_geometry.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

namespace bandex {

namespace {

constexpr int32_t kTickInner = 155; // circular ticks run from radius 155 to 165
constexpr int32_t kTickOuter = 165;
constexpr int32_t kLinearTickTop = 245; // linear ticks run from y 245 to 252
constexpr int32_t kLinearTickBottom = 252;
constexpr int32_t kLineLength = kMapLineRight - kMapLineLeft;
constexpr int32_t kLetterStart = 15; // first offset of a letter label from the outline
constexpr int32_t kCircularSizeStart = 15;
constexpr int32_t kLinearSizeStart = 10;
// Every obstacle lies within a few thousand pixels of the picture, so a
// search always ends long before this; the bound only guards the loop.
constexpr int32_t kLabelSearchLimit = 100000;

int32_t RoundHalfEven(double value) {
    return static_cast<int32_t>(std::nearbyint(value));
}

// The point at radius r on the angle, clockwise from 12 o'clock, or
// anticlockwise when mirrored.
PolyPoint OnCircle(double angle, double radius, int32_t mirror) {
    return { kMapCentreX + RoundHalfEven(std::sin(angle) * radius) * mirror,
        kMapCentreY - RoundHalfEven(std::cos(angle) * radius) };
}

// The last four labels, newest first. A new label never overlaps one of them
// in the map's own sense, where touching its left or top edge counts too.
class LabelHistory {
public:
    bool Overlaps(const Rect& label) const {
        for (const Rect& older : rects_)
            if (older != Rect {} && IntersectRect(label, older)) return true;
        return false;
    }
    void Push(const Rect& label) {
        for (std::size_t i = rects_.size() - 1; i > 0; --i) rects_[i] = rects_[i - 1];
        rects_[0] = label;
    }
    const std::array<Rect, 4>& Rects() const { return rects_; }

private:
    std::array<Rect, 4> rects_ {};
};

class LabelPlacer {
public:
    explicit LabelPlacer(MapLabelSpace space)
        : space_(std::move(space)) { }

    // Tries the label at offsets first, first + 1, ... until it is clear;
    // records it as placed.
    template <typename Candidate> Rect Place(int32_t first, Candidate candidate) {
        Rect label {};
        for (int32_t d = first; d < first + kLabelSearchLimit; ++d) {
            label = candidate(d);
            if (!history_.Overlaps(label) && space_.IsFree(label)) break;
        }
        history_.Push(label);
        space_.AddLabel(label);
        return label;
    }

    const std::array<Rect, 4>& History() const { return history_.Rects(); }

private:
    MapLabelSpace space_;
    LabelHistory history_;
};

struct ShownSite {
    int32_t position = 0;
    int32_t enzyme = 0;
    double angle = 0; // circular
    int32_t x = 0; // linear
};

std::vector<ShownSite> ShownSites(const Molecule& m, const MapSettings& settings, int32_t origin) {
    std::vector<ShownSite> sites;
    const double originPosition = m.sitePositions[origin];
    const double length = m.length > 0 ? m.length : 1; // a molecule always has a length; no division by 0
    const double scale = kLineLength / length;
    for (int32_t j = 1; j <= m.siteCount; ++j) {
        const int32_t enzyme = m.siteEnzymes[j];
        if (enzyme < 1 || enzyme > kEnzymeCount || !settings.shownEnzymes[enzyme - 1]) continue;
        ShownSite site;
        site.position = m.sitePositions[j];
        site.enzyme = enzyme;
        site.angle = (site.position - originPosition) / length * (2 * std::numbers::pi);
        const int32_t along = RoundHalfEven(site.position * scale);
        site.x = settings.mirror < 0 ? kMapLineRight - along : kMapLineLeft + along;
        sites.push_back(site);
    }
    return sites;
}

MapText TextAt(int32_t x, int32_t y, std::string text) {
    return { { x, y }, std::move(text) };
}

std::vector<MapText> HeadingTexts(const MapHeading& heading, int32_t length) {
    constexpr int32_t x = kMapCentreX;
    constexpr int32_t y = kMapCentreY;
    std::vector<MapText> texts;
    if (heading.trial) {
        texts.push_back(TextAt(x - 50, y - 60, heading.trialCaption));
    } else {
        if (!heading.studentName.empty()) {
            texts.push_back(TextAt(x - 50, y - 60, heading.nameCaption));
            texts.push_back(TextAt(x, y - 60, heading.studentName));
        }
        texts.push_back(TextAt(x - 50, y - 30, heading.numberCaption));
        texts.push_back(TextAt(x, y - 30, std::to_string(heading.studentNumber)));
    }
    texts.push_back(TextAt(x - 50, y, heading.lengthCaption));
    texts.push_back(TextAt(x + 50, y, std::to_string(length)));
    if (!heading.moleculeLine.empty())
        texts.push_back(TextAt(kMapMoleculePen.x, kMapMoleculePen.y, heading.moleculeLine));
    return texts;
}

// Labels keep clear of the line that says what the map is.
void KeepClearOfMoleculeLine(MapLabelSpace& space, const MapHeading& heading, const MapTextWidth& textWidth) {
    constexpr int32_t kTextHeight = 10;
    if (heading.moleculeLine.empty()) return;
    space.AddLabel({ kMapMoleculePen.y - kTextHeight, kMapMoleculePen.x, kMapMoleculePen.y,
        kMapMoleculePen.x + textWidth(heading.moleculeLine) });
}

std::string CountText(int32_t count) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", count);
    return text;
}

std::vector<MapText> EnzymeCountTable(const Molecule& m, const MapSettings& settings) {
    std::vector<MapText> texts;
    int32_t shown = 0;
    int32_t total = 0;
    for (int32_t e = 1; e <= kEnzymeCount; ++e) {
        if (!settings.shownEnzymes[e - 1]) continue;
        const int32_t count = m.sitesPerEnzyme[e];
        if (m.circular) {
            texts.push_back(TextAt(450, 100 + 20 * shown, std::string(EnzymeName(e))));
            texts.push_back(TextAt(490, 100 + 20 * shown, CountText(count)));
        } else {
            texts.push_back(TextAt(55 + 35 * shown, 80, std::string(EnzymeName(e))));
            texts.push_back(TextAt(58 + 35 * shown, 100, CountText(count)));
        }
        total += count;
        ++shown;
    }
    if (m.circular) {
        texts.push_back(TextAt(450, 100 + 20 * shown, "Total  "));
        texts.push_back(TextAt(490, 100 + 20 * shown, std::to_string(total)));
    } else {
        texts.push_back(TextAt(55 + 35 * shown, 80, "Total"));
        texts.push_back(TextAt(55 + 35 * shown, 100, std::to_string(total)));
    }
    return texts;
}

MapLabel LetterLabel(const Rect& rect, int32_t enzyme) {
    return { rect, TextAt(rect.left + 2, rect.bottom, std::string(1, EnzymeTable[enzyme - 1].letter)) };
}

MapLabel SizeLabel(const Rect& rect, std::string text) {
    return { rect, TextAt(rect.left + 6, rect.bottom, std::move(text)) };
}

void LayOutCircle(MapLayout& layout, const std::vector<ShownSite>& sites, const MapSettings& settings,
    const MapHeading& heading, const MapTextWidth& textWidth) {
    const int32_t mirror = settings.mirror < 0 ? -1 : 1;
    MapLabelSpace space;
    KeepClearOfMoleculeLine(space, heading, textWidth);
    space.AddCircle({ kMapCentreX, kMapCentreY }, kMapRadius);
    for (const ShownSite& site : sites) {
        const MapLine tick { OnCircle(site.angle, kTickInner, mirror),
            OnCircle(site.angle, kTickOuter, mirror) };
        layout.ticks.push_back(tick);
        space.AddLine(tick.from, tick.to);
    }
    LabelPlacer placer(std::move(space));
    for (const ShownSite& site : sites) {
        const Rect rect = placer.Place(kLetterStart, [&](int32_t d) {
            const PolyPoint p = OnCircle(site.angle, kMapRadius - d, mirror);
            return Rect { p.y - 3, p.x - 4, p.y + 3, p.x + 4 };
        });
        layout.siteLabels.push_back(LetterLabel(rect, site.enzyme));
    }
    if (sites.empty()) {
        layout.result.labelHistory = placer.History();
        return;
    }
    // Fragment 0 wraps from the last shown site to the first; fragment k lies
    // between shown sites k and k + 1.
    std::vector<double> middles { (sites.back().angle + sites.front().angle + 2 * std::numbers::pi) / 2 };
    for (std::size_t k = 1; k < sites.size(); ++k)
        middles.push_back((sites[k - 1].angle + sites[k].angle) / 2);
    for (std::size_t k = 0; k < middles.size(); ++k) {
        std::string text = FragmentSizeText(layout.result.fragmentSizes[k], settings.sizeDecimals);
        const int32_t half = textWidth(text) / 2;
        const Rect rect = placer.Place(kCircularSizeStart, [&](int32_t d) {
            const PolyPoint p = OnCircle(middles[k], kMapRadius + d, mirror);
            return Rect { p.y - 3, p.x - half, p.y + 3, p.x + half };
        });
        layout.sizeLabels.push_back(SizeLabel(rect, std::move(text)));
    }
    layout.result.labelHistory = placer.History();
}

void LayOutLine(MapLayout& layout, const std::vector<ShownSite>& sites, const MapSettings& settings,
    const MapHeading& heading, const MapTextWidth& textWidth) {
    MapLabelSpace space;
    KeepClearOfMoleculeLine(space, heading, textWidth);
    space.AddLine(layout.axis.from, layout.axis.to);
    for (const ShownSite& site : sites) {
        const MapLine tick { { site.x, kLinearTickTop }, { site.x, kLinearTickBottom } };
        layout.ticks.push_back(tick);
        space.AddLine(tick.from, tick.to);
    }
    LabelPlacer placer(std::move(space));
    for (const ShownSite& site : sites) {
        const Rect rect = placer.Place(kLetterStart, [&](int32_t d) {
            return Rect { kMapLineY - d, site.x - 4, kMapLineY - d + 10, site.x + 4 };
        });
        layout.siteLabels.push_back(LetterLabel(rect, site.enzyme));
    }
    // Fragment 0 starts at the left end (the right end when mirrored),
    // fragment k lies between shown sites k and k + 1, the last one reaches
    // the other end. Without a shown site the one fragment is the whole
    // line, labelled under its middle.
    std::vector<int32_t> middles;
    if (sites.empty()) {
        middles.push_back((kMapLineLeft + kMapLineRight) / 2);
    } else {
        const bool mirrored = settings.mirror < 0;
        const int32_t startEnd = mirrored ? kMapLineRight : kMapLineLeft;
        const int32_t finishEnd = mirrored ? kMapLineLeft : kMapLineRight;
        middles.push_back((startEnd + sites.front().x) / 2);
        for (std::size_t k = 1; k < sites.size(); ++k) middles.push_back((sites[k - 1].x + sites[k].x) / 2);
        middles.push_back((sites.back().x + finishEnd) / 2);
    }
    for (std::size_t k = 0; k < middles.size(); ++k) {
        std::string text = FragmentSizeText(layout.result.fragmentSizes[k], settings.sizeDecimals);
        const int32_t half = textWidth(text) / 2;
        const Rect rect = placer.Place(kLinearSizeStart, [&](int32_t d) {
            return Rect { kMapLineY + d, middles[k] - half - 1, kMapLineY + d + 10, middles[k] + half + 1 };
        });
        layout.sizeLabels.push_back(SizeLabel(rect, std::move(text)));
    }
    layout.result.labelHistory = placer.History();
}

} // namespace

std::string FragmentSizeText(int32_t basePairs, int32_t decimals) {
    if (decimals != 1 && decimals != 2) return std::to_string(basePairs);
    // In whole steps of the last decimal shown (100 or 10 base pairs), a half
    // step rounded away from zero, in integers so that every size rounds alike.
    const int64_t step = decimals == 1 ? 100 : 10;
    const int64_t scale = decimals == 1 ? 10 : 100; // steps per kilobase pair
    const int64_t magnitude = basePairs < 0 ? -static_cast<int64_t>(basePairs) : basePairs;
    const int64_t steps = (magnitude + step / 2) / step;
    const int64_t whole = steps / scale;
    const std::string fraction = std::to_string(scale + steps % scale).substr(1); // with its leading zeros
    if (basePairs < 0) return "-" + std::to_string(whole) + "." + fraction;
    // A leading "0" is left out: 500 base pairs read ".5".
    return (whole == 0 ? std::string() : std::to_string(whole)) + "." + fraction;
}

MapLayout LayOutMap(const Molecule& molecule, MapSettings& settings, const MapHeading& heading,
    const MapTextWidth& textWidth) {
    MapLayout layout;
    layout.circular = molecule.circular;
    layout.result = ComputeMapResult(settings, molecule);
    layout.headings = HeadingTexts(heading, molecule.length);
    const std::vector<ShownSite> sites = ShownSites(molecule, settings, layout.result.originSite);
    if (molecule.circular) {
        layout.circleBox = kMapCircleBox;
        LayOutCircle(layout, sites, settings, heading, textWidth);
    } else {
        layout.axis = { { kMapLineLeft, kMapLineY }, { kMapLineRight, kMapLineY } };
        LayOutLine(layout, sites, settings, heading, textWidth);
    }
    layout.enzymeTable = EnzymeCountTable(molecule, settings);
    return layout;
}

} // namespace bandex
