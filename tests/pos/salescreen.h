#pragma once

// The sale screen in a host dialog, as the main window runs it, with the
// steps the sale-screen tests share.

#include "pos/cpos.h"
#include "pos/salekeyboard.h"
#include "tests/pos/posfixture.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>

class SaleScreen
{
public:
    // How the host opens: at once, or as the home screen opens it, which runs
    // what the new screen queued before the host shows.
    enum class Opening { AtOnce, FromHome };

    explicit SaleScreen(Opening opening = Opening::AtOnce)
    {
        auto* layout = new QGridLayout(&host);
        pos = new CPOS(&host);
        layout->addWidget(pos);
        host.resize(1200, 800);
        if (opening == Opening::FromHome)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        host.show();
        // The single shots queued by the constructor run first; the pole
        // display's busy box may take the activation for a while.
        QCoreApplication::processEvents();
        activate();
    }

    // The screen's shortcuts act while its window is the active one, which a
    // closed message box does not give back by itself.
    void activate()
    {
        host.activateWindow();
        if (!QTest::qWaitForWindowActive(&host))
            qWarning("the sale screen's window is not active");
    }

    template <typename T>
    T* widget(const char* name) const
    {
        T* found = pos->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }

    QLineEdit* edit(const char* name) const { return widget<QLineEdit>(name); }
    QString status() const { return widget<QLabel>("labelStatus")->text(); }
    QString saleNumber() const { return edit("lineReceiptNumber")->text(); }

    // Enters a stock code the way every selection ends: the code in the hidden
    // field, then the entry.
    void enter(const QString& code, const QString& quantity = QStringLiteral("1"),
               const QString& subQuantity = QStringLiteral("0"))
    {
        edit("lineEditItems")->setText(quantity);
        edit("lineEditSubItems")->setText(subQuantity);
        edit("lineEditBarCode")->setText(code);
        pos->on_lineEditBarCode_returnPressed();
        // The screen shows the line on the event loop's next turn.
        QCoreApplication::sendPostedEvents(pos, QEvent::MetaCall);
    }

    // Types the paid amount and saves the payment, answering the underpayment
    // question when one is given.
    int pay(const QString& paid, QMessageBox::StandardButton answer = QMessageBox::NoButton)
    {
        edit("lineEditPaid")->setText(paid);
        ModalResponder responder;
        if (answer != QMessageBox::NoButton)
            responder.answer(answer);
        const int result = pos->on_pushButtonPay_clicked();
        questions = responder.seen;
        return result;
    }

    QDialog host;
    CPOS* pos = nullptr;
    QList<ModalResponder::Seen> questions;
};

// The keyboard as the scanner and the cashier's hands use it: every key goes
// to whatever has the focus.
namespace Keys {

inline QWidget* focused()
{
    const auto keyboardOwner = []() -> QWidget* {
        if (QWidget* focus = QApplication::focusWidget())
            return focus;
        return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    };
    // A window manager gives the focus back a moment after a box closes: keys
    // typed in that moment would reach no window of the program.
    if (!keyboardOwner() && !QTest::qWaitFor([&] { return keyboardOwner() != nullptr; }, 5000))
        qFatal("no widget has the keyboard");
    return keyboardOwner();
}

// A person presses the key: well after the key before it.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::qWait(ScanTiming::SCAN_KEY_GAP * 3);
    QTest::keyClick(focused(), key, modifiers);
}

inline void type(const QString& text)
{
    for (const QChar character : text) {
        QTest::qWait(ScanTiming::SCAN_KEY_GAP * 3);
        QTest::keyClick(focused(), character.toLatin1());
    }
}

// A scanner's pace: its keys are this many milliseconds apart by the window
// system's clock, however late a busy machine reads them.
const int SCANNER_PACE = 7;

// Milliseconds the program was kept from its events while the scanner typed on (tillStalls).
inline qint64& stalledFor()
{
    static qint64 stalled = 0;
    return stalled;
}

// The window system's time of the scanner's next key, the given milliseconds
// after its last one, or now where the scanner was idle longer.
inline ulong scannerStamp(int after)
{
    static QElapsedTimer clock;
    static ulong last = 0;
    if (!clock.isValid())
        clock.start();
    last = std::max<ulong>(ulong(clock.elapsed() - stalledFor()) + 1, last + ulong(after));
    return last;
}

// A busy till: the program is kept from its events this long while the
// scanner types on at its pace, then runs the timers that came due before it
// reads the keys that wait for it.
inline void tillStalls(int ms)
{
    QThread::msleep(ulong(ms));
    stalledFor() += ms;
    QCoreApplication::processEvents();
}

// Presses and lets go of the key where the keyboard is, with the window system's time stamp.
inline void stampedKey(Qt::Key key, const QString& text, ulong stamp)
{
    QWidget* receiver = focused();
    if (qt_sendShortcutOverrideEvent(receiver, stamp, key, Qt::NoModifier, text))
        return;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        event.setTimestamp(stamp);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(receiver, &event);
    }
}

// The code's characters as a scanner types them, without the Enter that ends them.
inline void scannerKeys(const QString& code)
{
    for (const QChar character : code)
        stampedKey(QTest::asciiToKey(character.toLatin1()), QString(character), scannerStamp(SCANNER_PACE));
}

// The scanner's Enter, the given milliseconds after its last character.
inline void scannerEnter(int after = SCANNER_PACE)
{
    stampedKey(Qt::Key_Return, QStringLiteral("\r"), scannerStamp(after));
}

// A scanner types the code and Enter.
inline void scan(const QString& code)
{
    scannerKeys(code);
    scannerEnter();
}

} // namespace Keys

// A lamp of 30.00 at 10 % tax, stock code "L33": one makes a sale of 33.00.
inline bool addLamp(PosFixture& fixture)
{
    return fixture.execInventory(
               QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, TAX_RATE, "
                              "PRINT_UNIT_NAME, SERVICE_ITEM) VALUES (9, 1, 'P-LAMP', 'Lamp', 1, 10, 0, 0)"))
        && fixture.execInventory(
               QStringLiteral("INSERT INTO tblInventory (ID, PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, "
                              "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, DISCOUNT) VALUES "
                              "(9, 9, 1, 'L33', 'B9', 20, 30, 50, 0, 0)"));
}
