#pragma once
// The sheet window: one per open design, shown as a sub-window of the main window's MDI area.
// It wraps the sheet model, draws only what the model holds (instance pictures, labels and
// selection frames, wires as three pieces and a label, the rubber band) and forwards the
// user's mouse to it. The model holds sheet coordinates; the window adds its scroll positions.

#include <QAbstractScrollArea>
#include <QFont>
#include <QColor>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class QPainter;
class QTextEdit;
class QTimer;

class QFontMetrics;

namespace tnw {

class Component;
class EditorModes;
class SheetModel;
class Wire;

// The picture of an instance, drawn in code: a grey box with a red circle at every pin the
// kind declares. Nothing for an instance without a picture.
void PaintInstancePicture(QPainter& painter, const Component& instance, const QPoint& topLeft);

class TMDIChild : public QAbstractScrollArea {
    Q_OBJECT
    // First, so that the model's flag below can be bound to it.
    std::shared_ptr<SheetModel> model_;

public:
    // Both scroll ranges, and the scroll bars' step.
    static constexpr int kScrollRange = 4388;
    static constexpr int kScrollIncrement = 16;

    // The window of a sheet model; without one it makes a sheet of its own, in no workspace.
    // The modes decide what the mouse does; they outlive the window.
    TMDIChild(std::shared_ptr<SheetModel> model, const EditorModes& modes,
              QWidget* parent = nullptr);
    ~TMDIChild() override;

    SheetModel& Model() const { return *model_; }
    const EditorModes& Modes() const { return modes_; }
    const std::shared_ptr<SheetModel>& ModelPtr() const { return model_; }

    // Changed since it was made, read or last saved.
    bool IsModified() const;
    void MarkModified();

    // The notes as plain text. Setting them (a design being read) is no change of the user's;
    // typing into them is.
    QString NotesText() const;
    void SetNotesText(const QString& text);

    QTextEdit* NotesRichEdit = nullptr;
    QTimer* Timer1 = nullptr; // rubber-band dashes

    bool ShowGrid = false;
    std::int32_t SheetNumber = 0;
    // The grid style last read from the options dialog.
    bool GridBlueDash = false;
    bool GridGreen = false;
    bool GridDots = true;
    // Shows a sub-design of an instance on another sheet; such a sheet refuses to close. The
    // model's flag, which the workspace's close checks.
    bool& UsedAsSubcomponent;

    // Window (client area) and sheet coordinates.
    QPoint ClientToSheet(const QPoint& point) const;
    QPoint SheetToClient(const QPoint& point) const;
    QPoint ScrollPosition() const;

    // Edit commands of the main window on this sheet.
    bool SelectAll();
    bool UnselectAll();
    bool DeleteSelected();
    bool ReplaceSelected(const std::string& typeName);
    // Background and grid: takes the grid choice of the options dialog and repaints.
    bool PaintSheet();
    // Re-anchors the wires and repaints.
    int Redraw();
    // Draws what the window shows inside area (window coordinates): background and grid,
    // wires, pictures, selection frames, labels and the rubber band. The window paints itself
    // with it; printing paints it onto a page, where the area may reach beyond the window.
    void PaintContents(QPainter& painter, const QRect& area) const;

    // A palette entry dropped at a point of the sheet's client area. The mouse drop and the
    // tests both come here. Returns true when an instance was made.
    bool DropPaletteEntry(const QString& typeName, const QPoint& windowPoint);

    // What lies under a window point, topmost first: instance labels, pictures, wire labels,
    // wire pieces, else the empty sheet.
    struct Hit {
        enum class Kind { Form, InstanceLabel, Picture, WireLabel, WirePiece };
        Kind What = Kind::Form;
        Component* Instance = nullptr;
        Wire* TheWire = nullptr;
    };
    Hit HitTest(const QPoint& windowPoint) const;
    // Window places of the controls of an instance and of a wire label.
    QRect PictureRect(const Component& instance) const;
    QRect LabelRect(const Component& instance) const;
    QRect WireLabelRect(const Wire& wire) const;
    // The same measured with the metrics of the label font, made once for many labels.
    QRect WireLabelRect(const Wire& wire, const QFontMetrics& metrics) const;
    QRect RubberBandRect() const;

