#include "pos/logic/productsearch.h"

#include "foundation/logic/sqlcall.h"
#include "foundation/logic/sqlvalues.h"
#include "pos/logic/saleentry.h"

#include <QAbstractTableModel>
#include <QMutex>
#include <QSqlDatabase>
#include <QThread>

#include <mysql.h>

#include <algorithm>

namespace {

// The stock code, and the product name followed by the code.
const char PRODUCT_OFFER[] =
    "SELECT STRAIGHT_JOIN i.BAR_CODE, CONCAT(p.NAME, ' [STOCK CODE:' , i.BAR_CODE , ']') AS OFFER FROM ";
// Names that start with the text, along the name index.
const char OFFERS_BY_NAME_START[] = "tblProducts AS p FORCE INDEX (BY_NAME), tblInventory AS i WHERE p.NAME LIKE ? AND "
                                    "i.PRODUCT_ID = p.ID ORDER BY p.NAME LIMIT ?";
// Names that hold the text: the name index alone is read (names and ids), and
// the batches of the products it finds.
const char OFFERS_BY_NAME[] = "tblProducts AS p FORCE INDEX (BY_NAME), tblInventory AS i WHERE p.NAME LIKE ? AND "
                              "i.PRODUCT_ID = p.ID LIMIT ?";
// Stock codes that hold the text: the code index alone is read (codes and ids,
// a third of the batches' pages), and the batch and its product only for the
// codes it finds.
const char OFFERS_BY_CODE[] = "(SELECT ID FROM tblInventory FORCE INDEX (BAR_CODE) WHERE BAR_CODE LIKE ? LIMIT ?) "
                              "AS c, tblInventory AS i, tblProducts AS p WHERE i.ID = c.ID AND p.ID = i.PRODUCT_ID";

QString productSearch(bool anywhere)
{
    const QString offer = QLatin1String(PRODUCT_OFFER);
    if (!anywhere)
        return offer + QLatin1String(OFFERS_BY_NAME_START);
    return QLatin1Char('(') + offer + QLatin1String(OFFERS_BY_NAME) + QStringLiteral(") UNION (") + offer
        + QLatin1String(OFFERS_BY_CODE) + QStringLiteral(") ORDER BY OFFER LIMIT ?");
}

} // namespace

class ProductSearch::OfferModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setOffers(const QVector<ProductOffer>& offers)
    {
        if (offers.isEmpty() && m_offers.isEmpty())
            return;
        beginResetModel();
        m_offers = offers;
        endResetModel();
    }

    // Whether an offer's text holds the text (anywhere) or starts with it, as the completer matches.
    bool matches(const QString& text, bool anywhere) const
    {
        return std::any_of(m_offers.cbegin(), m_offers.cend(), [&](const ProductOffer& offer) {
            return anywhere ? offer.text.contains(text, Qt::CaseInsensitive)
                            : offer.text.startsWith(text, Qt::CaseInsensitive);
        });
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_offers.size(); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QVariant();
        const ProductOffer& offer = m_offers.at(index.row());
        return index.column() == 0 ? offer.code : offer.text;
    }

private:
    QVector<ProductOffer> m_offers;
};

// Lives in the search's thread: the connection is that thread's, opened at the
// first question and closed as the thread ends.
class ProductSearch::Reader : public QObject
{
public:
    Reader(const QString& inventoryConnection, bool anywhere)
        : m_source(inventoryConnection)
        , m_name(QStringLiteral("PRODUCT_SEARCH_%1").arg(quintptr(this)))
        , m_anywhere(anywhere)
    {
    }

    // Asks the question unless a later one overtook it before it started.
    bool read(int question, const std::atomic<int>& current, const QString& typed, QVector<ProductOffer>* offers)
    {
        if (!QSqlDatabase::contains(m_name))
            QSqlDatabase::cloneDatabase(m_source, m_name);
        QSqlDatabase db = QSqlDatabase::database(m_name);
        st_mysql* client = db.isOpen() ? clientHandle(db.driver()) : nullptr;
        m_client = client;
        if (!client)
            return false;
        {
            QMutexLocker running(&m_running);
            if (question != current)
                return false;
            m_question = question;
            m_connectionId = mysql_thread_id(client);
        }
        const bool read = ProductSearch::read(db, typed, m_anywhere, offers);
        QMutexLocker running(&m_running);
        m_question = 0;
        return read;
    }

