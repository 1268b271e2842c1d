#include "core/files/map_text.h"

#include "core/bench/enzymes.h"
#include "core/graphics/map_origin.h"

#include <algorithm>
#include <cstring>

namespace bandex {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Collects a block in a small buffer and hands it to the output string in a
// few large appends: a class's answer key is close to a million short lines.
class BlockWriter {
public:
    explicit BlockWriter(std::string& out)
        : out_(out) { }
    BlockWriter(const BlockWriter&) = delete;
    BlockWriter& operator=(const BlockWriter&) = delete;
    ~BlockWriter() { Flush(); }

    void Text(std::string_view text) {
        if (text.size() > kRoom) {
            Flush();
            out_.append(text);
            return;
        }
        MakeRoom(text.size());
        std::memcpy(buffer_ + used_, text.data(), text.size());
        used_ += text.size();
    }

    void Spaces(std::size_t count) {
        while (count > 0) {
            const std::size_t part = std::min(count, kRoom);
            MakeRoom(part);
            std::memset(buffer_ + used_, ' ', part);
            used_ += part;
            count -= part;
        }
    }

    // A number right-aligned in width; a longer number is written whole. Up
    // to the widest field the number and its blanks are laid out in a local
    // field first, so the buffer gets one copy.
    void Right(int64_t value, std::size_t width) {
        char field[kWidestField];
        std::memset(field, ' ', sizeof field); // constant size: a few vector stores
        char* const end = field + sizeof field;
        char* first = end;
        uint64_t magnitude = value < 0 ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        do {
            *--first = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0) *--first = '-';
        const auto length = static_cast<std::size_t>(end - first);
        if (length < width && width <= kWidestField) {
            first = end - width;
        } else if (length < width) {
            Spaces(width - length);
        }
        Text(std::string_view(first, static_cast<std::size_t>(end - first)));
    }

    void Line(std::string_view text) {
        Text(text);
        Text(kLineEnd);
    }

    void Flush() {
        out_.append(buffer_, used_);
        used_ = 0;
    }

private:
    static constexpr std::size_t kRoom = 4096;
    static constexpr std::size_t kWidestField = 32;

    void MakeRoom(std::size_t size) {
        if (size > kRoom - used_) Flush();
    }

    std::string& out_;
    char buffer_[kRoom];
    std::size_t used_ = 0;
};

void AppendSiteLine(BlockWriter& out, int64_t position, int32_t enzyme) {
    out.Right(position, 12);
    out.Text("   ");
    out.Line(EnzymeName(enzyme));
}

void AppendFragmentLine(BlockWriter& out, int64_t size) {
    out.Right(size, 25);
    out.Text(kLineEnd);
}

bool Shown(const Molecule& m, const MapSettings& settings, int32_t site) {
    const int32_t enzyme = m.siteEnzymes[site];
    return enzyme >= 1 && enzyme <= kEnzymeCount && settings.shownEnzymes[enzyme - 1];
}

void AppendLinearListing(BlockWriter& out, const Molecule& m, const MapSettings& settings) {
    const int32_t n = m.siteCount;
    if (settings.mirror >= 0) {
        int32_t previous = 0; // the left end
        for (int32_t j = 1; j <= n; ++j) {
            if (!Shown(m, settings, j)) continue;
            AppendFragmentLine(out, m.sitePositions[j] - m.sitePositions[previous]);
            AppendSiteLine(out, m.sitePositions[j], m.siteEnzymes[j]);
            previous = j;
        }
        AppendFragmentLine(out, m.length - m.sitePositions[previous]);
        return;
    }
    int32_t previous = n + 1; // the right end
    for (int32_t j = n; j >= 1; --j) {
        if (!Shown(m, settings, j)) continue;
        AppendFragmentLine(out, m.sitePositions[previous] - m.sitePositions[j]);
        AppendSiteLine(out, m.length - m.sitePositions[j], m.siteEnzymes[j]);
        previous = j;
    }
    AppendFragmentLine(out, m.sitePositions[previous]);
}

// From the origin at position 0 round the circle to the origin again; the
// origin closes the listing at L only when its own enzyme is shown.
void AppendCircularListing(BlockWriter& out, const Molecule& m, const MapSettings& settings, int32_t origin) {
    const int32_t n = m.siteCount;
    AppendSiteLine(out, 0, m.siteEnzymes[origin]);
    if (n < 1 || origin < 1 || origin > n) return;
    const int32_t direction = settings.mirror >= 0 ? 1 : -1;
    int64_t total = 0;
    int32_t previous = origin;
    int32_t j = origin;
    for (int32_t step = 0; step < n; ++step) {
        j += direction;
        if (j > n) j = 1;
        if (j < 1) j = n;
        if (!Shown(m, settings, j)) continue;
        int64_t distance = direction * static_cast<int64_t>(m.sitePositions[j] - m.sitePositions[previous]);
        // Crossing position 0 (or going round once to the origin) adds the whole length.
        const bool crossed = direction > 0 ? j <= previous : j >= previous;
        if (crossed) distance += m.length;
        total += distance;
        AppendFragmentLine(out, distance);
        AppendSiteLine(out, total, m.siteEnzymes[j]);
        previous = j;
    }
}

} // namespace

void AppendMapText(std::string& text, const Molecule& molecule, const MapSettings& settings,
    const MapResult& result, const MapTextHeader& header) {
    BlockWriter out(text);
    out.Text(kLineEnd);
    out.Text(kLineEnd);
    out.Line("$");
    if (header.trial) {
        out.Line("TRIAL SEQUENCE");
    } else {
        if (!header.studentName.empty()) {
            out.Text("Student Name:  ");
            out.Line(std::string_view(header.studentName).substr(0, kAnswersRecordTextMax));
        }
        out.Text("Student No.  ");
        out.Right(header.studentNumber, 6);
        out.Text(kLineEnd);
    }
    out.Text(kLineEnd);
    out.Text("Length =");
    out.Right(molecule.length, 6);
    out.Text(kLineEnd);
    out.Line(molecule.circular ? "CIRCULAR" : "LINEAR");
    out.Text(kLineEnd);

    if (molecule.circular) {
        AppendCircularListing(out, molecule, settings, result.originSite);
    } else {
        AppendLinearListing(out, molecule, settings);
    }

    out.Text(kLineEnd);
    out.Line("Number of sites per enzyme");
    out.Text(kLineEnd);
    int32_t total = 0;
    for (int32_t e = 1; e <= kEnzymeCount; ++e) {
        if (!settings.shownEnzymes[e - 1]) continue;
        const std::string_view name = EnzymeName(e);
        out.Text("   ");
        out.Text(name);
        if (name.size() < 12) out.Spaces(12 - name.size());
        out.Right(molecule.sitesPerEnzyme[e], 3);
        out.Text(kLineEnd);
        total += molecule.sitesPerEnzyme[e];
    }
    out.Text("   Total       ");
    out.Right(total, 3);
    out.Text(kLineEnd);
}

void AppendTeacherAnswers(
    std::string& out, const Molecule& molecule, MapSettings& settings, const MapTextHeader& header) {
    settings.defaultApex = LowestShownEnzyme(settings.shownEnzymes);
    settings.apexOccurrence = 0;
    settings.advanceOrigin = true;
    const MapResult result = ComputeMapResult(settings, molecule);
    AppendMapText(out, molecule, settings, result, header);
}

} // namespace bandex