    // The handlers of the sheet's controls and of the sheet itself. Points are in the
    // coordinates of the control (label, picture) or of the window.
    // The right button opens the properties dialog or the model viewer (Alt swaps them).
    void LabelMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                        Component* instance, const QPoint& point);
    void LabelMouseMove(Component* instance, const QPoint& point);
    void LabelMouseUp(Qt::MouseButton button, Component* instance);
    void LabelDblClick(Component* instance);
    void ImageMouseDown(Qt::MouseButton button, Component* instance, const QPoint& point);
    void WireMouseUp(Qt::MouseButton button, Wire* wire);
    void WireLabelMouseDown(Wire* wire);
    void FormMouseDown(Qt::MouseButton button, const QPoint& point);
    void FormMouseMove(const QPoint& point);
    void FormMouseUp(Qt::MouseButton button, const QPoint& point);
    void FormClick();
    void FormDblClick();
    void Timer1Timer();
    // Drops a wire whose first pin is chosen, and its mark; true when there was one.
    bool AbandonWire();

signals:
    // The sheet keeps the commands: a body sheet an instance opened on the way must not take
    // them. Whoever keeps the windows makes it the active sheet.
    void ActivationWanted();

protected:
    // Refuses while the sheet serves as a sub-design (it is minimised instead); asks "Exit
    // without saving?" while it holds changes; otherwise the sheet leaves the workspace and the
    // frame reports an accepted close.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Escape drops a begun wire.
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Mouse input and drops edit the sheet: refused while a run is in progress.
    bool viewportEvent(QEvent* event) override;

private:
    // The sheet shows a body: its frame is minimised, the background repainted.
    void ShowLook();
    // The body sheets an instance opened do not take the commands away from this sheet.
    void StayActive();
    void PaintGrid(QPainter& painter, const QRect& area) const;
    void UpdateScrollRanges();
    // The wire name dialog; OK renames the wire.
    void AskWireName(Wire* wire);
    // A control target still on the sheet (a dialog may have changed it meanwhile).
    bool StillThere(const Hit& hit) const;
    // A press, or the double click that stands for one: the control under it takes the mouse.
    void Press(const QMouseEvent& event, bool doubleClick);
    QPoint LabelOrigin(const Component& instance) const;

    // The control that took the last press: it keeps the mouse, getting the moves and the
    // release, until the buttons are up.
    Hit capture_;
    bool captured_ = false;
    // The press can still become a click of the empty sheet.
    bool clickPending_ = false;
    // Instance and wire labels: the sheet's font at 8 points.
    QFont labelFont_;
    // The dotted grid's tile on the background it was made for.
    mutable QPixmap dotTile_;
    mutable QColor dotTileBackground_;
    // The width each instance caption needs in it, with room either side.
    static constexpr int kLabelPadding = 4;
    mutable std::unordered_map<std::string, int> labelWidths_;
    // Notes set by the program, not typed.
    bool settingNotes_ = false;
    const EditorModes& modes_;
};

// The MDI frame of a sheet. It tells the main window once the area has let the sheet go, so the
// active sheet can be re-pointed to what the area shows as current.
class TSheetSubWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit TSheetSubWindow(TMDIChild* sheet, QWidget* parent = nullptr);
    TMDIChild* Sheet() const { return sheet_; }
    // Between the accepted close and its deletion.
    bool IsClosing() const { return closing_; }

signals:
    void Closed(tnw::TSheetSubWindow* window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TMDIChild* sheet_;
    bool closing_ = false;
};

// The properties dispatch for an instance of a sheet window: its model, modes and file dialogs.
void LabelRightClick(TMDIChild& sheet, Component* instance, bool altHeld);
bool ShowProperties(TMDIChild& sheet, Component* instance);

} // namespace tnw
