/*
 * Declares a dialog whose child widgets are public pointers, null until something assigns them,
 * along with one global pointer through which other code reaches the box.
 */
#pragma once
// The About box of Help > About.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace tnw {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* NameLabel = nullptr;
    QLabel* Version = nullptr;
    QLabel* Comments = nullptr;
    QPushButton* OKButton = nullptr;
};

extern TAboutBox* AboutBox;

} // namespace tnw
