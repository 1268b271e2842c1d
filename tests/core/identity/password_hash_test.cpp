/*
 * Exercises HashPassword through PasswordCodes and a LaggedGenerator. Mode 1 fills the table so
 * that slot 0 is 0 and the remaining 256 slots hold a permutation of 1..256, and it returns a
 * hash. Mode 2 hashes against a table and gives the mode-1 value again for the same password.
 * Hashing reseeds the generator passed in, so the generator's later output depends only on the
 * password.
 */
#include "core/identity/password_hash.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace bandex {
namespace {

// Uses a fresh generator each call, so the result depends only on mode, password and table.
int32_t Hash(int32_t mode, std::string_view password, PasswordTable& table) {
    LaggedGenerator generator;
    const std::vector<uint8_t> codes = PasswordCodes(password);
    return HashPassword(mode, codes, table, generator);
}

TEST(HashPassword, ModeOneBuildsAPermutationOfOneTo256) {
    PasswordTable table;
    // Filling with -1 first means any slot mode 1 failed to write would show up in the sorted
    // comparison.
    table.fill(-1);
    Hash(1, "secret", table);
    EXPECT_EQ(table[0], 0);
    std::vector<int32_t> entries(table.begin() + 1, table.end());
    std::sort(entries.begin(), entries.end());
    std::vector<int32_t> expected(256);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(entries, expected);
}

TEST(HashPassword, TheCheckingEntryMatchesTheFirstAndTheSamePasswordAlwaysHashesAlike) {
    for (const std::string_view password : { "a", "secret", "Tutor 2026!", "0123456789abcdef" }) {
        PasswordTable table {};
        const int32_t first = Hash(1, password, table);
        EXPECT_EQ(Hash(2, password, table), first) << password;
        PasswordTable fresh {};
        EXPECT_EQ(Hash(1, password, fresh), first) << password;
    }
    PasswordTable table {};
    const int32_t first = Hash(1, "secret", table);
    // Changing the case of a single letter must give a hash different from the one mode 1 produced
    // for this table.
    EXPECT_NE(Hash(2, "secreT", table), first);
}

TEST(HashPassword, DifferentPasswordsGiveDifferentSeedOffsets) {
    std::set<int32_t> hashes;
    const std::vector<std::string> passwords = { "a", "b", "ab", "ba", "abc", "class7", "class8", "Class7" };
    for (const std::string& password : passwords) {
        PasswordTable table {};
        hashes.insert(Hash(1, password, table));
    }
    EXPECT_EQ(hashes.size(), passwords.size());
}

// Generators seeded with 1 and 2 give the same next number once both have hashed "secret", so
// their earlier state is overwritten.
TEST(HashPassword, HashingReseedsTheProgramsGenerator) {
    PasswordTable table {};
    LaggedGenerator a;
    LaggedGenerator b;
    SeedGenerator(a, 1);
    SeedGenerator(b, 2);
    const std::vector<uint8_t> codes = PasswordCodes("secret");
    HashPassword(1, codes, table, a);
    HashPassword(1, codes, table, b);
    EXPECT_EQ(NextRandom(a), NextRandom(b));
}

TEST(HashPassword, PasswordsAreCutToSixteenCodes) {
    // Codes beyond kPasswordMax are dropped, so 19 characters hash like their first 16.
    EXPECT_EQ(PasswordCodes("0123456789abcdefXYZ").size(), kPasswordMax);
    PasswordTable t1 {};
    PasswordTable t2 {};
    EXPECT_EQ(Hash(1, "0123456789abcdefXYZ", t1), Hash(1, "0123456789abcdef", t2));
}

// Reusing the same generator for the second call is fine, because hashing reseeds it, and a zeroed
// table in mode 2 still gives a repeatable value.
TEST(HashPassword, ModeTwoWithoutATableStillHashes) {
    PasswordTable empty {};
    LaggedGenerator generator;
    const std::vector<uint8_t> codes = { 0, 255, 'x' };
    const int32_t hash = HashPassword(2, codes, empty, generator);
    PasswordTable again {};
    EXPECT_EQ(HashPassword(2, codes, again, generator), hash);
}

} // namespace
} // namespace bandex
