#include "facade/message_text.h"

namespace bandex {

QString WrappableMessageText(const std::string& text) {
    const QString plain = QString::fromStdString(text);
    constexpr QChar kBreak(0x200B); // zero-width space: a line may break here
    QString shown;
    shown.reserve(plain.size() + plain.size() / 8);
    int run = 0;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain[i];
        shown += c;
        if (c.isSpace()) {
            run = 0;
            continue;
        }
        ++run;
        const bool last = i + 1 == plain.size();
        // A break here would part a character from its accent or a surrogate from its pair.
        if (last || c.isHighSurrogate() || plain[i + 1].isMark() || plain[i + 1].isSpace()) continue;
        if (c == QLatin1Char('/') || run >= kLongestUnbrokenRun) {
            shown += kBreak;
            run = 0;
        }
    }
    return shown;
}

} // namespace bandex
