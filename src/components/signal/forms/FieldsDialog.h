#pragma once
// A properties dialog made of labelled number edits in a column: its show event fills the
// edits from the instance being edited, its OK converts them back in order. The edits of
// values the instance does not have show their design texts and are left alone.

#include <QDialog>

#include <cstdint>
#include <variant>
#include <vector>

class QFrame;
class QLineEdit;
class QPushButton;

namespace tnw {
class Component;
class UpDown;
} // namespace tnw

class TFieldsDialog : public QDialog {
    Q_OBJECT
public:
    // Arrow buttons beside an edit, stepping Min to Max; an UpDown not attached never changes
    // the edit.
    struct Arrows {
        const char* Name;
        int Min;
        int Max;
        bool Attached;
    };
    struct FieldSpec {
        const char* Label;
        const char* EditName;
        const char* DesignText;
        std::variant<std::monostate, Arrows> UpDown = {};
    };

    // A whole-number double: converted as an integer.
    struct WholeNumber {
        double* Member;
    };
    using Target = std::variant<double*, std::int32_t*, WholeNumber>;
    struct Binding {
        const char* EditName;
        Target Member;
    };

    // Remembers the instance to edit and the size of its output pin 0.
    bool SetComponent(tnw::Component* component);
    void FormShow();
    // Each bound edit in order; a text that is not a number is shown and stops there, the
    // values converted before it kept. The dialog closes with OK either way.
    void OKBtnClick();

    QLineEdit* Edit(const char* name) const;
    tnw::UpDown* Arrow(const char* name) const;

    tnw::Component* EditedComponent = nullptr;
    int Rows = 0;
    int Cols = 0;
    QFrame* Bevel1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    TFieldsDialog(const char* objectName, const char* caption, const std::vector<FieldSpec>& fields,
                  bool bevel);

    // The edits the edited instance has, in the order OK converts them; none when the dialog
    // is not editing an instance of its kinds.
    virtual std::vector<Binding> Bindings() = 0;

    void showEvent(QShowEvent* event) override;

private:
    std::vector<FieldSpec> m_fields;
};
