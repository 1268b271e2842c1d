/*
 * Hashes a password's byte codes through a permutation table. Mode 1 seeds the shared generator
 * from the codes and scatters 1..256 over the table. Both modes then mix the table values forward
 * into a new seed and backward into t. Finally they skip one draw per code and add t to the next
 * draw.
 */
#include "core/identity/password_hash.h"

namespace bandex {

std::vector<uint8_t> PasswordCodes(std::string_view password) {
    const std::string_view kept = password.substr(0, kPasswordMax);
    return { kept.begin(), kept.end() };
}

namespace {

void BuildTable(std::span<const uint8_t> codes, PasswordTable& table, LaggedGenerator& generator) {
    int32_t s = 17;
    for (const uint8_t c : codes) s = WrapAdd(WrapMultiply(3, s), c);
    SeedGenerator(generator, WrapAdd(s, 4173529));
    table.fill(0);
    for (int32_t k = 1; k <= 256; ++k) {
        int32_t slot = -1;
        for (int32_t draw = 0; draw < kMaxTableDraws && slot < 0; ++draw) {
            const int32_t r = NextRandom(generator) % 256;
            if (table[r + 1] == 0) slot = r + 1;
        }
        // This loop is reached only when 2^20 random draws found no free slot. It takes the lowest
        // free slot, so each k still gets a place.
        for (int32_t free = 1; slot < 0 && free <= 256; ++free) {
            if (table[free] == 0) slot = free;
        }
        table[slot] = k;
    }
}

} // namespace

int32_t HashPassword(
    int32_t mode, std::span<const uint8_t> codes, PasswordTable& table, LaggedGenerator& generator) {
    if (mode == 1) BuildTable(codes, table, generator);
    table[0] = 0;

    int32_t s = 17;
    for (const uint8_t c : codes) s = WrapAdd(WrapMultiply(3, s), table[c]);
    SeedGenerator(generator, WrapAdd(s, 8250617));

    int32_t t = 6;
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) t = WrapAdd(WrapMultiply(3, t), table[*it]);

    for (std::size_t j = 0; j < codes.size(); ++j) NextRandom(generator);
    const int32_t r = NextRandom(generator); // 0..32767, its own absolute value
    return WrapAdd(r, t);
}

} // namespace bandex
