#include "ui/ChildWin.h"

#include "core/Report.h"
#include "model/Component.h"
#include "model/NetList.h"
#include "model/Sheet.h"
#include "model/Wire.h"
#include "model/Workspace.h"
#include "ui/DialogRunner.h"
#include "ui/EditorModes.h"
#include "ui/FormSupport.h"
#include "ui/OptionsDlg.h"
#include "ui/Pallete.h"
#include "ui/ProgramIcon.h"
#include "ui/PropertiesDispatch.h"
#include "ui/RadioGroup.h"
#include "ui/WireNameDlg.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace tnw {

namespace {

QColor ToColor(const Rgb& c) {
    return QColor(c.Red, c.Green, c.Blue);
}

QRect ToRect(const SheetRect& r) {
    return QRect(r.Left, r.Top, r.Width, r.Height);
}

// The ring around the pin a begun wire starts at.
const QColor kWireStartColour(0, 0, 255);

// "Continuous" redraws the wires after every drag step, "End" only at the release.
bool ContinuousDrag() {
    return OptionsDlgForm && OptionsDlgForm->DragRadioGroup->ItemIndex() == 0;
}

// The font of instance and wire labels: the sheet's, at 8 points.
QFont LabelFont(const QWidget& sheet) {
    QFont font = sheet.font();
    font.setPointSize(8);
    return font;
}

// Instances in the order their controls lie, bottom first (the oldest label ends on top).
std::vector<Component*> InstancesBottomUp(const NetList& nets) {
    std::vector<Component*> out;
    for (Component* c : nets.Components)
        if (c) out.push_back(c);
    return out;
}

} // namespace

void PaintInstancePicture(QPainter& painter, const Component& instance, const QPoint& topLeft) {
    const InstancePicture picture = ChoosePicture(instance);
    if (picture.Source == InstancePicture::List::None) return;
    const QRect box(topLeft, QSize(picture.Width, picture.Height));
    painter.save();
    // A flat grey box with a thin darker rim and a lighter top-left edge.
    painter.fillRect(box, QColor(192, 192, 192));
    painter.setPen(QColor(224, 224, 224));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
    if (picture.Index >= 0) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(QColor(128, 0, 0), 1));
        painter.setBrush(QColor(255, 0, 0));
        const auto pin = [&](const SheetPoint& p) {
            painter.drawEllipse(QPointF(topLeft.x() + p.X + 0.5, topLeft.y() + p.Y + 0.5), 2.5,
                                2.5);
        };
        for (int i = 0; i < instance.GetNumInputs(); ++i)
            pin(instance.GetInPinPosition(i));
        for (int i = 0; i < instance.GetNumOutputs(); ++i)
            pin(instance.GetOutPinPosition(i));
    }
    painter.restore();
}

namespace {

// Where PaintInstancePicture may draw: the picture and the dots of its pins.
QRect InstancePictureBounds(const Component& instance, const QPoint& topLeft) {
    const InstancePicture picture = ChoosePicture(instance);
    if (picture.Source == InstancePicture::List::None) return {};
    QRect bounds(topLeft, QSize(picture.Width, picture.Height));
    if (picture.Index < 0) return bounds;
    // A pin's dot, outline included, lies within four pixels of its point.
    const auto pin = [&](const SheetPoint& p) {
        bounds |= QRect(topLeft.x() + p.X - 4, topLeft.y() + p.Y - 4, 9, 9);
    };
    for (int i = 0; i < instance.GetNumInputs(); ++i)
        pin(instance.GetInPinPosition(i));
    for (int i = 0; i < instance.GetNumOutputs(); ++i)
        pin(instance.GetOutPinPosition(i));
    return bounds;
}

} // namespace

