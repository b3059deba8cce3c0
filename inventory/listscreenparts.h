#pragma once

#include "foundation/logic/columnvisibilitylist.h"

#include <QVariantList>

class QGroupBox;
class QLabel;
class QPoint;
class QPushButton;
class QString;
class QTableView;

// Pieces the product list and the stock list share.

// The number of rows of a table of the inventory database; 0 when the count fails.
int inventoryRowCount(const QString& table);

// The table's context menu with its one entry, menuText. When the entry is chosen,
// columns is rebuilt from the view's columns and offered in a Selector with the
// label and title; true when the user confirmed the choice.
bool chooseVisibleColumns(QTableView* view, ColumnVisibilityList& columns, const QPoint& pos,
    const QString& menuText, const QString& label, const QString& title);

// Hides the columns whose entry is unticked, shows the others, fits the widths.
void applyColumnVisibility(QTableView* view, const ColumnVisibilityList& columns);

// The picture box folds to its narrow "<" button, and opens again with its title
// and check box.
void foldPicture(QGroupBox* group, QPushButton* showButton, QLabel* picture);
void unfoldPicture(QGroupBox* group, QPushButton* showButton, QLabel* picture, const QString& title);

// Deletes the stock batches with these IDs, each on its own; how many failed.
int deleteStockRows(const QVariantList& ids);
