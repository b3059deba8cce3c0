#include "foundation/logic/salecustomergrams.h"

#include "foundation/logic/sqlcall.h"
#include "foundation/logic/sqlvalues.h"

#include <algorithm>

namespace {

// The grams of each name of the source (a derived table of one column NAME),
// positions 1 to 100: the width of tblSalesTransactions.CUSTOMER.
QString gramsInsert(const QString& names)
{
    return QStringLiteral("INSERT IGNORE INTO tblSaleCustomerGrams (GRAM, CUSTOMER) WITH RECURSIVE P (N) AS "
                          "(SELECT 1 UNION ALL SELECT N + 1 FROM P WHERE N < 100) SELECT SUBSTRING(c.NAME, P.N, 3), "
                          "c.NAME FROM (%1) c JOIN P ON P.N <= CHAR_LENGTH(c.NAME)")
        .arg(names);
}

// The names are matched in the collation of CUSTOMER, so that a name is found
// exactly when its sales are.
const char kMatches[] = " AND CUSTOMER COLLATE utf8mb4_unicode_ci LIKE ? LIMIT ";

// A text's three-character grams counted, each up to this many names: the
// rarest leads the search.
const int kCountedNames = 1000;
// At most this many of a long text's grams are counted, spread over it.
const int kCountedGrams = 8;

QStringList gramsToCount(const QString& text)
{
    const int grams = text.size() - 2;
    const int step = (grams + kCountedGrams - 1) / kCountedGrams;
    QStringList counted;
    for (int at = 0; at < grams; at += step) {
        const QString gram = text.mid(at, 3);
        if (!counted.contains(gram, Qt::CaseInsensitive))
            counted << gram;
    }
    return counted;
}

// The gram of the text that begins the fewest names; empty when one begins none.
bool rarestGram(const QSqlDatabase& sales, const QString& text, QString* rarest)
{
    const QStringList grams = gramsToCount(text);
    QStringList counts;
    for (int i = 0; i < grams.size(); ++i)
        counts << QStringLiteral("SELECT %1, COUNT(*) FROM (SELECT 1 FROM tblSaleCustomerGrams WHERE GRAM = ? LIMIT %2) g")
                      .arg(i)
                      .arg(kCountedNames);
    DirectCall count(sales, counts.join(QLatin1String(" UNION ALL ")).toLatin1());
    for (const QString& gram : grams)
        count.bind(gram);
    if (!count.exec())
        return false;
    qlonglong fewest = kCountedNames + 1;
    while (count.next()) {
        if (count.value(1).toLongLong() < fewest) {
            fewest = count.value(1).toLongLong();
            *rarest = fewest == 0 ? QString() : grams.at(count.value(0).toInt());
        }
    }
    return !count.error().isValid();
}

} // namespace

namespace SaleCustomerGrams {

bool remember(const QSqlDatabase& sales, const QString& name)
{
    if (name.isEmpty())
        return true;
    SqlCall known(sales, QStringLiteral("SELECT 1 FROM tblSaleCustomerGrams WHERE GRAM = :gram AND CUSTOMER = :name"));
    if (!known.bind(QStringLiteral(":gram"), name.left(3)).bind(QStringLiteral(":name"), name).exec())
        return false;
    if (known.next())
        return true;
    SqlCall add(sales, gramsInsert(QStringLiteral("SELECT CAST(:name AS CHAR(100)) AS NAME")));
    return add.bind(QStringLiteral(":name"), name).exec();
}

QString fillFromSalesStatement()
{
    // Each name once as stored, not once for each set of names the collation
    // holds equal; converted first, as the upgrade fills the grams from sales
    // still in utf8.
    return gramsInsert(QStringLiteral("SELECT DISTINCT CONVERT(CUSTOMER USING utf8mb4) COLLATE utf8mb4_nopad_bin AS "
                                      "NAME FROM tblSalesTransactions WHERE CUSTOMER <> ''"));
}

bool namesContaining(const QSqlDatabase& sales, const QString& text, int atMost, QVariantList* names)
{
    QByteArray statement;
    QString gram;
    if (text.size() >= 3) {
        if (!rarestGram(sales, text, &gram))
            return false;
        if (gram.isEmpty())
            return true;
        statement = "SELECT CUSTOMER FROM tblSaleCustomerGrams WHERE GRAM = ?";
    } else {
        // A name holds each shorter text at the start of one of its grams, maybe of several.
        gram = likeStartsPattern(text);
        statement = "SELECT DISTINCT CUSTOMER FROM tblSaleCustomerGrams WHERE GRAM LIKE ?";
    }
    DirectCall read(sales, statement + kMatches + QByteArray::number(atMost + 1));
    read.bind(gram).bind(likeContainsPattern(text));
    if (!read.exec())
        return false;
    while (read.next())
        *names << read.value(0);
    return !read.error().isValid();
}

} // namespace SaleCustomerGrams
