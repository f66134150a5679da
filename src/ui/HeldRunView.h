#pragma once
// What the result table and the plot window share while a run goes on: what the run hands them
// (a loop's body at every turn) is taken at once but drawn only at the next turn of the event
// loop, once however many hand-overs came meanwhile, and as drawing each would have left the
// window. The form's DrawDue draws what is still due at once; the Run command calls it at its
// end, and so does anything that draws outside a run.

#include "core/Report.h"
#include "model/NetList.h"
#include "model/Wire.h"
#include "ui/FormSupport.h"

#include <QMetaObject>
#include <QString>

#include <optional>
#include <string>

namespace tnw {

// What either form has still to draw of the hand-overs; each form's own Due adds the rest.
struct RunViewDue {
    bool Names = false;
    std::optional<std::string> Title;
    std::optional<bool> Visible;
    std::optional<RunDate> Date;
};

// Form is the QWidget that derives from this; it befriends this class and has `due_` (a
// RunViewDue), NoteShow() (what FormShow would show, noted), DrawDue() and FormShow().
template <typename Form> class HeldRunView {
public:
    // Shown with the caption and brought forward, or hidden, as a run asks; a window already
    // open comes up as one just opened does.
    void ShowRun(bool visible, const std::string& caption) {
        Form& form = Self();
        if (Holding()) {
            form.due_.Visible = visible;
            if (visible) {
                form.due_.Title = caption;
                form.NoteShow();
            }
            PostDue();
            return;
        }
        form.DrawDue();
        if (!visible) {
            form.hide();
            return;
        }
        form.setWindowTitle(QString::fromStdString(caption));
        const bool open = form.isVisible();
        BringForward(form);
        if (open) form.FormShow();
    }

protected:
    bool Holding() const { return RunState::InRun() && !drawingDue_; }

    // DrawDue at the next turn of the event loop, once however often asked meanwhile.
    void PostDue() {
        if (duePosted_) return;
        duePosted_ = true;
        QMetaObject::invokeMethod(
            &Self(),
            [this] {
                duePosted_ = false;
                Self().DrawDue();
            },
            Qt::QueuedConnection);
    }

    // The title and the showing or hiding that DrawDue owes.
    void DrawDueWindow(const RunViewDue& due) {
        Form& form = Self();
        if (due.Title) form.setWindowTitle(QString::fromStdString(*due.Title));
        if (!due.Visible) return;
        if (!*due.Visible)
            form.hide();
        else if (!RunState::InRun() || !form.isVisible() || form.isMinimized())
            // Raised at every turn of the event loop it would keep coming in front of the
            // window the user works in; the end of the run brings it forward.
            BringForward(form);
    }

    // The wire a show picks once the list is drawn, the one bearing the list's first name:
    // with the names due, the netlist's first wire (the list starts with it); else the first
    // wire bearing the name `listedFirst` gives, the first now in the list (none when it is
    // empty). Asked only then: a loop's body shown at every turn has its names due each time.
    // `any` says whether the list will name one at all.
    template <typename ListedFirst>
    static Wire* FirstListedWire(const NetList* nets, bool namesDue, ListedFirst&& listedFirst,
                                 bool& any) {
        if (namesDue) {
            Wire* head = nets && !nets->Wires.IsEmpty() ? nets->Wires.Head->Item : nullptr;
            any = head != nullptr;
            return head;
        }
        const std::optional<QString> first = listedFirst();
        any = first.has_value();
        return any && nets ? nets->FindWire(first->toStdString()) : nullptr;
    }

    // The show handler: a window that DrawDue shows draws what a FormShow noted.
    void Shown(bool spontaneous) {
        if (!spontaneous && !drawingDue_) Self().FormShow();
    }

    bool drawingDue_ = false;

private:
    Form& Self() { return static_cast<Form&>(*this); }
    bool duePosted_ = false;
};

} // namespace tnw