TMDIChild::TMDIChild(std::shared_ptr<SheetModel> model, const EditorModes& modes, QWidget* parent)
    : QAbstractScrollArea(parent),
      model_(model ? std::move(model) : std::make_shared<SheetModel>()),
      UsedAsSubcomponent(model_->UsedAsSubcomponent), modes_(modes) {
    setObjectName("MDIChild");
    setWindowTitle(QString::fromStdString(model_->Caption));
    setFrameShape(QFrame::NoFrame);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // The sheet paints every pixel of its viewport (the background first): nothing beneath it
    // is drawn again when it changes.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    QFont sheetFont("Bookman Old Style");
    sheetFont.setPixelSize(12);
    sheetFont.setBold(true);
    setFont(sheetFont);
    labelFont_ = LabelFont(*this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(kScrollIncrement);
        bar->setTracking(true);
    }
    resize(508, 438);

    NotesRichEdit = new QTextEdit(viewport());
    NotesRichEdit->setObjectName("NotesRichEdit");
    NotesRichEdit->setGeometry(0, 0, 300, 50);
    NotesRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(NotesRichEdit, &QTextEdit::textChanged, this, [this] {
        if (!settingNotes_) MarkModified();
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TMDIChild::Timer1Timer);
    UpdateScrollRanges();
    model_->LookChanged = [this] { ShowLook(); };
    // A wire begun in one mode is not ended by a click in another.
    connect(&modes_, &EditorModes::Changed, this, &TMDIChild::AbandonWire);
}

TMDIChild::~TMDIChild() {
    // The notes go after this body; their last signals must not reach a half-gone sheet.
    NotesRichEdit->disconnect(this);
    model_->LookChanged = nullptr;
}

namespace {

// A body sheet goes out of the way minimised and nothing else moves. Shown while another sheet
// was maximised, it took that sheet's maximised state from it; the sheet gets it back.
void MinimiseBody(QMdiSubWindow& frame) {
    QMdiArea* area = frame.mdiArea();
    QMdiSubWindow* before = nullptr;
    if (area) {
        const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = history.crbegin(); it != history.crend() && !before; ++it)
            if (*it != &frame && !(*it)->isMinimized()) before = *it;
    }
    const bool tookMaximised = frame.isMaximized() && before;
    frame.showMinimized();
    if (tookMaximised) {
        area->setActiveSubWindow(before);
        before->showMaximized();
    }
}

} // namespace

void TMDIChild::ShowLook() {
    if (model_->ShowsBody)
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) MinimiseBody(*frame);
    viewport()->update();
}

bool TMDIChild::IsModified() const {
    return model_->Modified;
}

void TMDIChild::MarkModified() {
    model_->MarkModified();
}

QString TMDIChild::NotesText() const {
    return NotesRichEdit->toPlainText();
}

void TMDIChild::SetNotesText(const QString& text) {
    settingNotes_ = true;
    NotesRichEdit->setPlainText(text);
    settingNotes_ = false;
}

// ---- Coordinates and places