    // From the owner's thread: the server stops the statement of a question
    // before this one, if one runs (KILL QUERY of the search's connection, from
    // the owner's connection); the search's connection stays. Its next
    // statement waits until the server took the word.
    void stopBefore(int question, const QSqlDatabase& owner)
    {
        QMutexLocker running(&m_running);
        if (m_question == 0 || m_question >= question)
            return;
        stopStatementOf(m_connectionId, owner);
        m_question = 0;
    }

    // From the owner's thread: a statement under way returns at once, failed.
    void cancel()
    {
        if (st_mysql* client = m_client.load())
            mariadb_cancel(client);
    }

    void close()
    {
        m_client = nullptr;
        if (!QSqlDatabase::contains(m_name))
            return;
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }

private:
    const QString m_source;
    const QString m_name;
    const bool m_anywhere;
    std::atomic<st_mysql*> m_client{nullptr};
    // The question whose statement runs (0: none) and the connection it runs on.
    QMutex m_running;
    int m_question = 0;
    unsigned long m_connectionId = 0;
};

ProductSearch::ProductSearch(const QSqlDatabase& inventory, bool anywhere, QObject* parent)
    : QObject(parent)
    , m_inventory(inventory.connectionName())
    , m_anywhere(anywhere)
    , m_model(new OfferModel(this))
    , m_thread(new QThread(this))
    , m_reader(new Reader(m_inventory, anywhere))
{
    m_reader->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_reader, [reader = m_reader] { reader->close(); }, Qt::DirectConnection);
    m_thread->start();
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    m_pause.setInterval(kTypingPause);
    connect(&m_pause, &QTimer::timeout, this, &ProductSearch::send);
}

ProductSearch::~ProductSearch()
{
    // The screen closes at once, whatever the server is doing.
    drop();
    m_reader->cancel();
    m_thread->quit();
    m_thread->wait();
    delete m_reader;
}

QAbstractItemModel* ProductSearch::offers() const
{
    return m_model;
}

void ProductSearch::ask(const QString& typed)
{
    drop();
    m_typed = typed;
    if (typed.isEmpty())
        m_model->setOffers({});
    else
        m_pause.start();
}

void ProductSearch::follow(const QString& fieldText)
{
    if (fieldText != m_typed)
        drop();
}

void ProductSearch::drop()
{
    m_pause.stop();
    const int question = ++m_question;
    // The server's work on an overtaken text would delay the next text's.
    if (m_waiting > 0)
        m_reader->stopBefore(question, QSqlDatabase::database(m_inventory, false));
}

void ProductSearch::settle(const QString& fieldText)
{
    drop();
    if (fieldText.isEmpty() || m_model->matches(fieldText, m_anywhere))
        return;
    QVector<ProductOffer> offers;
    read(QSqlDatabase::database(m_inventory, false), fieldText, m_anywhere, &offers);
    m_model->setOffers(offers);
}

void ProductSearch::send()
{
    const int question = ++m_question;
    const QString typed = m_typed;
    ++m_waiting;
    QMetaObject::invokeMethod(m_reader, [this, question, typed] {
        QVector<ProductOffer> offers;
        // Questions overtaken while they waited for the one before are not asked.
        const bool answered = m_reader->read(question, m_question, typed, &offers);
        QMetaObject::invokeMethod(this, [=] { take(question, typed, offers, answered); });
    });
}

void ProductSearch::take(int question, const QString& typed, const QVector<ProductOffer>& offers, bool read)
{
    --m_waiting;
    if (question != m_question)
        return;
    // A failed read offers nothing rather than the offers of another text.
    m_model->setOffers(read ? offers : QVector<ProductOffer>());
    emit offered(typed);
}

bool ProductSearch::read(const QSqlDatabase& db, const QString& typed, bool anywhere, QVector<ProductOffer>* offers)
{
    offers->clear();
    SqlCall search(db, productSearch(anywhere), lcSale());
    search.query().setForwardOnly(true);
    if (anywhere) {
        const QString pattern = likeContainsPattern(typed);
        search.bind(0, pattern).bind(1, kOffers).bind(2, pattern).bind(3, kOffers).bind(4, kOffers);
    } else {
        search.bind(0, likeStartsPattern(typed)).bind(1, kOffers);
    }
    if (!search.exec())
        return false;
    while (search.next())
        offers->append({search.value(0).toString(), search.value(1).toString()});
    return true;
}
