#pragma once
// The box shared by the error and the warning dialog: a framed heading and message above two
// buttons, fixed size, caption only, centred on the screen.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace tnw {

class ReportDialog : public QDialog {
    Q_OBJECT
public:
    QFrame* Bevel1 = nullptr;
    QLabel* WarnLabel = nullptr;
    QLabel* Message = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    ReportDialog(QWidget* parent, const QString& caption, const QString& heading,
                 const QString& okText);

    void showEvent(QShowEvent* event) override;
    // Escape presses the Cancel button, so its click handler runs as for a mouse click.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tnw