QPoint TMDIChild::ScrollPosition() const {
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QPoint TMDIChild::ClientToSheet(const QPoint& point) const {
    return point + ScrollPosition();
}

QPoint TMDIChild::SheetToClient(const QPoint& point) const {
    return point - ScrollPosition();
}

QRect TMDIChild::PictureRect(const Component& instance) const {
    return ToRect(PictureBounds(instance)).translated(-ScrollPosition());
}

QRect TMDIChild::LabelRect(const Component& instance) const {
    const QRect box = ToRect(LabelBounds(instance)).translated(-ScrollPosition());
    // A caption wider than the label widens it about its middle: no type name is cut.
    const std::string caption = LabelCaption(instance);
    auto width = labelWidths_.find(caption);
    if (width == labelWidths_.end()) {
        const QString text = QString::fromStdString(caption);
        width =
            labelWidths_
                .emplace(caption, QFontMetrics(labelFont_).horizontalAdvance(text) + kLabelPadding)
                .first;
    }
    const int grow = width->second - box.width();
    return grow > 0 ? box.adjusted(-grow / 2, 0, grow - grow / 2, 0) : box;
}

QPoint TMDIChild::LabelOrigin(const Component& instance) const {
    // The label's own place, however wide its caption drew it: drags are reckoned from it.
    return ToRect(LabelBounds(instance)).translated(-ScrollPosition()).topLeft();
}

QRect TMDIChild::WireLabelRect(const Wire& wire) const {
    return WireLabelRect(wire, QFontMetrics(labelFont_));
}

QRect TMDIChild::WireLabelRect(const Wire& wire, const QFontMetrics& metrics) const {
    const QString text = QString::fromStdString(wire.GetName());
    return QRect(SheetToClient(QPoint(wire.LabelPlace.Left, wire.LabelPlace.Top)),
                 QSize(metrics.horizontalAdvance(text) + 2, metrics.height()));
}

QRect TMDIChild::RubberBandRect() const {
    const RubberBandShape& band = model_->RubberBand;
    return QRect(band.Left, band.Top, band.Width, band.Height);
}

TMDIChild::Hit TMDIChild::HitTest(const QPoint& p) const {
    const NetList& nets = *model_->Nets;
    const std::vector<Component*> instances = InstancesBottomUp(nets);
    for (auto it = instances.rbegin(); it != instances.rend(); ++it)
        if (LabelRect(**it).contains(p)) return {Hit::Kind::InstanceLabel, *it, nullptr};
    for (auto it = instances.rbegin(); it != instances.rend(); ++it)
        if (PictureRect(**it).contains(p)) return {Hit::Kind::Picture, *it, nullptr};
    for (Wire* w : nets.Wires)
        if (w && WireLabelRect(*w).contains(p)) return {Hit::Kind::WireLabel, nullptr, w};
    // The pieces lie in sheet coordinates, the point in the window's.
    const QPoint scroll = ScrollPosition();
    const std::int64_t x = std::int64_t{p.x()} + scroll.x();
    const std::int64_t y = std::int64_t{p.y()} + scroll.y();
    for (Wire* w : nets.Wires)
        if (w && w->Touches(x, y, 2)) return {Hit::Kind::WirePiece, nullptr, w};
    return {};
}

bool TMDIChild::StillThere(const Hit& hit) const {
    if (hit.Instance && !model_->Nets->Components.Find(hit.Instance)) return false;
    if (hit.TheWire && !model_->Nets->Wires.Find(hit.TheWire)) return false;
    return true;
}

// ---- Commands

bool TMDIChild::SelectAll() {
    model_->SelectAll();
    PaintSheet();
    return true;
}

bool TMDIChild::UnselectAll() {
    model_->UnselectAll();
    PaintSheet();
    return true;
}

bool TMDIChild::DeleteSelected() {
    model_->DeleteSelected();
    captured_ = false;
    PaintSheet();
    return true;
}

bool TMDIChild::ReplaceSelected(const std::string& typeName) {
    model_->ReplaceSelected(typeName);
    captured_ = false;
    StayActive();
    PaintSheet();
    return true;
}

void TMDIChild::StayActive() {
    emit ActivationWanted();
}

bool TMDIChild::PaintSheet() {
    const int grid = OptionsDlgForm ? OptionsDlgForm->GridRadioGroup->ItemIndex() : 2;
    GridGreen = grid == 0;
    GridBlueDash = grid == 1;
    GridDots = grid == 2;
    viewport()->update();
    return true;
}

int TMDIChild::Redraw() {
    model_->Redraw();
    viewport()->update();
    return 1;
}

bool TMDIChild::DropPaletteEntry(const QString& typeName, const QPoint& windowPoint) {
    if (RefusedDuringRun()) return false;
    const QPoint at = ClientToSheet(windowPoint);
    Component* made = model_->DropInstance(at.x(), at.y(), typeName.toStdString());
    StayActive();
    Redraw();
    return made != nullptr;
}

// ---- Control handlers

void TMDIChild::LabelMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                               Component* instance, const QPoint&) {
    if (model_->LabelMouseDown(instance, button == Qt::LeftButton, modes_.Select()))
        viewport()->setCursor(Qt::DragMoveCursor);
    else if (button == Qt::RightButton)
        LabelRightClick(*this, instance, modifiers.testFlag(Qt::AltModifier));
}

