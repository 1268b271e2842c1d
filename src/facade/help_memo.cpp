// Writing an assembled text page into the help memo.

#include "facade/facade.h"
#include "facade/facade_internal.h"

#include <QPlainTextEdit>

namespace bandex {

void SetHelpMemoText(std::string_view text) {
    BeginFacadeCall();
    auto* memo = qobject_cast<QPlainTextEdit*>(HelpMemo().data());
    if (!memo) return;
    QString content = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    memo->setPlainText(content);
}

} // namespace bandex
