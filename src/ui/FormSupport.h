#pragma once
// Small pieces that the dialogs share.

#include <QPoint>
#include <QRect>
#include <QString>

#include <chrono>
#include <cstdint>
#include <variant>
#include <vector>

class QDialog;
class QWidget;
class QFrame;
class QLineEdit;
class QPushButton;

namespace tnw {

// A number as a dialog shows it: the shortest general form with up to 15 significant digits,
// in the C locale (1.0 shows as 1).
QString DialogNumber(double value);

// The result views' date label: now, in the system's short date and long time formats, and
// beside it the errors that the run they show went on past, when there were any.
QString RunDateText(int continuedErrors);
// The same for a moment noted earlier (a view shown during a run is drawn later).
struct RunDate {
    std::chrono::system_clock::time_point When;
    int ContinuedErrors = 0;
};
QString RunDateText(const RunDate& date);
// Now, as a run's views note it at every turn of a loop: cheap, to a few milliseconds.
std::chrono::system_clock::time_point RunDateNow();

// Where a number edit's text goes: a double, a whole number, or a double that holds whole
// numbers (read as a whole number).
struct WholeDouble {
    double* Member;
};
using NumberTarget = std::variant<double*, std::int32_t*, WholeDouble>;
struct NumberField {
    QLineEdit* Edit;
    NumberTarget Target;
};

// The OK of a dialog of number edits: every edit is read, in order, before any value is stored.
// The first text that is no number is reported once and left selected in its edit for the user
// to mend, and nothing is stored (false); the dialog stays open.
bool StoreNumbers(const std::vector<NumberField>& fields);

// True while a run is in progress: the progress dialog lets events through from inside the
// simulator. The main window greys the commands that would edit, open, close or save a sheet or
// start a run; what no command goes through (a sheet's mouse input and drops, closing a window
// by its frame) asks this and is refused (core/Report.h, RunState::Progress, says why). A
// refusal says so on the status line (RunningText); the Run command clears it at its end.
bool RefusedDuringRun();
// What the status line says of an action refused during a run.
QString RunningText();

// Shows the window in front, as when it is first shown, also out of being minimised.
void BringForward(QWidget& window);

// The sunken box "Bevel1" round the dialog's fields.
QFrame* AddBevel(QDialog& dialog, const QRect& geometry);

// "OK" (the default button) and "Cancel", named OKBtn and CancelBtn, 75 x 25 at the given
// places. Cancel rejects the dialog; OK is left for the dialog to connect.
struct OkCancelButtons {
    QPushButton* OK;
    QPushButton* Cancel;
};
OkCancelButtons AddOkCancel(QDialog& dialog, QPoint ok, QPoint cancel);

} // namespace tnw