void TMDIChild::LabelMouseMove(Component*, const QPoint& point) {
    const bool moved = model_->LabelMouseMove(point.x(), point.y(), modes_.Select());
    if (moved && ContinuousDrag()) model_->Redraw();
    if (moved) viewport()->update();
}

void TMDIChild::LabelMouseUp(Qt::MouseButton button, Component*) {
    if (!model_->LabelMouseUp(button == Qt::LeftButton, modes_.Select())) return;
    viewport()->unsetCursor();
    PaintSheet();
}

void TMDIChild::LabelDblClick(Component* instance) {
    model_->LabelDblClick(instance, modes_.Select());
    viewport()->update();
}

void TMDIChild::ImageMouseDown(Qt::MouseButton button, Component* instance, const QPoint& point) {
    const bool firstEndChosen = model_->WireStartChosen;
    model_->ImageMouseDown(instance, point.x(), point.y(), button == Qt::LeftButton, modes_.Wire());
    // The second end was chosen.
    if (firstEndChosen && !model_->WireStartChosen) viewport()->setCursor(Qt::CrossCursor);
    viewport()->update();
}

void TMDIChild::WireMouseUp(Qt::MouseButton button, Wire* wire) {
    if (!modes_.Select()) return;
    if (button == Qt::LeftButton) {
        model_->SelectWire(wire);
        viewport()->update();
    } else if (button == Qt::RightButton) {
        AskWireName(wire);
    }
}

void TMDIChild::WireLabelMouseDown(Wire* wire) {
    AskWireName(wire);
}

bool TMDIChild::AbandonWire() {
    if (!model_->AbandonWire()) return false;
    viewport()->update();
    return true;
}

void TMDIChild::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && AbandonWire()) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TMDIChild::AskWireName(Wire* wire) {
    if (!WireNameDlg || !wire) return;
    // A refused name keeps the dialog open, after the check has said why.
    WireNameDlg->Accepts = [this, wire](const QString& text) {
        return !model_->Nets->Wires.Find(wire) || model_->CheckWireName(wire, text.toStdString());
    };
    const int result = RunDialog(*WireNameDlg);
    WireNameDlg->Accepts = nullptr;
    if (result != QDialog::Accepted) return;
    // The dialog ran its own events: the wire may be gone by now.
    if (!model_->Nets->Wires.Find(wire)) return;
    model_->RenameWire(wire, WireNameDlg->WireNameEdit->text().toStdString());
    viewport()->update();
}

void TMDIChild::FormMouseDown(Qt::MouseButton, const QPoint& point) {
    if (model_->FormMouseDown(point.x(), point.y(), modes_.Select())) {
        Timer1->start();
        viewport()->update();
    }
}

void TMDIChild::FormMouseMove(const QPoint& point) {
    model_->FormMouseMove(point.x(), point.y());
    if (model_->RubberActive) viewport()->update();
}

void TMDIChild::FormMouseUp(Qt::MouseButton, const QPoint&) {
    Timer1->stop();
    const QPoint scroll = ScrollPosition();
    model_->FormMouseUp(scroll.x(), scroll.y());
    PaintSheet();
}

void TMDIChild::FormClick() {
    model_->FormClick();
    viewport()->unsetCursor();
    PaintSheet();
}

void TMDIChild::FormDblClick() {
    if (model_->FormDblClick(modes_.Wire())) viewport()->unsetCursor();
    PaintSheet();
}

