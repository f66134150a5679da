#pragma once
// A dialog runner for GUI tests: shows each dialog without a modal loop and answers it from a
// script, recording what was shown.

#include "ui/DialogRunner.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace tnw::test {

class ScriptedDialogRunner : public DialogRunner {
public:
    using Step = std::function<int(QDialog&)>;

    struct Shown {
        QString objectName;
        QString title;
        QString text; // the Message label, or a message box's text
    };

    ScriptedDialogRunner() { previous_ = SetDialogRunner(this); }
    ~ScriptedDialogRunner() override {
        SetDialogRunner(previous_);
        EXPECT_TRUE(steps_.empty()) << steps_.size() << " scripted dialog(s) never shown";
    }

    // The next dialog closes with this result.
    ScriptedDialogRunner& Answer(int result) {
        return Then([result](QDialog& d) {
            d.done(result);
            return result;
        });
    }
    // The next dialog's button with this object name is clicked; its result is returned.
    ScriptedDialogRunner& Click(const QString& buttonName) {
        return Then([buttonName](QDialog& d) {
            auto* button = d.findChild<QAbstractButton*>(buttonName);
            EXPECT_NE(button, nullptr) << "no button " << buttonName.toStdString();
            if (button) button->click();
            EXPECT_FALSE(d.isVisible()) << buttonName.toStdString() << " left the dialog open";
            return d.result();
        });
    }
    // The next dialog must be a file dialog; it is accepted with the file chosen.
    ScriptedDialogRunner& ChooseFile(const QString& file) {
        return Then([file](QDialog& d) {
            auto* files = qobject_cast<QFileDialog*>(&d);
            EXPECT_NE(files, nullptr) << "not a file dialog: " << d.windowTitle().toStdString();
            if (!files) return int(QDialog::Rejected);
            // In the file's own folder, as a user would choose it there; a path into a
            // folder that does not exist is typed whole.
            const QFileInfo info(file);
            if (QFileInfo(info.absolutePath()).isDir()) {
                files->setDirectory(info.absolutePath());
                files->selectFile(info.fileName());
            } else {
                files->selectFile(file);
            }
            d.done(QDialog::Accepted);
            return int(QDialog::Accepted);
        });
    }
    ScriptedDialogRunner& Then(Step step) {
        steps_.push_back(std::move(step));
        return *this;
    }

    int Run(QDialog& dialog) override {
        Shown entry{dialog.objectName(), dialog.windowTitle(), {}};
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            entry.text = box->text();
        else if (auto* label = dialog.findChild<QLabel*>("Message"))
            entry.text = label->text();
        shown.push_back(entry);

        if (steps_.empty()) {
            ADD_FAILURE() << "unexpected dialog \"" << entry.title.toStdString()
                          << "\": " << entry.text.toStdString();
            return QDialog::Rejected;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        int result = step(dialog);
        dialog.hide();
        return result;
    }

    std::vector<Shown> shown;

private:
    std::deque<Step> steps_;
    DialogRunner* previous_ = nullptr;
};

} // namespace tnw::test
