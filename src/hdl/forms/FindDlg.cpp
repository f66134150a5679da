/*
 * Builds either a find or a replace dialog in one constructor and does no searching itself: clicks
 * are passed on as the Find and Replace signals, and whoever receives them can read the texts from
 * the public edits.
 */
#include "hdl/forms/FindDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tnw {

// Kind::Find leaves ReplaceEdit and ReplaceBtn null, so code that serves both kinds has to test
// them first.
TFindDlg::TFindDlg(Kind kind, QWidget* parent) : QDialog(parent) {
    const bool replace = kind == Kind::Replace;
    setObjectName(replace ? "ReplaceDialog" : "FindDialog");
    setWindowTitle(replace ? "Replace" : "Find");

    auto* layout = new QGridLayout(this);
    FindEdit = new QLineEdit(this);
    FindEdit->setObjectName("FindEdit");
    // With its edit as buddy the ampersand marks the access key instead of showing.
    auto* findLabel = new QLabel("Fi&nd what:", this);
    findLabel->setObjectName("FindLabel");
    findLabel->setBuddy(FindEdit);
    layout->addWidget(findLabel, 0, 0);
    layout->addWidget(FindEdit, 0, 1);
    FindNextBtn = new QPushButton("&Find Next", this);
    FindNextBtn->setObjectName("FindNextBtn");
    // The default button also answers Enter pressed in one of the edits.
    FindNextBtn->setDefault(true);
    layout->addWidget(FindNextBtn, 0, 2);
    // The row for Cancel, below the last button: 1 when finding, 2 when the replace widgets have
    // taken row 1.
    int row = 1;
    if (replace) {
        ReplaceEdit = new QLineEdit(this);
        ReplaceEdit->setObjectName("ReplaceEdit");
        auto* replaceLabel = new QLabel("Re&place with:", this);
        replaceLabel->setObjectName("ReplaceLabel");
        replaceLabel->setBuddy(ReplaceEdit);
        layout->addWidget(replaceLabel, 1, 0);
        layout->addWidget(ReplaceEdit, 1, 1);
        ReplaceBtn = new QPushButton("&Replace", this);
        ReplaceBtn->setObjectName("ReplaceBtn");
        layout->addWidget(ReplaceBtn, 1, 2);
        connect(ReplaceBtn, &QPushButton::clicked, this, &TFindDlg::Replace);
        row = 2;
    }
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    layout->addWidget(CancelBtn, row, 2);
    connect(FindNextBtn, &QPushButton::clicked, this, &TFindDlg::Find);
    // Only hides the dialog, so the typed texts are still there when it is shown again.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::hide);
}

} // namespace tnw