void TMDIChild::Timer1Timer() {
    model_->Timer1Timer();
    if (model_->RubberBand.Visible) viewport()->update();
}

// ---- Mouse: the control under the press takes the moves and the release

void TMDIChild::mousePressEvent(QMouseEvent* event) {
    Press(*event, false);
}

void TMDIChild::mouseDoubleClickEvent(QMouseEvent* event) {
    // The double click comes first, then the press it also is; no click follows it.
    Press(*event, true);
}

void TMDIChild::Press(const QMouseEvent& event, bool doubleClick) {
    const QPoint p = event.position().toPoint();
    const Qt::MouseButton button = event.button();
    const bool leftDoubleClick = doubleClick && button == Qt::LeftButton;
    capture_ = HitTest(p);
    captured_ = true;
    clickPending_ = !doubleClick && button == Qt::LeftButton;
    switch (capture_.What) {
    case Hit::Kind::InstanceLabel:
        if (leftDoubleClick) LabelDblClick(capture_.Instance);
        LabelMouseDown(button, event.modifiers(), capture_.Instance,
                       p - LabelOrigin(*capture_.Instance));
        break;
    case Hit::Kind::Picture:
        ImageMouseDown(button, capture_.Instance, p - PictureRect(*capture_.Instance).topLeft());
        break;
    case Hit::Kind::WireLabel:
        WireLabelMouseDown(capture_.TheWire);
        break;
    case Hit::Kind::WirePiece:
        break;
    case Hit::Kind::Form:
        if (leftDoubleClick) FormDblClick();
        FormMouseDown(button, p);
        break;
    }
}

void TMDIChild::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const bool held = event->buttons() != Qt::NoButton && captured_;
    const Hit target = held ? capture_ : HitTest(p);
    if (!StillThere(target)) return;
    switch (target.What) {
    case Hit::Kind::InstanceLabel:
        LabelMouseMove(target.Instance, p - LabelOrigin(*target.Instance));
        break;
    case Hit::Kind::Form:
        FormMouseMove(p);
        break;
    default:
        break;
    }
}

void TMDIChild::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    const Hit target = captured_ ? capture_ : HitTest(p);
    const bool click = clickPending_ && button == Qt::LeftButton;
    if (event->buttons() == Qt::NoButton) captured_ = false;
    clickPending_ = false;
    if (!StillThere(target)) return;
    switch (target.What) {
    case Hit::Kind::InstanceLabel:
        LabelMouseUp(button, target.Instance);
        break;
    case Hit::Kind::WirePiece:
        WireMouseUp(button, target.TheWire);
        break;
    case Hit::Kind::Form:
        // The click of the empty sheet runs before the release ends the band.
        if (click && viewport()->rect().contains(p)) FormClick();
        FormMouseUp(button, p);
        break;
    default:
        break;
    }
}

// ---- Painting

