#pragma once
#include <QAbstractTableModel>

#include "opsins/sequence_grid.h"

namespace tessaline::opsins {

// Shows a SequenceGrid in a QTableView: the shown rows only (the conservation line stays
// out), row 0 greyed as a header, and each column's residue numbers as its tooltip.
class SequenceGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SequenceGridModel(const SequenceGrid* grid, QObject* parent = nullptr)
        : QAbstractTableModel(parent), grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The grid's cells changed (a row moved).
    void refresh();

private:
    const SequenceGrid* grid_;
};

}  // namespace tessaline::opsins
