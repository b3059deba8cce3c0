#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <atomic>

class QAbstractItemModel;
class QSqlDatabase;
class QThread;

// A batch the product search offers.
struct ProductOffer
{
    QString code;
    // The product name followed by " [STOCK CODE:", the code and "]".
    QString text;
};

// The sale screen's product search. The offers for what the cashier types are
// read in a thread of the search's own, on a connection of its own to the
// inventory database, once the typing pauses: a key shows at once however long
// the server takes ("contains" mode reads every batch's code). Only the last
// question counts: one overtaken by a later key, or dropped (a scan entered,
// the field emptied), is not asked, or is stopped on the server if it runs,
// and its answer changes nothing.
class ProductSearch : public QObject
{
    Q_OBJECT

public:
    static constexpr int kOffers = 50;
    // Milliseconds without a key before the server is asked: a person types a
    // key in 100 to 300 ms, so a word typed at a steady pace is asked once.
    static constexpr int kTypingPause = 200;

    // anywhere: batches whose product name or stock code holds the text;
    // otherwise those whose product name starts with it. The search connects
    // to the database of the inventory connection given.
    ProductSearch(const QSqlDatabase& inventory, bool anywhere, QObject* parent = nullptr);
    ~ProductSearch() override;

    // Column 0 the stock code, column 1 the offer's text; at most kOffers, by
    // the offer's text.
    QAbstractItemModel* offers() const;

    // The cashier typed the field's text: its offers are asked for once the
    // typing pauses; an empty field has none, at once.
    void ask(const QString& typed);
    // The field's text changed, by a key or by the program: an answer for
    // another text changes nothing.
    void follow(const QString& fieldText);
    // No question asked so far is answered.
    void drop();
    // The cashier chooses the field's text (Enter): unless an offer held
    // already matches it, its offers are read at once on the inventory
    // connection, so that a text typed and entered before the answer came
    // still finds its product.
    void settle(const QString& fieldText);
    // Whether a question waits for the typing's pause or for the server (a
    // dropped one too).
    bool pending() const { return m_pause.isActive() || m_waiting > 0; }

    // The offers for the text, read on the connection; false when the read failed.
    static bool read(const QSqlDatabase& db, const QString& typed, bool anywhere, QVector<ProductOffer>* offers);

signals:
    // The offers for the text the field holds are in the model.
    void offered(const QString& typed);

private:
    class OfferModel;
    class Reader;

    void send();
    void take(int question, const QString& typed, const QVector<ProductOffer>& offers, bool read);

    QString m_inventory;
    bool m_anywhere;
    OfferModel* m_model;
    QThread* m_thread;
    Reader* m_reader;
    QTimer m_pause;
    QString m_typed;
    // The question whose answer counts; the reader skips any before it.
    std::atomic<int> m_question{0};
    int m_waiting = 0;
};
