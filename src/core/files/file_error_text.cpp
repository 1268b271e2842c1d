/*
 * Turns a system error number into a lower-case phrase for the program's messages. The number is
 * looked up in a fixed table of common file errors, and anything not listed falls back to the
 * system's own strerror text with its first letter lowered.
 */
#include "core/files/file_error_text.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace bandex {

std::string FileErrorText(int errorNumber) {
    struct Known {
        int number;
        const char* text;
    };
    // EACCES and EPERM share one phrase, as do EMFILE and ENFILE. EDQUOT and ELOOP are listed only
    // where the system defines them.
    static const Known kKnown[] = {
        { ENOSPC, "the disk is full" },
#ifdef EDQUOT
        { EDQUOT, "the disk quota is used up" },
#endif
        // Past the size limit of the account (a quota), or of the file system.
        { EFBIG, "the file is too large for this account's limit" },
        { EACCES, "no permission" },
        { EPERM, "no permission" },
        { EROFS, "the disk can only be read" },
#ifdef ELOOP
        { ELOOP, "the path goes round a loop of symbolic links" },
#endif
        { ENOTDIR, "a part of the path is a file, not a folder" },
        { EISDIR, "that is a folder" },
        { ENOENT, "there is no such file or folder" },
        { ENAMETOOLONG, "the name is too long for the system" },
        { EIO, "the disk reported an error" },
        { ENXIO, "it is a pipe or a device with nothing at its other end" },
        { EMFILE, "too many files are open" },
        { ENFILE, "too many files are open" },
        { EBUSY, "the file is in use" },
    };
    // A linear scan that stops at the first matching entry.
    for (const Known& known : kKnown)
        if (known.number == errorNumber) return known.text;
    // Anything else in the system's own words.
    std::string text = std::strerror(errorNumber);
    // Lowers the first letter so the system's capitalised text reads correctly mid-sentence; an
    // empty text is left as it is.
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

} // namespace bandex
