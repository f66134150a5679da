#include "ui/Message.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tnw {

TMessageForm* MessageForm = nullptr;

TMessageForm::TMessageForm(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("MessageForm");
    setWindowTitle("Message");
    resize(450, 150);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The log only grows; an undo history of it would double its memory for nothing.
    Memo1->setUndoRedoEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
}

void TMessageForm::AddLine(const QString& text) {
    AddLines(QStringList{text});
}

void TMessageForm::AddLines(const QStringList& texts) {
    if (texts.isEmpty()) return;
    // One text of all the lines, a line break between each two: inserted at once, the breaks
    // become the same blocks that inserting the lines one by one makes.
    QString all;
    std::int32_t lines = 0;
    for (const QString& text : texts) {
        QString line = text;
        line.replace("\r\n", "\n");
        line.replace('\r', '\n');
        if (lines > 0) all += '\n';
        all += line;
        lines += 1 + static_cast<std::int32_t>(line.count('\n'));
    }

    // Appended as paragraphs at the document's end, whatever the user has selected: the fast
    // way for many lines. An empty document's one block takes the first line, so when that
    // block already stands for an empty line of the log, the text starts on the next one.
    if (Memo1->document()->isEmpty() && lineCount_ > 0) all.prepend('\n');
    Memo1->appendPlainText(all);
    lineCount_ += lines;

    QScrollBar* bar = Memo1->verticalScrollBar();
    bar->setValue(bar->maximum());
}

} // namespace tnw
