#pragma once

// A list screen's table for the export and print tests: an item model behind
// the sorting proxy in a view.

#include "foundation/logic/sortingproxymodel.h"

#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>

struct ListTable
{
    QStandardItemModel model;
    SortingProxyModel proxy;
    QTableView view;

    ListTable(const QStringList& headers, const QList<QStringList>& rows)
    {
        model.setHorizontalHeaderLabels(headers);
        for (const QStringList& row : rows) {
            QList<QStandardItem*> items;
            for (const QString& text : row)
                items << new QStandardItem(text);
            model.appendRow(items);
        }
        proxy.setDynamicSortFilter(true);
        proxy.setSourceModel(&model);
        view.setModel(&proxy);
    }
};
