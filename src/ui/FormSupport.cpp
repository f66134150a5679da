/*
 * Turns numbers and run dates into text for dialogs, reads number edits back into their targets,
 * refuses actions during a run, and builds a few shared dialog parts. Both date labels go through
 * one formatter, so a label for now and one for a noted moment look alike. Reading edits takes two
 * passes, which keeps a bad entry from leaving some targets changed and others not. The widgets
 * made here are children of the dialog passed in, which deletes them.
 */
#include "ui/FormSupport.h"

#include "core/NumberText.h"
#include "core/Report.h"
#include "ui/Hints.h"

#include <QDateTime>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace tnw {

QString DialogNumber(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    // Fifteen digits hide binary rounding: 0.1 + 0.2 shows as 0.3, not 0.30000000000000004. From
    // 1e15 up the general form turns to an exponent, 1e+15. The longest result is far below 64
    // characters, so the error code is not looked at.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    // to_chars writes no terminating zero, so the length has to come from the end pointer.
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

namespace {

QString DateText(const QDateTime& when, int continuedErrors) {
    const QLocale locale = QLocale::system();
    QString text = locale.toString(when.date(), QLocale::ShortFormat) + " " +
                   locale.toString(when.time(), QLocale::LongFormat);
    if (continuedErrors > 0)
        text += QString("  (%1)").arg(QString::fromStdString(ContinuedErrorsText(continuedErrors)));
    return text;
}

} // namespace

QString RunDateText(int continuedErrors) {
    return DateText(QDateTime::currentDateTime(), continuedErrors);
}

std::chrono::system_clock::time_point RunDateNow() {
    // The coarse clock is read without asking the hardware: a label that shows seconds needs
    // no more.
    timespec now{};
    // Falls back on the standard clock if the coarse one cannot be read.
    if (clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0) return std::chrono::system_clock::now();
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<
                                                 std::chrono::system_clock::duration>(
        std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)));
}

QString RunDateText(const RunDate& date) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(date.When.time_since_epoch());
    // Shown in local time; the fraction below a millisecond is dropped.
    return DateText(QDateTime::fromMSecsSinceEpoch(ms.count()), date.ContinuedErrors);
}

bool StoreNumbers(const std::vector<NumberField>& fields) {
    // Whole numbers as int32 here; the doubles that hold them take them after every edit read.
    std::vector<std::variant<double, std::int32_t>> values;
    values.reserve(fields.size());
    for (const NumberField& field : fields) {
        // Each value is parsed by the kind of its target, so values[i] holds a double for a
        // double* and an int32 for the other two kinds. The second pass relies on this, since
        // std::get throws on the wrong alternative.
        const std::string text = field.Edit->text().toStdString();
        try {
            if (std::holds_alternative<double*>(field.Target))
                values.emplace_back(ParseDouble(text));
            else
                values.emplace_back(ParseLong(text));
        } catch (const ConversionError& error) {
            ReportConversionError(error);
            field.Edit->setFocus();
            field.Edit->selectAll();
            return false;
        }
    }
    // Reached only when every text was read: with "5" and "abc" the 5 is never stored.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const NumberTarget& target = fields[i].Target;
        if (auto* d = std::get_if<double*>(&target))
            **d = std::get<double>(values[i]);
        else if (auto* whole = std::get_if<std::int32_t*>(&target))
            **whole = std::get<std::int32_t>(values[i]);
        else
            *std::get<WholeDouble>(target).Member = std::get<std::int32_t>(values[i]);
    }
    return true;
}

bool RefusedDuringRun() {
    if (!RunState::InRun()) return false;
    ShowApplicationHint(RunningText());
    return true;
}

QString RunningText() {
    return "A simulation is running";
}

void BringForward(QWidget& window) {
    // Clears only the minimised flag, so a maximised window comes back maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
}

QFrame* AddBevel(QDialog& dialog, const QRect& geometry) {
    auto* bevel = new QFrame(&dialog);
    bevel->setObjectName("Bevel1");
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(geometry);
    return bevel;
}

OkCancelButtons AddOkCancel(QDialog& dialog, QPoint ok, QPoint cancel) {
    auto* okButton = new QPushButton("OK", &dialog);
    okButton->setObjectName("OKBtn");
    okButton->setGeometry(QRect(ok, QSize(75, 25)));
    okButton->setDefault(true);
    auto* cancelButton = new QPushButton("Cancel", &dialog);
    cancelButton->setObjectName("CancelBtn");
    cancelButton->setGeometry(QRect(cancel, QSize(75, 25)));
    QObject::connect(cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);
    return {okButton, cancelButton};
}

} // namespace tnw