void TMDIChild::PaintGrid(QPainter& painter, const QRect& area) const {
    const QColor background = ToColor(model_->Background);
    // On the screen the dots come with the background from one opaque tile of their pitch,
    // laid from the window's origin: a dot at a time costs more than the rest of a small
    // sheet. A page, scaled, gets them one by one.
    const QPaintDevice* device = painter.device();
    if (ShowGrid && GridDots && !GridBlueDash && !GridGreen && device &&
        device->devType() != QInternal::Printer &&
        painter.deviceTransform().type() <= QTransform::TxTranslate &&
        device->devicePixelRatio() == 1) {
        if (dotTile_.isNull() || dotTileBackground_ != background) {
            dotTile_ = QPixmap(20, 20);
            dotTile_.fill(background);
            QPainter tile(&dotTile_);
            tile.fillRect(0, 0, 2, 2, Qt::black);
            dotTileBackground_ = background;
        }
        painter.save();
        painter.setBrushOrigin(0, 0);
        painter.fillRect(area, QBrush(dotTile_));
        painter.restore();
        return;
    }
    painter.fillRect(area, background);
    if (!ShowGrid) return;
    // Grid lines lie at multiples of their pitch in window coordinates, wherever the area
    // starts; 64 bits, as an area may end at the largest int.
    const std::int64_t left = area.left();
    const std::int64_t top = area.top();
    const std::int64_t right = left + area.width();
    const std::int64_t bottom = top + area.height();
    const auto first = [](std::int64_t from, std::int64_t pitch) {
        const std::int64_t q = from / pitch;
        return (q * pitch > from ? q - 1 : q) * pitch;
    };
    const auto lines = [&](std::int64_t pitch) {
        for (std::int64_t x = first(left, pitch); x < right; x += pitch)
            painter.drawLine(QLineF(x, top, x, bottom));
        for (std::int64_t y = first(top, pitch); y < bottom; y += pitch)
            painter.drawLine(QLineF(left, y, right, y));
    };
    if (GridBlueDash) {
        painter.setPen(QPen(QColor(0, 0, 255), 1, Qt::DotLine));
        lines(20);
    } else if (GridGreen) {
        for (const auto& [width, pitch] : {std::pair{2, 100}, std::pair{1, 10}}) {
            painter.setPen(QPen(QColor(0, 128, 0), width));
            lines(pitch);
        }
    } else if (GridDots) {
        for (std::int64_t x = first(left, 20); x < right; x += 20)
            for (std::int64_t y = first(top, 20); y < bottom; y += 20)
                painter.fillRect(QRectF(x, y, 2, 2), Qt::black);
    }
}

void TMDIChild::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    PaintContents(painter, viewport()->rect());
    // The pin a begun wire starts at, until the wire is made or dropped; not printed.
    if (model_->WireStartChosen) {
        const QPoint at = SheetToClient(QPoint(model_->WireStartPoint.X, model_->WireStartPoint.Y));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(kWireStartColour, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(at) + QPointF(0.5, 0.5), 7, 7);
    }
}

