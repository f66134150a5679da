#include "ui/ChildWin.h"

#include "core/Report.h"
#include "model/Sheet.h"
#include "ui/Pallete.h"
#include "ui/ProgramIcon.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextEdit>
#include <QTimer>

namespace tnw {

TMDIChild::TMDIChild(QWidget* parent) : QWidget(parent), Model(std::make_shared<SheetModel>()) {
    setObjectName("MDIChild");
    setWindowTitle("New Sheet");
    setAcceptDrops(true);
    setAutoFillBackground(false);
    QFont sheetFont("Bookman Old Style");
    sheetFont.setPixelSize(12);
    sheetFont.setBold(true);
    setFont(sheetFont);
    resize(508, 438);

    NotesRichEdit = new QTextEdit(this);
    NotesRichEdit->setObjectName("NotesRichEdit");
    NotesRichEdit->setGeometry(0, 0, 300, 50);
    NotesRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(NotesRichEdit, &QTextEdit::textChanged, this, [this] {
        if (!settingNotes_) MarkModified();
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(200);
}

TMDIChild::~TMDIChild() {
    // The notes go after this body; their last signals must not reach a half-gone sheet.
    NotesRichEdit->disconnect(this);
}

bool TMDIChild::IsModified() const {
    return Model && Model->Modified;
}

void TMDIChild::MarkModified() {
    if (Model) Model->MarkModified();
}

QString TMDIChild::NotesText() const {
    return NotesRichEdit->toPlainText();
}

void TMDIChild::SetNotesText(const QString& text) {
    settingNotes_ = true;
    NotesRichEdit->setPlainText(text);
    settingNotes_ = false;
}

bool TMDIChild::SelectAll() {
    // The selection lives in the sheet model; nothing to select yet.
    PaintSheet();
    return true;
}

bool TMDIChild::UnselectAll() {
    PaintSheet();
    return true;
}

bool TMDIChild::DeleteSelected() {
    PaintSheet();
    return true;
}

bool TMDIChild::ReplaceSelected(const std::string&) {
    PaintSheet();
    return true;
}

bool TMDIChild::PaintSheet() {
    update();
    return true;
}

bool TMDIChild::DropPaletteEntry(const QString& typeName, const QPoint& windowPoint) {
    // The sheet model makes the instance (CreateInstance with the next free number) once it
    // exists; until then a drop makes nothing.
    Q_UNUSED(typeName);
    Q_UNUSED(windowPoint);
    return false;
}

void TMDIChild::closeEvent(QCloseEvent* event) {
    if (UsedAsSubcomponent || (Model && Model->UsedAsSubcomponent)) {
        ReportError("This window cannot be closed. It is used as a subcomponent.");
        event->ignore();
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->showMinimized();
        return;
    }
    // Whichever way the sheet is closed, its changes are not dropped unasked.
    if (IsModified() && !ReportWarning("", "Exit without saving?")) {
        event->ignore();
        return;
    }
    Timer1->stop();
    event->accept();
}

void TMDIChild::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void TMDIChild::dragEnterEvent(QDragEnterEvent* event) {
    if (IsPaletteDrag(event->mimeData(), event->source())) event->acceptProposedAction();
}

void TMDIChild::dragMoveEvent(QDragMoveEvent* event) {
    if (IsPaletteDrag(event->mimeData(), event->source())) event->acceptProposedAction();
}

void TMDIChild::dropEvent(QDropEvent* event) {
    if (!IsPaletteDrag(event->mimeData(), event->source())) return;
    event->acceptProposedAction();
    DropPaletteEntry(PaletteTypeName(event->mimeData()), event->position().toPoint());
}

TSheetSubWindow::TSheetSubWindow(TMDIChild* sheet, QWidget* parent)
    : QMdiSubWindow(parent), sheet_(sheet) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ProgramIcon());
    setWidget(sheet);
    setWindowTitle(sheet->windowTitle());
    connect(sheet, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    resize(516, 465);
}

void TSheetSubWindow::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    closing_ = true;
    emit Closed(this);
}

} // namespace tnw
