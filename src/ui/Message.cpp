/*
 * A tool window around a log view that fills it entirely. AddLine, AddLines and AddUtf8Lines all
 * end in AddUtf8Line, which hands the view one text at a time, in the order given.
 */
#include "ui/Message.h"

#include <QVBoxLayout>

namespace tnw {

TMessageForm* MessageForm = nullptr;

TMessageForm::TMessageForm(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("MessageForm");
    setWindowTitle("Message");
    resize(450, 150);

    Memo1 = new LogTextView(this);
    Memo1->setObjectName("Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
}

void TMessageForm::AddLine(const QString& text) {
    // Kept in a named variable because the string_view below does not own its bytes.
    const QByteArray bytes = text.toUtf8();
    AddUtf8Line(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TMessageForm::AddUtf8Line(std::string_view text) {
    Memo1->AppendLine(text);
}

void TMessageForm::AddLines(const QStringList& texts) {
    for (const QString& text : texts)
        AddLine(text);
}

void TMessageForm::AddUtf8Lines(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        AddUtf8Line(text);
}

} // namespace tnw
