#pragma once

#include "pos/logic/scantiming.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVector>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

// The sale screen's keyboard. A barcode scanner is a keyboard that types a
// code in a few milliseconds a key and ends it with Enter, into whatever has
// the focus; so the scanner field owns the keyboard whenever the cashier is
// not deliberately typing elsewhere:
// - after an action the focus goes back to the scanner field, empty, so that
//   no Enter enters a code again;
// - a burst of keys faster than a person types that ends in Enter is a scan
//   (ScanTiming tells) and goes to the scanner field wherever the focus is in
//   the screen or in any box over it (a tip, a question, a prompt, a picker,
//   the calculator); keys typed elsewhere reach their field once they are
//   known to be a person's, so a box keeps what the cashier typed and a
//   scan's Enter answers no box. On X11 every key is judged as the window
//   system delivers it, whichever window it was sent to: a box the window
//   manager has not yet given the keyboard, or a window Qt would drop it in;
// - a box waits for a scan under way to end, and a scan completed while one
//   is open is entered once it has closed.
// The screen's own keys act wherever the focus is in its window; pressed
// while a box is open and left by the box, they are refused with a beep, and
// so is a click on the screen while a box is open. Every box shown while the
// screen shows is kept in front of it, whichever window it belongs to.
class SaleKeyboard : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Milliseconds within which a window manager settles the keyboard after a box closed.
    static const int WINDOW_MANAGER_ANSWER = 2000;

    // Without a scanner field (scanner input switched off) no key is taken for
    // a scan, and the focus goes back to the product search.
    SaleKeyboard(QWidget* screen, QLineEdit* scanner, QWidget* productSearch);
    ~SaleKeyboard() override;

    void addKey(const QKeySequence& keys, std::function<void()> action);
    // A key for the screen that the focused widget may take first (Page Up in a table).
    void addUnclaimedKey(const QKeySequence& keys, std::function<void()> action);
    // The key moves the focus to the field and selects its text.
    void addFocusKey(const QKeySequence& keys, QWidget* field);
    // A button's shortcut: no field takes it (a line edit would take Home as
    // moving its cursor), but where Delete, Home or End edit a field's text.
    void keepFromFields(const QKeySequence& keys);
    void selectAllOnFocus(QLineEdit* field);
    // Every key the screen answers: its own and its buttons'; the key guide lists them.
    QList<QKeySequence> keys() const;

    // The focus to the scanner field, nothing selected.
    void returnFocus();
    // The window system's time now, as keyArrived stamps keys; 0 without one.
    static ulong windowSystemTime();
    // Shows a box once no scan is arriving and returns its result; scans
    // completed meanwhile are entered after it.
    int showBox(const std::function<int()>& box);

