/*
 * Fits standard curves and reads sizes off them. FitStandardCurve first merges the usable points
 * by distance, which decides whether a curve exists and gives the point-to-point segments. It then
 * fits the least-squares line over the unmerged points, so the line weighs every band while the
 * segments see one point per distance. CurveLogSize picks the line or a segment by kind; ReadSize
 * flags extrapolation against the merged points and holds the result between 1 and 10^9 bp.
 * SizesFallWithDistance checks the order of the merged points.
 */
#include "core/sizes/standard_curve.h"

#include <algorithm>
#include <cmath>

namespace bandex {
namespace {

constexpr double kSmallestLogSize = 0.0; // 1 bp
constexpr double kLargestLogSize = 9.0; // 10^9 bp

// A size of zero or below is refused because its logarithm would not be finite; distance 0 is
// allowed.
bool Usable(const MarkerPoint& point) {
    return std::isfinite(point.distance) && point.distance >= 0.0 && std::isfinite(point.size)
        && point.size > 0.0;
}

// The points by distance, those at one distance merged at the mean of their
// logarithms (a geometric mean of their sizes).
std::vector<MarkerPoint> MergedByDistance(std::span<const MarkerPoint> points) {
    std::vector<MarkerPoint> usable;
    for (const MarkerPoint& point : points)
        if (Usable(point)) usable.push_back(point);
    // Sorting puts equal distances next to each other, which the merge loop below relies on.
    std::stable_sort(usable.begin(), usable.end(),
        [](const MarkerPoint& a, const MarkerPoint& b) { return a.distance < b.distance; });
    std::vector<MarkerPoint> merged;
    for (std::size_t i = 0; i < usable.size();) {
        std::size_t j = i;
        double logSum = 0.0;
        for (; j < usable.size() && usable[j].distance == usable[i].distance; ++j)
            logSum += std::log10(usable[j].size);
        // Example: 1000 bp and 10000 bp both at distance 3 merge to 10^((3+4)/2), about 3162 bp.
        merged.push_back({ usable[i].distance, std::pow(10.0, logSum / static_cast<double>(j - i)) });
        i = j;
    }
    return merged;
}

// Least squares of log10 size on distance over every usable point (each
// band counts, also where two ran to one distance).
void FitLine(std::span<const MarkerPoint> points, StandardCurve& curve) {
    // Only called after merging found two distinct distances, so n is at least 2 and sxx is above
    // 0: neither division below is by zero.
    double n = 0, sx = 0, sy = 0;
    for (const MarkerPoint& p : points) {
        if (!Usable(p)) continue;
        n += 1;
        sx += p.distance;
        sy += std::log10(p.size);
    }
    const double meanX = sx / n, meanY = sy / n;
    double sxx = 0, sxy = 0, syy = 0;
    for (const MarkerPoint& p : points) {
        if (!Usable(p)) continue;
        const double dx = p.distance - meanX, dy = std::log10(p.size) - meanY;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
    }
    curve.slope = sxy / sxx;
    curve.intercept = meanY - curve.slope * meanX;
    // When every size is equal syy is 0 and rSquared stays empty; otherwise it is the squared
    // correlation coefficient.
    if (syy > 0.0) curve.rSquared = (sxy * sxy) / (sxx * syy);
}

// Straight line on the log scale through a and b, extended beyond them; merging guarantees
// different distances, so the divisor is not zero.
double LogAt(const MarkerPoint& a, const MarkerPoint& b, double distance) {
    const double ya = std::log10(a.size), yb = std::log10(b.size);
    return ya + (yb - ya) * (distance - a.distance) / (b.distance - a.distance);
}

} // namespace

std::optional<StandardCurve> FitStandardCurve(std::span<const MarkerPoint> points, CurveKind kind) {
    StandardCurve curve;
    curve.kind = kind;
    curve.points = MergedByDistance(points);
    // No usable points, or all of them at one distance, give no curve.
    if (curve.points.size() < 2) return std::nullopt;
    FitLine(points, curve);
    return curve;
}

double CurveLogSize(const StandardCurve& curve, double distance) {
    // A point-to-point curve with fewer than two points falls back to the line.
    if (curve.kind == CurveKind::StraightLine || curve.points.size() < 2)
        return curve.intercept + curve.slope * distance;
    const std::vector<MarkerPoint>& p = curve.points;
    // The segment that holds the distance, or the end segment on its side.
    std::size_t i = 0;
    while (i + 2 < p.size() && distance > p[i + 1].distance) ++i;
    // Example with points at 2, 5 and 9: distance 1 keeps i at 0 and uses 2 to 5; distances 7 and
    // 12 both move i to 1 and use 5 to 9, because i stops at size minus 2.
    return LogAt(p[i], p[i + 1], distance);
}

SizeReading ReadSize(const StandardCurve& curve, double distance) {
    SizeReading reading;
    // Extrapolation is judged against the span of the merged points, for either kind of curve.
    reading.beyondMarkers = curve.points.empty() || distance < curve.points.front().distance
        || distance > curve.points.back().distance;
    double logSize = CurveLogSize(curve, distance);
    // An infinite logarithm goes to the matching end; NaN fails the comparison and gets the
    // smallest size.
    if (!std::isfinite(logSize)) logSize = logSize > 0 ? kLargestLogSize : kSmallestLogSize;
    // The clamp applies to finite logarithms as well, so no reading falls below 1 bp or rises
    // above 10^9 bp.
    reading.size = std::pow(10.0, std::clamp(logSize, kSmallestLogSize, kLargestLogSize));
    return reading;
}

bool SizesFallWithDistance(const StandardCurve& curve) {
    for (std::size_t i = 1; i < curve.points.size(); ++i)
        if (curve.points[i].size >= curve.points[i - 1].size) return false;
    return true;
}

} // namespace bandex
