/*
 * Adapts the grid to Qt's table model by reading cells through the held pointer on every request.
 * The row count stops at the shown rows, so hidden sequences never reach the view. After the grid
 * moves a row, refresh must be called so attached views repaint.
 */
#include "opsins/sequence_grid_model.h"

#include <QBrush>
#include <QColor>

namespace tessaline::opsins {

int SequenceGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invalid root index has children.
    return parent.isValid() ? 0 : grid_->shown_rows();
}

int SequenceGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_->columns();
}

QVariant SequenceGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return grid_->cell(index.column(), index.row());
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::BackgroundRole:
            if (index.row() == 0) return QBrush(QColor(212, 208, 200));
            return {};
        case Qt::ToolTipRole: {
            // The tooltip depends on the column only, so every cell of a column, the header
            // included, shows the same list; column 0 gives none.
            const QStringList lines = grid_->residues_at(index.column());
            if (lines.isEmpty()) return {};
            return QStringLiteral("Position %1\n").arg(index.column()) +
                   lines.join(QLatin1Char('\n'));
        }
        default:
            return {};
    }
}

Qt::ItemFlags SequenceGridModel::flags(const QModelIndex& index) const {
    // The header row stays enabled but cannot be selected.
    if (!index.isValid() || index.row() == 0) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void SequenceGridModel::refresh() {
    // Covers the whole table, since a move rewrites every sequence row.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace tessaline::opsins
