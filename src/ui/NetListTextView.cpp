#include "ui/NetListTextView.h"

#include <QTextEdit>
#include <QVBoxLayout>

namespace tnw {

TNetListTextViewForm* NetListTextViewForm = nullptr;

TNetListTextViewForm::TNetListTextViewForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("NetListTextViewForm");
    setWindowTitle("NetList");
    resize(435, 300);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setAcceptRichText(false);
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
