#pragma once
// The run log: a tool window holding the newest log lines of the process, oldest first.

#include "ui/LogTextView.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tnw {

class TMessageForm : public QWidget {
    Q_OBJECT
public:
    explicit TMessageForm(QWidget* parent = nullptr);

    LogTextView* Memo1 = nullptr;

    // Appends the text as the next line(s) of the log; a text holding line breaks takes one
    // log line per part, so nothing of it is overwritten later.
    void AddLine(const QString& text);
    // The same for UTF-8 text, as the core reports it.
    void AddUtf8Line(std::string_view text);
    // The same for each text in turn.
    void AddLines(const QStringList& texts);
    void AddUtf8Lines(const std::vector<std::string>& texts);
    // Index of the log line the next AddLine writes.
    std::int32_t LineCount() const noexcept { return Memo1->LineCount(); }
};

extern TMessageForm* MessageForm;

} // namespace tnw
