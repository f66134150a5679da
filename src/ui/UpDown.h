#pragma once
// A pair of arrow buttons beside a free-text edit box. The arrows step the number in the box
// by one within Min to Max (no wrap); the box itself takes any text, which the dialog's OK
// converts as it stands.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tnw {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    // The edit box the arrows step; its Up and Down keys step it as well.
    void Associate(QLineEdit* edit);
    QLineEdit* Associated() const { return m_edit; }

    int Min = 0;
    int Max = 1000;
    // The last value stepped to; a box holding a whole number steps from that number instead.
    int Position = 0;

    QToolButton* UpButton;
    QToolButton* DownButton;

public slots:
    void StepUp() { Step(1); }
    void StepDown() { Step(-1); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Step(int delta);

    QLineEdit* m_edit = nullptr;
};

} // namespace tnw
