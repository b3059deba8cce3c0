#pragma once

#include <QSortFilterProxyModel>

// Sort proxy of the list screens; its vertical header numbers the shown rows from 1.
// It sorts by the stored values (the edit role), not by the display texts, so
// quantities and amounts sort as numbers whatever the locale shows. Over a
// PagedQueryModel it sorts nothing itself: the model sorts on the server and
// keeps reading a page at a time.
class SortingProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SortingProxyModel(QObject* parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
};
