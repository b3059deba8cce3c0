/*
 * Gives list screens over the inventory database small shared steps: counting and deleting rows,
 * choosing visible columns through a context menu and a Selector, and folding a picture box.
 * chooseVisibleColumns fills the list that applyColumnVisibility then reads by column index.
 */
#include "inventory/listscreenparts.h"

#include "foundation/logic/databasemanager.h"
#include "foundation/selector.h"

#include <QDebug>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

int inventoryRowCount(const QString& table)
{
    QSqlQuery query(*DatabaseManager::instance()->inventoryDatabase());
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) && query.next())
        return query.value(0).toInt();
    // A failed count returns 0, the same as an empty table, so callers cannot tell the two apart.
    qDebug() << "Counting" << table << "failed:" << query.lastError().driverText();
    return 0;
}

bool chooseVisibleColumns(QTableView* view, ColumnVisibilityList& columns, const QPoint& pos,
    const QString& menuText, const QString& label, const QString& title)
{
    QMenu menu;
    QAction* action = menu.addAction(menuText);
    // Dismissing the menu returns no action, leaving columns untouched.
    if (menu.exec(view->viewport()->mapToGlobal(pos)) != action)
        return false;
    // The list is rebuilt from the view's current state each time, so its entries follow the
    // model's column order and any older choice is dropped.
    columns.clear();
    const QAbstractItemModel* model = view->model();
    for (int column = 0; column < model->columnCount(); ++column)
        columns.append({model->headerData(column, Qt::Horizontal).toString(), !view->isColumnHidden(column)});
    // Above the window that asks, which may be a picker over the full-screen sale screen.
    Selector selector(view->window());
    selector.setItems(&columns, label, title);
    selector.exec();
    return !selector.isCancelled;
}

void applyColumnVisibility(QTableView* view, const ColumnVisibilityList& columns)
{
    // Only as many columns as the list holds are touched; later columns keep their state, so the
    // list must match the model's column order.
    for (int column = 0; column < columns.size(); ++column)
        view->setColumnHidden(column, !columns.at(column).shown);
    view->resizeColumnsToContents();
}

void foldPicture(QGroupBox* group, QPushButton* showButton, QLabel* picture)
{
    showButton->show();
    group->setTitle(QString());
    group->setCheckable(false);
    picture->hide();
}

void unfoldPicture(QGroupBox* group, QPushButton* showButton, QLabel* picture, const QString& title)
{
    picture->show();
    showButton->hide();
    group->setTitle(title);
    group->setCheckable(true);
    group->setChecked(true);
}

int deleteStockRows(const QVariantList& ids)
{
    int failed = 0;
    for (const QVariant& id : ids) {
        // The shared query is prepared again for each ID, and a failed delete does not stop the
        // rest; it only adds to the returned count.
        QSqlQuery* query = DatabaseManager::instance()->inventoryQuery();
        query->prepare(QStringLiteral("DELETE FROM tblInventory WHERE ID = :id"));
        query->bindValue(QStringLiteral(":id"), id);
        if (!query->exec()) {
            ++failed;
            qDebug() << "Deleting stock" << id << "failed:" << query->lastError().driverText();
        }
    }
    return failed;
}
