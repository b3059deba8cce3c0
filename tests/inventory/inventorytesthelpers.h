#pragma once

// Helpers shared by the product list, stock list and categories tests.

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/messagesettings.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace InventoryTest {

// The screens' and editors' tips would otherwise open over the tests.
inline void silenceTips()
{
    for (const NumberedTip& tip : numberedTips())
        MessageSettings::instance()->flag(QLatin1String(tip.key)).show = false;
}

// What an editor opened by a test shows: its class, title and the text of one line edit.
inline QString editorSeen(QWidget* editor, const char* lineEdit)
{
    auto* field = editor->findChild<QLineEdit*>(QLatin1String(lineEdit));
    return QString::fromLatin1(editor->metaObject()->className()) + QStringLiteral(" | ") + editor->windowTitle()
        + QStringLiteral(" | ") + (field ? field->text() : QStringLiteral("no ") + QLatin1String(lineEdit));
}

// Runs a statement with positional values; the new row's id, or -1 (with a warning).
inline int insert(QSqlDatabase db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec()) {
        qWarning() << sql << query.lastError().text();
        return -1;
    }
    return query.lastInsertId().toInt();
}

inline int addCategory(QSqlDatabase db, const QString& name)
{
    return insert(db, QStringLiteral("INSERT INTO tblProductCategories (NAME) VALUES (?)"), {name});
}

inline int addProduct(QSqlDatabase db, int categoryId, const QString& code, const QString& name,
    const QString& imageFile = QString(), int serviceItem = 0)
{
    return insert(db,
        QStringLiteral("INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, IMAGE_FILE, TAX_RATE, "
                       "SERVICE_ITEM) VALUES (?, ?, ?, 1, ?, 10, ?)"),
        {categoryId, code, name, imageFile, serviceItem});
}

// A stock batch of the vendor "NONE" (id 1).
inline int addStock(QSqlDatabase db, int productId, const QString& code, const QVariant& expiry = QVariant(),
    int showOnPos = 1)
{
    return insert(db,
        QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, "
                       "STORAGE_LOCATION, PURCHASE_PRICE, SALE_PRICE, QUANTITY, SHOW_ON_POS) "
                       "VALUES (?, 1, ?, 'B1', ?, 'Shelf', 1.5, 2.25, 10, ?)"),
        {productId, code, expiry.isValid() ? expiry : QVariant(QVariant::Date), showOnPos});
}

// Empties the product and stock tables.
inline bool clearProducts(QSqlDatabase db)
{
    QSqlQuery query(db);
    for (const char* table : {"tblPODetails", "tblPOrders", "tblInventory", "tblProducts", "tblProductCategories"}) {
        if (!query.exec(QStringLiteral("DELETE FROM ") + QLatin1String(table))) {
            qWarning() << query.lastError().text();
            return false;
        }
    }
    return true;
}

// Every row a view shows (all fetched), the given column as displayed, in view order.
inline QStringList columnTexts(QAbstractItemView* view, int column)
{
    QAbstractItemModel* model = view->model();
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// The row of the view whose column shows text, or an invalid index.
inline QModelIndex rowOf(QAbstractItemView* view, int column, const QString& text)
{
    QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, column).data().toString() == text)
            return model->index(row, column);
    }
    return {};
}

// Adds the rows whose column shows one of the texts to the view's selection.
inline void selectRows(QAbstractItemView* view, int column, const QStringList& texts)
{
    for (const QString& text : texts)
        view->selectionModel()->select(rowOf(view, column, text), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Chooses the first entry of the context menu that opens next.
inline void chooseFirstMenuEntry()
{
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            chooseFirstMenuEntry();
            return;
        }
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// A screen in selection mode inside a bare host dialog, as its callers place it.
template <typename Screen> Screen* pickerIn(QDialog& host)
{
    auto* layout = new QGridLayout(&host);
    auto* picker = new Screen(&host, true);
    layout->addWidget(picker);
    return picker;
}

// The titles and texts of the boxes a responder answered, "title: text" each.
inline QStringList boxesSeen(const ModalResponder& responder)
{
    QStringList boxes;
    for (const ModalResponder::Seen& seen : responder.seen)
        boxes << seen.title + QStringLiteral(": ") + seen.text;
    return boxes;
}

} // namespace InventoryTest

namespace InventoryTest {

// count products (codes P0001..) or stock batches of one product (codes
// S0001..), inserted in descending code order so that the id order differs
// from the code order.
inline bool addManyProducts(QSqlDatabase db, int categoryId, int count)
{
    QStringList rows;
    for (int i = count; i >= 1; --i)
        rows << QStringLiteral("(%1, 'P%2', 'Product %2', 1)").arg(categoryId).arg(i, 4, 10, QLatin1Char('0'));
    return insert(db,
               QStringLiteral("INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT) VALUES ")
                   + rows.join(QLatin1Char(',')))
        >= 0;
}

inline bool addManyStock(QSqlDatabase db, int productId, int count)
{
    QStringList rows;
    for (int i = count; i >= 1; --i)
        rows << QStringLiteral("(%1, 1, 'S%2', 'B', 1)").arg(productId).arg(i, 4, 10, QLatin1Char('0'));
    return insert(db,
               QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, PURCHASE_PRICE) "
                              "VALUES ")
                   + rows.join(QLatin1Char(',')))
        >= 0;
}

} // namespace InventoryTest
