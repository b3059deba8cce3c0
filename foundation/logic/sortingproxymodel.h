#pragma once

#include <QSortFilterProxyModel>

// Sort proxy of the list screens; its vertical header numbers the shown rows from 1.
class SortingProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SortingProxyModel(QObject* parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
