#include "ui/FormSupport.h"

#include "core/Report.h"

#include <QDateTime>
#include <QDialog>
#include <QFrame>
#include <QLocale>
#include <QPushButton>

#include <charconv>
#include <cmath>

namespace tnw {

QString DialogNumber(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

QString RunDateText(int continuedErrors) {
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    QString text = locale.toString(now.date(), QLocale::ShortFormat) + " " +
                   locale.toString(now.time(), QLocale::LongFormat);
    if (continuedErrors > 0)
        text += QString("  (%1)").arg(QString::fromStdString(ContinuedErrorsText(continuedErrors)));
    return text;
}

bool RefusedDuringRun() {
    return RunState::InRun();
}

void BringForward(QWidget& window) {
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
