// A photograph of a full 7-track gel (1199 kept band positions) drawn into
// the photo window's picture, with its ruler, as Retrieve photo does; and a
// ruler moved by one pixel, as an arrow key does.

#include "core/graphics/drawing_primitives.h"
#include "core/graphics/photo_drawing.h"
#include "core/numbers/controls.h"
#include "core/numbers/windows.h"
#include "facade/facade.h"
#include "facade/program_drawing.h"

#include <benchmark/benchmark.h>

namespace {

using namespace bandex;

// Tracks 1..7 each claim 172 bands, but all positions go into one flat vector that stops at
// kMaxPhotoPositions, so the last track loses some while its bandCount still says 172. Positions
// are 2 + (j*7 + e*13) % 370, which lies in 2..371; for e = 1 and j = 0 that is 15.
Photo FullSevenTrackPhoto() {
    Photo photo;
    photo.trackCount = 7;
    photo.gelNumber = 12;
    for (int32_t e = 1; e <= 7; ++e) {
        photo.loaded[static_cast<size_t>(e)] = true;
        photo.bandCount[static_cast<size_t>(e)] = 172;
        for (int32_t j = 0; j < 172 && static_cast<int32_t>(photo.positions.size()) < kMaxPhotoPositions; ++j)
            photo.positions.push_back(2 + (j * 7 + e * 13) % 370);
    }
    // Counted from the kept positions, not from 7 * 172.
    photo.bandTotal = static_cast<int32_t>(photo.positions.size());
    return photo;
}

void BM_PhotoWithRulerSevenTracks(benchmark::State& state) {
    const Photo photo = FullSevenTrackPhoto();
    Drawing& drawing = ProgramDrawing();
    OpenWindow(window::kPhotograph, 0);
    // Each drawing comes after the selection of its control: the photo between BeginImage and
    // EndImage, then the ruler.
    for (auto _ : state) {
        SelectControl(window::kPhotograph, control::photograph::kPhoto);
        BeginImage(drawing);
        DrawPhoto(drawing, photo);
        EndImage(drawing);
        SelectControl(window::kPhotograph, control::photograph::kRuler);
        DrawRuler(drawing);
    }
    CloseWindow(window::kPhotograph);
    state.counters["band positions"] = photo.bandTotal;
}
BENCHMARK(BM_PhotoWithRulerSevenTracks)->Unit(benchmark::kMillisecond);

void BM_RulerMovedOnePixel(benchmark::State& state) {
    OpenWindow(window::kPhotograph, 0);
    SelectControl(window::kPhotograph, control::photograph::kRuler);
    // The ruler is drawn once before timing, so each move acts on a ruler already shown.
    DrawRuler(ProgramDrawing());
    int32_t left = kRulerHomeLeft;
    for (auto _ : state) {
        // Alternates between home and home + 1, so every iteration is a one-pixel move, out and
        // then back.
        left = left == kRulerHomeLeft ? kRulerHomeLeft + 1 : kRulerHomeLeft;
        SelectControl(window::kPhotograph, control::photograph::kRuler);
        // Top comes first, then left.
        MoveControl(kRulerHomeTop, left, 0);
    }
    CloseWindow(window::kPhotograph);
}
BENCHMARK(BM_RulerMovedOnePixel)->Unit(benchmark::kMicrosecond);

} // namespace
