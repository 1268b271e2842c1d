/*
 * Reads a list file a piece at a time and hands each non-blank line to take, in order. takePiece
 * splits each piece at its line feeds into one line buffer that is capped at lineMax. endLine then
 * drops carriage returns, a byte-order mark at the file's start and blank lines, and counts the
 * lines that are left. A last line without a line feed is finished after the read, and a file with
 * no entry at all fails with noEntry.
 */
#include "cli_lists.h"

#include "facade/file_reading.h"

namespace bandex {

namespace {

// One line of a list: the trailing carriage returns dropped.
std::string_view WithoutLineEnd(std::string_view line) {
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

bool ForEachListLine(const std::string& path, const std::string& list, std::size_t lineMax,
    const std::string& noEntry, const std::function<bool(std::string_view)>& take, std::string& error) {
    std::string line; // the line being read: at most lineMax characters
    long lineNumber = 0;
    long entries = 0;
    bool first = true;
    bool stopped = false; // error is set
    const auto endLine = [&]() {
        ++lineNumber;
        std::string_view text = WithoutLineEnd(line);
        if (first && text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        first = false;
        if (IsBlank(text)) return true;
        ++entries;
        return take(text);
    };
    const auto takePiece = [&](std::string_view piece) {
        for (std::string_view rest = piece; !rest.empty();) {
            const std::size_t end = rest.find('\n');
            line.append(rest.substr(0, end));
            if (line.size() > lineMax) {
                error = "line " + std::to_string(lineNumber + 1) + " of " + list + " is longer than "
                    + std::to_string(lineMax) + " characters";
                stopped = true;
                return false;
            }
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
            if (!endLine()) {
                stopped = true;
                return false;
            }
            // The buffer is cleared only after endLine, since the text it passed to take is a view
            // into this buffer.
            line.clear();
        }
        return true;
    };
    using Found = FileRead::Status;
    switch (ReadRegularFileInPieces(path, takePiece)) {
    case Found::Read:
        break;
    case Found::Missing:
    case Found::Unreadable:
    case Found::ReadFailed:
    case Found::TooLarge:
        error = "cannot read " + list;
        return false;
    case Found::Folder:
    case Found::NotRegular:
        error = list + " is not a regular file";
        return false;
    }
    if (stopped) return false;
    // This finishes a last line that has no line feed.
    if (!line.empty() && !endLine()) return false;
    if (entries == 0) {
        error = noEntry;
        return false;
    }
    return true;
}

} // namespace bandex
