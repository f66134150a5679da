#pragma once
// The equation form: created with the other forms and never shown; its controls do nothing.

#include <QWidget>

class QLineEdit;

namespace tnw {

class TEquationEditForm : public QWidget {
    Q_OBJECT
public:
    explicit TEquationEditForm(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
};

extern TEquationEditForm* EquationEditForm;

} // namespace tnw
