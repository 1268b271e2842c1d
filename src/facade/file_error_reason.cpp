/*
 * Turns a Qt file device's error text into a lower-case phrase without a final full stop, or the
 * fallback.
 */
#include "facade/file_error_reason.h"

namespace bandex {

std::string FileErrorReason(const QFileDevice& file, const char* fallback) {
    QString text = file.errorString().trimmed();
    if (text.isEmpty() || text == QLatin1String("Unknown error")) return fallback;
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    text[0] = text[0].toLower();
    return text.toStdString();
}

} // namespace bandex
