#pragma once
// The netlist listing that a run writes: its instances and wires, one line each.

#include <QWidget>

class QTextEdit;

namespace tnw {

class TNetListTextViewForm : public QWidget {
    Q_OBJECT
public:
    explicit TNetListTextViewForm(QWidget* parent = nullptr);

    QTextEdit* RichEdit1 = nullptr;
};

extern TNetListTextViewForm* NetListTextViewForm;

} // namespace tnw
