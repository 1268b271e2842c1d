#pragma once

// A standard curve: the sizes of a marker's bands against the distances they
// ran, through which the size of any other band of the same gel is read off
// its distance. Sizes fall with distance roughly as a straight line through
// the logarithm of the size, which a least-squares line follows; a curve from
// marker point to marker point follows a real gel better near the ends.

#include <optional>
#include <span>
#include <vector>

namespace bandex {

enum class CurveKind {
    StraightLine, // log size against distance, fitted by least squares
    PointToPoint, // straight on the log scale between neighbouring marker points
};

// One marker band: how far it ran (ruler units) and its size (base pairs).
struct MarkerPoint {
    double distance = 0.0;
    double size = 0.0;
    friend bool operator==(const MarkerPoint&, const MarkerPoint&) = default;
};

struct StandardCurve {
    CurveKind kind = CurveKind::StraightLine;
    // The points the curve goes through, by distance; bands typed at the same
    // distance are one point at the mean of their logarithms.
    std::vector<MarkerPoint> points;
    // The least-squares line: log10 size = intercept + slope * distance.
    double intercept = 0.0;
    double slope = 0.0;
    // How closely the line follows the points (1: exactly); nothing when
    // every point has the same size.
    std::optional<double> rSquared;
};

// The curve through the points, or nothing when fewer than two different
// distances are given. Points whose distance or size is not a finite
// positive number (distance 0 is allowed) are left out.
std::optional<StandardCurve> FitStandardCurve(std::span<const MarkerPoint> points, CurveKind kind);

// The decimal logarithm of the size the curve gives at a distance. Beyond
// the first and the last point the curve goes on as its end: the line itself,
// or the segment between the two outermost points on that side.
double CurveLogSize(const StandardCurve& curve, double distance);

struct SizeReading {
    double size = 0.0; // base pairs
    bool beyondMarkers = false; // outside the distances of the marker bands: extrapolated
};

// The size read off the curve at a distance. An extrapolated size is held
// between 1 bp and 10^9 bp, so a curve that the points barely determine
// never gives an infinite or vanishing size.
SizeReading ReadSize(const StandardCurve& curve, double distance);

// True when the points, taken by distance, have sizes that fall: a band
// never ran further than a smaller one. A typing slip usually breaks this.
bool SizesFallWithDistance(const StandardCurve& curve);

} // namespace bandex
