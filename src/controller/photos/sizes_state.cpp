/*
 * Holds the single sizes record and finds pages in it by comparing photographs; an unset or
 * out-of-range shown index gives no page.
 */
#include "controller/photos/sizes_state.h"

#include <algorithm>

namespace bandex {

SizesState& CurrentSizes() {
    static SizesState state;
    return state;
}

SizesPage* ShownSizesPage() {
    SizesState& state = CurrentSizes();
    if (!state.shown || *state.shown >= state.pages.size()) return nullptr;
    return &state.pages[*state.shown];
}

std::size_t SizesPageFor(const Photo& photo, const PhotoStore& store) {
    std::vector<SizesPage>& pages = CurrentSizes().pages;
    // Dropping pages can move the indexes of those left, shown included, so OpenSizesWindow sets
    // shown from the index returned here.
    std::erase_if(pages, [&store](const SizesPage& page) {
        return std::find(store.photos.begin(), store.photos.end(), page.photo) == store.photos.end();
    });
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].photo == photo) return i;
    // A new page starts from SizesSheetFor(photo) and goes at the end.
    pages.push_back({ photo, SizesSheetFor(photo) });
    return pages.size() - 1;
}

} // namespace bandex
