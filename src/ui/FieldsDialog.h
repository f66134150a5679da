#pragma once
// The generic numeric properties dialog: labelled number edits in a column. Its show event
// fills the edits from the instance being edited, its OK converts them back once every one
// reads. The edits of values the instance does not have show their design texts and are left
// alone.

#include "ui/FormSupport.h"

#include <QDialog>

#include <cstdint>
#include <variant>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tnw {

class Component;
class UpDown;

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
        // The label's object name; none: "Label" and the field's number from 1.
        const char* LabelName = nullptr;
    };

    // Where the fields sit: a column of rows from Top, RowPitch apart, labels LabelWidth wide,
    // OK and Cancel centred below them. A Height of 0 fits the dialog to its rows.
    struct Layout {
        bool Bevel = false;
        int Width = 337;
        int Height = 0;
        int LabelWidth = 140;
        int Top = 24;
        int RowPitch = 32;
        // When the instance binds no edit, its show keeps the texts the edits hold instead of
        // the design texts.
        bool UnboundKeepsTexts = false;
    };

    // A whole-number double: converted as an integer.
    using WholeNumber = WholeDouble;
    using Target = NumberTarget;
    struct Binding {
        const char* EditName;
        Target Member;
    };

    // Remembers the instance to edit and the size of its output pin 0.
    bool SetComponent(Component* component);
    void FormShow();
    // Every bound edit read before any is stored; a text that is no number keeps the dialog
    // open with that edit selected and nothing stored.
    void OKBtnClick();

    QLineEdit* Edit(const char* name) const;
    UpDown* Arrow(const char* name) const;
    QLabel* FieldLabel(const char* name) const;

    Component* EditedComponent = nullptr;
    int Rows = 0;
    int Cols = 0;
    QFrame* Bevel1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    TFieldsDialog(const char* objectName, const char* caption, const std::vector<FieldSpec>& fields,
                  const Layout& layout);

    // The edits the edited instance has, in the order OK converts them; none when the dialog
    // is not editing an instance of its kinds.
    virtual std::vector<Binding> Bindings() = 0;

    void showEvent(QShowEvent* event) override;

private:
    std::vector<FieldSpec> m_fields;
    bool m_unboundKeepsTexts;
};

} // namespace tnw