void TMDIChild::PaintContents(QPainter& painter, const QRect& area) const {
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    PaintGrid(painter, area);
    const NetList& nets = *model_->Nets;
    const QPoint scroll = ScrollPosition();

    // Whatever lies wholly outside the area is left out: it would draw nothing, and a large
    // sheet would cost its whole drawing for the few pieces in view.
    const auto misses = [&](const QRect& bounds) { return !bounds.normalized().intersects(area); };

    // Wires: three pieces each, then their labels.
    for (Wire* w : nets.Wires) {
        if (!w) continue;
        for (const WireSegment* s : w->Pieces()) {
            const QRect piece = QRect(s->Left, s->Top, s->Width, s->Height).translated(-scroll);
            if (!misses(piece)) painter.fillRect(piece, ToColor(s->PenColour));
        }
    }
    // A size in points grows with the device's resolution: a page gets the window's pixels.
    QFont labelFont = labelFont_;
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    if (labelFont.pointSizeF() > 0 && deviceDpi > 0 && deviceDpi != logicalDpiY())
        labelFont.setPointSizeF(labelFont.pointSizeF() * logicalDpiY() / deviceDpi);
    painter.setFont(labelFont);
    const QFontMetrics metrics(labelFont_);
    for (Wire* w : nets.Wires) {
        if (!w) continue;
        // Its height and left edge decide most labels before its text is measured.
        const QPoint at = SheetToClient(QPoint(w->LabelPlace.Left, w->LabelPlace.Top));
        if (at.x() > area.right() || misses(QRect(area.left(), at.y(), 1, metrics.height())))
            continue;
        const QRect r = WireLabelRect(*w, metrics);
        if (misses(r)) continue;
        const QColor background = ToColor(w->LabelPlace.Background);
        painter.fillRect(r, background);
        // Dark wire colours (blue, red) would swallow black text.
        painter.setPen(qGray(background.rgb()) < 120 ? Qt::white : Qt::black);
        painter.drawText(r.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(w->GetName()));
    }

    // Instances: pictures, selection frames, labels on top.
    const std::vector<Component*> instances = InstancesBottomUp(nets);
    for (Component* c : instances) {
        const QPoint topLeft = PictureRect(*c).topLeft();
        if (!misses(InstancePictureBounds(*c, topLeft))) PaintInstancePicture(painter, *c, topLeft);
    }
    for (Component* c : instances) {
        if (!c->Selected) continue;
        // The pen is two pixels wide, centred on the frame.
        const QRect frame = ToRect(FrameBounds(*c)).translated(-scroll).adjusted(1, 1, -1, -1);
        if (misses(frame.adjusted(-1, -1, 1, 1))) continue;
        painter.setPen(QPen(QColor(255, 0, 0), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame);
    }
    painter.setPen(Qt::black);
    for (Component* c : instances) {
        const QRect label = LabelRect(*c);
        if (misses(label)) continue;
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignVCenter,
                         QString::fromStdString(LabelCaption(*c)));
    }

    const RubberBandShape& band = model_->RubberBand;
    if (band.Visible && band.Width > 0 && band.Height > 0) {
        painter.setPen(
            QPen(Qt::black, 1, band.Pen == LineStyle::DashDot ? Qt::DashDotLine : Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(RubberBandRect().adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

void TMDIChild::UpdateScrollRanges() {
    const QSize size = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, kScrollRange - size.width()));
    horizontalScrollBar()->setPageStep(std::max(1, size.width()));
    verticalScrollBar()->setRange(0, std::max(0, kScrollRange - size.height()));
    verticalScrollBar()->setPageStep(std::max(1, size.height()));
}

void TMDIChild::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRanges();
    Redraw();
    PaintSheet();
}

void TMDIChild::scrollContentsBy(int, int) {
    // The notes control lies on the sheet and scrolls with it.
    NotesRichEdit->move(-ScrollPosition());
    viewport()->update();
}

// ---- Drops, caption and closing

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

void TMDIChild::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // Runs find body sheets by the model's caption: it follows the window's.
    if (event->type() == QEvent::WindowTitleChange) model_->Caption = windowTitle().toStdString();
}

bool TMDIChild::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        if (RefusedDuringRun()) {
            event->ignore();
            return true;
        }
        break;
    // The mouse only passing over, or going on with what a refused press began: nothing to say.
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::DragMove:
        if (RunState::InRun()) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TMDIChild::closeEvent(QCloseEvent* event) {
    if (RefusedDuringRun()) {
        event->ignore();
        return;
    }
    // Whichever way the sheet is closed, its changes are not dropped unasked; a body sheet
    // refuses below before anything is asked.
    if (!UsedAsSubcomponent && IsModified() && !ReportWarning("", "Exit without saving?")) {
        event->ignore();
        return;
    }
    Workspace* workspace = model_->GetWorkspace();
    const bool listed =
        workspace && std::any_of(workspace->SheetList.begin(), workspace->SheetList.end(),
                                 [this](const auto& s) { return s == model_; });
    bool closes = true;
    if (listed) {
        closes = workspace->CloseSheet(model_.get());
    } else if (UsedAsSubcomponent) {
        ReportError("This window cannot be closed. It is used as a subcomponent.");
        closes = false;
    }
    if (!closes) {
        event->ignore();
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->showMinimized();
        return;
    }
    Timer1->stop();
    event->accept();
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
    if (RefusedDuringRun()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    closing_ = true;
    emit Closed(this);
}

void LabelRightClick(TMDIChild& sheet, Component* instance, bool altHeld) {
    LabelRightClick(sheet, sheet.Model(), sheet.Modes(), instance, altHeld);
}

bool ShowProperties(TMDIChild& sheet, Component* instance) {
    return ShowProperties(sheet, sheet.Model(), instance);
}

} // namespace tnw
