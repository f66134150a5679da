#pragma once
// The result table: the value of one wire of the last successful run as a grid of numbers. The
// user picks the wire by name; its value is fetched by that name from the run's simulator.

#include "matrix/ComplexMatrix.h"
#include "matrix/RealMatrix.h"
#include "ui/HeldRunView.h"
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

class TResultsForm : public QWidget, public HeldRunView<TResultsForm> {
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
    // What a run handed over and is not drawn yet (HeldRunView), drawn now; the value shown is
    // the one the wire held at its hand-over.
    void DrawDue();

    // Handlers.
    void FormShow();
    void NameComboBoxChange();
    void WidthEditChange();

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class HeldRunView<TResultsForm>;
    void FillNames();
    // Fills the grid with the elements of value.
    template <typename M> bool Show(const M& value);

    // FormShow while holding: what it would show, noted.
    void NoteShow();

    struct Due : RunViewDue {
        std::optional<int> Index;
        // The value noted last (in noted_).
        bool Value = false;
        bool Width = false;
        bool Any() const {
            return Names || Title || Visible || Index || Value || Date || Width;
        }
    };
    Due due_;
    std::optional<NotedValue> noted_;
};

extern TResultsForm* ResultsForm;

} // namespace tnw
