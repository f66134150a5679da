/*
 * Turns a netlist into plain text lines and shows them in a window. ShowNetList lists at once,
 * while ShowNetListSoon keeps the netlist in pending_ and queues ListPending, so several requests
 * in one turn of the event loop cost a single listing.
 */
#include "ui/NetListTextView.h"

#include "model/NetList.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace tnw {

TNetListTextViewForm* NetListTextViewForm = nullptr;

std::vector<std::string> NetListListing(const NetList& nets) {
    std::vector<std::string> lines{"Net List instances:"};
    for (const Component* c : nets.Components)
        lines.push_back("Instance  " + c->ComponentName + " Named  " + c->InstanceName +
                        " Numbered  " + std::to_string(c->InstanceNumber));
    // A wire end without an instance is listed with an empty name.
    for (const Wire* w : nets.Wires)
        lines.push_back("Wire  " + w->GetName() + " From  " +
                        (w->Source ? w->Source->InstanceName : std::string()) + " To  " +
                        (w->Dest ? w->Dest->InstanceName : std::string()));
    return lines;
}

TNetListTextViewForm::TNetListTextViewForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("NetListTextViewForm");
    setWindowTitle("NetList");
    resize(435, 300);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setAcceptRichText(false);
    // Without wrapping, each instance or wire stays on one row, however long its names are.
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    QFont listingFont = RichEdit1->font();
    listingFont.setPixelSize(11);
    listingFont.setBold(true);
    RichEdit1->setFont(listingFont);
    QPalette black = RichEdit1->palette();
    black.setColor(QPalette::Text, Qt::black);
    RichEdit1->setPalette(black);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(RichEdit1);
}

} // namespace tnw

namespace tnw {

bool TNetListTextViewForm::ShowNetList(const NetList& nets) {
    // Cleared first, so no line of an earlier, longer listing stays below this one.
    QStringList lines;
    for (const std::string& line : NetListListing(nets))
        lines << QString::fromStdString(line);
    // A loop's body is listed the same at every run: laying the text out again is the cost.
    const QString text = lines.join('\n');
    // Compares the whole text, so an unchanged listing also keeps its scroll position and
    // selection.
    if (RichEdit1->toPlainText() != text) RichEdit1->setPlainText(text);
    return true;
}

void TNetListTextViewForm::ShowNetListSoon(const std::shared_ptr<NetList>& nets) {
    if (!nets) return;
    // A netlist already pending means a call is already queued; a newer one just takes its place
    // below.
    if (!pending_)
        QMetaObject::invokeMethod(this, &TNetListTextViewForm::ListPending, Qt::QueuedConnection);
    if (pending_ != nets) pending_ = nets;
}

void TNetListTextViewForm::ListPending() {
    if (const std::shared_ptr<NetList> nets = std::move(pending_)) {
        // Emptied before listing, so the next ShowNetListSoon queues a call again. After a direct
        // call, the queued one finds nothing pending and does nothing.
        pending_.reset();
        ShowNetList(*nets);
    }
}

} // namespace tnw
