#pragma once

#include <QHash>
#include <QSortFilterProxyModel>

// Sort proxy of the list screens; its vertical header numbers the shown rows from 1.
// It sorts by the stored values (the edit role), not by the display texts, so
// quantities and amounts sort as numbers whatever the locale shows.
class SortingProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SortingProxyModel(QObject* parent = nullptr);

    // The column holds dates the server formatted as text in format (a QDate
    // format); they sort as dates.
    void setDateColumn(int column, const QString& format);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QHash<int, QString> m_dateFormats;
};