signals:
    // One of the screen's keys was pressed while a box was open, and not done.
    void keyRefused(const QKeySequence& keys);
    // The screen was clicked while a box was open over it, and nothing was done.
    void clickRefused();
    // A key other than a modifier was pressed in the screen or a box over it,
    // at the window system's time stamp (0: now, a key the program sent).
    void keyArrived(ulong stamp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    // A field's text, cursor and selection, put back after a scan broke in.
    class TypedState
    {
    public:
        explicit TypedState(QLineEdit* field);
        void restore() const;
        // The text too: keys typed since are undone.
        void putBack() const;

    private:
        QPointer<QLineEdit> m_field;
        QString m_text;
        int m_cursor = 0;
        int m_selectionStart = -1;
        int m_selectionLength = 0;
    };
    // A key released as a person's, to where the keyboard was.
    struct ReleasedKey
    {
        QPointer<QWidget> receiver;
        TypedState before;
        QString text;
        // The field's text after the key.
        QString after;
    };
    struct HeldKey
    {
        QPointer<QWidget> receiver;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        // The window the window system sent the key to.
        QPointer<QWidget> sentTo;
        // Taken from the window system: it goes where the keyboard is once it is known to be a person's.
        bool fromWindowSystem;
    };

    bool keyPressed(QWidget* receiver, QKeyEvent* event);
    // The field a key is typed into: a completer's popup types into its field.
    static QWidget* typedInto(QWidget* receiver);
    bool isOwnKey(QWidget* receiver) const;
    // The widget edits text, which Delete, Home and End change or move in:
    // not the scanner field while it is empty.
    bool editsText(const QObject* widget) const;
    bool runScreenKey(QWidget* receiver, const QKeyEvent* event);
    static bool runKey(const QHash<QKeySequence, std::function<void()>>& keys, const QKeyEvent* event);
    bool isScreenKey(const QKeyEvent* event) const;
    // One of the screen's keys that reached a box's window unused: the box
    // does not take it, and the screen does not do it while the box is open.
    bool refuseInBox(const QKeyEvent* event);
    // Every key the window system delivers while the screen shows is judged
    // here, before any widget gets it, whichever window has the keyboard: a
    // code's characters are held until Enter ends a scan, which becomes the
    // sale's line, or until they are known to be a person's, who typed them
    // where the keyboard is. True when the key was taken.
    bool judgeKey(const void* windowSystemEvent);
    // Sends the window system a key press of its own that comes back after every key it has sent so far.
    void askWhetherKeysFollow();
    // The key press is back: held keys that no key followed in time are a person's. True for it.
    bool keysRead(const void* windowSystemEvent);
    // A person's key sent to a window under the open box goes to the box; true when it went.
    bool forwardToBox(const QWidget* sentTo, quint32 keysym, quint16 state, const QString& text);
    // The widget a person's key goes to: the open box's focused field, else the active window's.
    QWidget* keyboardOwner(QWidget* sentTo) const;
    quint32 keysymOf(quint8 keycode, quint16 state);
    static bool isModifierKeysym(quint32 keysym);
    // The text of a key a scanner types (a printable character, "\r" for
    // Enter); empty for any other key.
    static QString scannerText(quint32 keysym, quint16 state);
    // Qt's key for the keysym; 0 for one no box needs.
    static int qtKeyOf(quint32 keysym);
    // The window clicked, where the window system's event is a click; 0 otherwise.
    quint32 clickedWindow(const void* windowSystemEvent) const;
    // A box or tool window shown while the screen shows stays in front of it:
    // a window manager keeps a window over the one it is transient for, and
    // puts others (a box of the main window's) under a full-screen window.
    // True for a box or tool window over the screen.
    bool keepInFront(QWidget* box) const;
    // Beeps, tells, and brings the open box to the front, where the cashier looks for it.
    void refuseClick();
    void hold(QWidget* receiver, const QKeyEvent* event);
    // The held keys' wait is over: they are a person's, unless the program
    // was too busy to see the next key come in time.
    void releaseWhenDue();
    // The held keys were a person's: they go where they were typed.
    void releaseHeld();
    QString heldText() const;
    // A scan's first keys, stamped apart from the rest by a busy window
    // system, were released as a person's: the field they went to is put back
    // as it was and they are the scan's. Empty where that cannot be done.
    QString takeBackFirstKeys(int count);
    // typingIn: the field the cashier was typing in, which has the focus back after the scan.
    void takeScan(const QString& code, QWidget* typingIn = nullptr);
    // A scan judged from the window system's keys.
    void takeWindowSystemScan(const QString& code);
    void enterWaitingScans();
    // After a box closed: the screen's window takes the keyboard back unless
    // another box is open.
    void activateScreen();
    // While a box is over the screen and until the screen has the keyboard
    // back, keys the window system sends to no window of the program come to
    // the screen's window, where judgeKey takes them: a window manager hands
    // the keyboard over late on a loaded till, and parks it meanwhile where
    // a scanner's keys would be lost (a window of its own, the one under the
    // pointer). Keys sent to the program's windows reach them as before.
    void holdKeyboard();
    // The screen has the keyboard back: true for the window system's event that tells.
    bool keyboardBack(const void* windowSystemEvent);
    // No box is open, or another program's window has the keyboard: the hold ends.
    void checkKeyboardHeld();
    void releaseKeyboard();
    // Another program's window is the one the window manager made active.
    bool otherProgramActive();
    bool boxOpen() const;

    QWidget* m_screen;
    QPointer<QLineEdit> m_scanner;
    QWidget* m_productSearch;
    QHash<QKeySequence, std::function<void()>> m_keys;
    QHash<QKeySequence, std::function<void()>> m_unclaimedKeys;
    QList<QKeySequence> m_buttonKeys;
    QList<QLineEdit*> m_selectOnFocus;

    QList<HeldKey> m_held;
    // The last keys released from the window system, ScanTiming::LATE_FIRST_KEYS at most.
    QList<ReleasedKey> m_released;
    QTimer m_releaseTimer;
    // When the last key was held, on m_clock.
    qint64 m_heldAt = 0;
    QElapsedTimer m_clock;
    QElapsedTimer m_sinceBoxClosed;
    QTimer m_keyboardHeld;
    bool m_holdingKeyboard = false;
    quint32 m_activeWindowAtom = 0;
    ScanTiming m_timing;
    struct WaitingScan
    {
        QString code;
        QPointer<QWidget> typingIn;
        // The cashier goes on where the focus is when the scan is entered.
        bool whereFocusIs = false;
    };
    // A scan is being entered.
    bool m_entering = false;
    QList<WaitingScan> m_waitingScans;
    int m_boxesWaiting = 0;
    // The X Input extension's code in its events; 0 without one.
    quint8 m_inputExtension = 0;
    bool m_replaying = false;
    // The keys come from X11, judged as they come (judgeKey).
    bool m_windowSystemKeys = false;
    quint32 m_keysReadAsked = 0;
    // Keys taken from the window system whose release is still to come.
    QSet<quint8> m_takenKeys;
    // The keyboard's keysyms, read once: m_keysymsPerKeycode for each keycode.
    QVector<quint32> m_keysyms;
    int m_keysymsPerKeycode = 0;
};
