#pragma once
// The run log: a tool window holding every log line of the process, oldest first.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>

class QPlainTextEdit;

namespace tnw {

class TMessageForm : public QWidget {
    Q_OBJECT
public:
    explicit TMessageForm(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;

    // Appends the text as the next line(s) of the log; a text holding line breaks takes one
    // log line per part, so nothing of it is overwritten later.
    void AddLine(const QString& text);
    // The same for each text in turn, written to the log in one go.
    void AddLines(const QStringList& texts);
    // Index of the log line the next AddLine writes.
    std::int32_t LineCount() const noexcept { return lineCount_; }

private:
    std::int32_t lineCount_ = 0;
};

extern TMessageForm* MessageForm;

} // namespace tnw
