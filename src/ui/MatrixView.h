#pragma once
// The result table: the value of one wire of the last successful run as a grid of numbers. The
// user picks the wire by name; its value is fetched by that name from the run's simulator.

#include "core/Report.h"
#include "matrix/ComplexMatrix.h"
#include "matrix/RealMatrix.h"
#include "ui/FormSupport.h"
#include "ui/NotedValue.h"

#include <QAbstractTableModel>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

namespace tnw {

class NetList;
class Simulator;

// The texts of the grid, row by row; the table shows them and cannot edit them.
class ResultGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // New size and texts at once.
    void SetCells(int rows, int cols, std::vector<QString> texts);
    QString Cell(int row, int col) const;

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<QString> texts_;
};

// An edit's up and down arrows: steps the number in the edit within a range.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    TUpDown(QLineEdit* associate, int min, int max, int increment, QWidget* parent = nullptr);
    int Position() const { return position_; }
    void Step(int direction);

private:
    QLineEdit* associate_;
    int min_;
    int max_;
    int increment_;
    int position_;
};

class TResultsForm : public QWidget {
    Q_OBJECT
public:
    explicit TResultsForm(QWidget* parent = nullptr);

    QTableView* StringGrid1 = nullptr;
    ResultGridModel* Cells = nullptr;
    QLabel* NameLabel = nullptr;
    QComboBox* NameComboBox = nullptr;
    QLabel* DateLabel = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* WidthEdit = nullptr;
    TUpDown* UpDown1 = nullptr;

    bool IsReal = true;
    bool IsDouble = true;
    bool IsLong = false;
    // Names, wire types and values all come from the simulator handed over and the netlist it
    // ran, never from two runs; a netlist handed over on its own is only kept.
    std::shared_ptr<Simulator> SourceSimulator;
    std::shared_ptr<NetList> SourceNetList;

    bool SetNetList(const std::shared_ptr<NetList>& nets);
    void SetType(bool isReal, bool isDouble, bool isLong);
    void SetSimulator(std::shared_ptr<Simulator> simulator);
    void ShowValue(const std::string& wireName);
    void ShowSelected();
    // Shown with the caption and brought forward, or hidden, as a run asks; a window already
    // open comes up as one just opened does.
    void ShowRun(bool visible, const std::string& caption);

    // While a run goes on, what it hands over (a loop's body at every turn) is taken at once
    // but drawn only at the next turn of the event loop: once, however many hand-overs came
    // meanwhile, and as they would have left the window had each been drawn (the value shown is
    // the one the wire held at its hand-over). DrawDue draws what is still due at once; the Run
    // command calls it at its end, and so does anything that draws outside a run.
    void DrawDue();

    // Handlers.
    void FormShow();
    void NameComboBoxChange();
    void WidthEditChange();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillNames();
    // Fills the grid with the elements of value.
    template <typename M> bool Show(const M& value);

    bool Holding() const { return RunState::InRun() && !drawingDue_; }
    void PostDue();
    // FormShow while holding: what it would show, noted.
    void NoteShow();

    struct Due {
        bool Names = false;
        std::optional<std::string> Title;
        std::optional<bool> Visible;
        std::optional<int> Index;
        // The value noted last (in noted_).
        bool Value = false;
        std::optional<RunDate> Date;
        bool Width = false;
        bool Any() const {
            return Names || Title || Visible || Index || Value || Date || Width;
        }
    };
    Due due_;
    std::optional<NotedValue> noted_;
    bool duePosted_ = false;
    bool drawingDue_ = false;
};

extern TResultsForm* ResultsForm;

} // namespace tnw
