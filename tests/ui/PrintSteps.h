#pragma once
// Steps of the scripted dialog runner for the print dialog, and what a test needs to look at
// what a print left behind.

#include "ScriptedDialogRunner.h"

#include <QByteArray>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QStringList>

namespace tnw::test {

// The print dialog's own Print button, the place to print as the dialog shows it: the dialog
// takes its settings over into the printer, asking first where it would replace a file.
inline int ClickPrint(QDialog& d) {
    auto* box = d.findChild<QDialogButtonBox*>();
    EXPECT_NE(box, nullptr);
    if (box) box->button(QDialogButtonBox::Ok)->click();
    return d.result();
}

// The print dialog's choice of printing into a PDF file, then its Print button.
inline ScriptedDialogRunner::Step PrintToFile(const QString& path) {
    return [path](QDialog& d) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(&d), nullptr);
        auto* printers = d.findChild<QComboBox*>("printers");
        auto* file = d.findChild<QLineEdit*>("filename");
        const int pdf = printers ? printers->findText("Print to File (PDF)") : -1;
        EXPECT_TRUE(pdf >= 0 && file) << "not the print dialog's controls";
        if (pdf < 0 || !file) return int(QDialog::Rejected);
        printers->setCurrentIndex(pdf);
        file->setText(path);
        return ClickPrint(d);
    };
}

// The Print button pressed where the next step answers the replace question No: the print
// dialog stays open, and is cancelled then.
inline int ClickPrintKeptOpen(QDialog& d) {
    ClickPrint(d);
    EXPECT_TRUE(d.isVisible()) << "the print dialog closed";
    d.reject();
    return d.result();
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The scratch files prints left in the folder.
inline QStringList PrintScratchFiles(const QString& folder) {
    return QDir(folder).entryList({"tnw-print-*"}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace tnw::test
