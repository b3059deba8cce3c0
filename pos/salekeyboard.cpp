#include "pos/salekeyboard.h"

#include "foundation/progress.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <QWindow>

#include <QX11Info>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>

namespace {

const quint32 RETURN_KEYSYM = 0xff0d;
const quint32 KEYPAD_ENTER_KEYSYM = 0xff8d;
const quint32 KEYPAD_0_KEYSYM = 0xffb0;
// Below the X server's first keycode (8): no keyboard sends it.
const quint8 PROBE_KEYCODE = 0;

bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

// A character a code is made of: a scanner types no control or Alt keys.
bool isCodeKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return event->text().size() == 1 && event->text().at(0).isPrint() && !(event->modifiers() & commands);
}

bool isEditingKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Delete || event->key() == Qt::Key_Home || event->key() == Qt::Key_End;
}

QKeySequence sequenceOf(const QKeyEvent* event)
{
    return QKeySequence(int(event->modifiers() & ~Qt::KeypadModifier) | event->key());
}

// The window system's number for the name; 0 where it has none.
quint32 atom(const QByteArray& name)
{
    xcb_connection_t* connection = QX11Info::connection();
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, true, quint16(name.size()), name.constData()), nullptr);
    const quint32 atom = reply ? reply->atom : 0;
    free(reply);
    return atom;
}

} // namespace

SaleKeyboard::SaleKeyboard(QWidget* screen, QLineEdit* scanner, QWidget* productSearch)
    : QObject(screen)
    , m_screen(screen)
    , m_scanner(scanner)
    , m_productSearch(productSearch)
{
    m_clock.start();
    m_releaseTimer.setSingleShot(true);
    connect(&m_releaseTimer, &QTimer::timeout, this, &SaleKeyboard::releaseWhenDue);
    m_keyboardHeld.setInterval(WINDOW_MANAGER_ANSWER);
    connect(&m_keyboardHeld, &QTimer::timeout, this, &SaleKeyboard::checkKeyboardHeld);
    // Keys go to the focused widget of whichever window is active: only the
    // application sees them all before their receivers do.
    qApp->installEventFilter(this);
    m_windowSystemKeys = QX11Info::isPlatformX11();
    if (m_windowSystemKeys) {
        const xcb_query_extension_reply_t* input = xcb_get_extension_data(QX11Info::connection(), &xcb_input_id);
        m_inputExtension = input && input->present ? input->major_opcode : 0;
    }
    qApp->installNativeEventFilter(this);
    // A window manager may give the window back the keyboard after a box closed
    // and take it away a moment later (X11 with openbox): the program then has
    // no active window, and the screen's keys would act nowhere.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        if (!window && m_sinceBoxClosed.isValid() && m_sinceBoxClosed.elapsed() < WINDOW_MANAGER_ANSWER)
            QTimer::singleShot(0, this, &SaleKeyboard::activateScreen);
    });
}

SaleKeyboard::~SaleKeyboard()
{
    releaseKeyboard();
    qApp->removeNativeEventFilter(this);
    qApp->removeEventFilter(this);
}

void SaleKeyboard::addKey(const QKeySequence& keys, std::function<void()> action)
{
    m_keys.insert(keys, std::move(action));
}

void SaleKeyboard::addUnclaimedKey(const QKeySequence& keys, std::function<void()> action)
{
    m_unclaimedKeys.insert(keys, std::move(action));
}

void SaleKeyboard::addFocusKey(const QKeySequence& keys, QWidget* field)
{
    addKey(keys, [field] {
        field->setFocus(Qt::ShortcutFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
    });
}

void SaleKeyboard::keepFromFields(const QKeySequence& keys)
{
    m_buttonKeys << keys;
}

void SaleKeyboard::selectAllOnFocus(QLineEdit* field)
{
    m_selectOnFocus << field;
}

QList<QKeySequence> SaleKeyboard::keys() const
{
    QList<QKeySequence> all = m_keys.keys() + m_unclaimedKeys.keys();
    for (const QKeySequence& key : m_buttonKeys) {
        if (!all.contains(key))
            all << key;
    }
    return all;
}

ulong SaleKeyboard::windowSystemTime()
{
    return QX11Info::isPlatformX11() ? QX11Info::getTimestamp() : 0;
}

void SaleKeyboard::returnFocus()
{
    if (!m_scanner) {
        m_productSearch->setFocus();
        return;
    }
    // The field holds no entered code (each Enter empties it): only what is
    // being typed, which the next key goes on with. Nothing is repainted
    // where nothing changes.
    if (m_scanner->hasSelectedText())
        m_scanner->deselect();
    if (!m_scanner->hasFocus())
        m_scanner->setFocus();
}

int SaleKeyboard::showBox(const std::function<int()>& box)
{
    ++m_boxesWaiting;
    if (m_timing.length() > 0) {
        // A code begun: keys that came while the screen was busy are its own
        // as much as those still to come.
        QCoreApplication::processEvents();
        QEventLoop wait;
        while (m_timing.arriving(m_clock.elapsed())) {
            QTimer::singleShot(m_timing.nextKeyWait(), &wait, &QEventLoop::quit);
            wait.exec();
        }
    }
    const int result = box();
    --m_boxesWaiting;
    QTimer::singleShot(0, this, &SaleKeyboard::enterWaitingScans);
    return result;
}

bool SaleKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (m_replaying || !watched->isWidgetType())
            break;
        // Passed on by the focused widget, or sent to the screen itself, which
        // has the focus after a click on its background or on the lines' table.
        if (watched == m_screen)
            return runKey(m_unclaimedKeys, static_cast<QKeyEvent*>(event))
                || keyPressed(m_screen, static_cast<QKeyEvent*>(event));
        if (QWidget* receiver = typedInto(static_cast<QWidget*>(watched)); isOwnKey(receiver))
            return keyPressed(receiver, static_cast<QKeyEvent*>(event));
        break;
    case QEvent::ShortcutOverride:
        // Left unaccepted, the key goes on to the button's shortcut; Delete,
        // Home and End edit the text of the field they are typed in.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_screen->window()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            return m_buttonKeys.contains(sequenceOf(key)) && !(isEditingKey(key) && editsText(watched));
        }
        break;
    case QEvent::Show:
        if (watched->isWidgetType() && keepInFront(static_cast<QWidget*>(watched)))
            holdKeyboard();
        break;
    case QEvent::Hide:
        // A menu or completer took the keyboard while it showed, and let it go.
        if (m_holdingKeyboard && watched->isWidgetType() && static_cast<QWidget*>(watched)->windowType() == Qt::Popup) {
            m_holdingKeyboard = false;
            holdKeyboard();
        }
        break;
    case QEvent::FocusIn:
        for (QLineEdit* field : qAsConst(m_selectOnFocus)) {
            if (field != watched)
                continue;
            field->selectAll();
            // The click that gave the focus then places the cursor: select
            // again once it has, so what is typed replaces the amount.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, field, &QLineEdit::selectAll);
        }
        break;
    case QEvent::MouseButtonRelease:
        // A clicked button keeps the focus, and Enter would press it again.
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            if (button->window() == m_screen->window()) {
                QPointer<QAbstractButton> clicked(button);
                QTimer::singleShot(0, this, [this, clicked] {
                    if (clicked && clicked->hasFocus())
                        returnFocus();
                });
            }
        }
        break;
    case QEvent::WindowUnblocked:
        // A box or dialog over the screen closed.
        if (watched == m_screen->window()) {
            returnFocus();
            QTimer::singleShot(0, this, &SaleKeyboard::enterWaitingScans);
            // Once the box's window is gone: activating the screen while the
            // box still has the keyboard races with its closing.
            m_sinceBoxClosed.start();
            QTimer::singleShot(0, this, &SaleKeyboard::activateScreen);
            // The window manager's time to hand the keyboard back counts from now.
            if (m_holdingKeyboard)
                m_keyboardHeld.start();
        }
        break;
    default:
        break;
    }
    return false;
}

bool SaleKeyboard::nativeEventFilter(const QByteArray& eventType, void* message, long* /*result*/)
{
    // The window system drops a click on a window that a box blocks before
    // any event of Qt's is made of it: only the window system's event tells.
    if (eventType != "xcb_generic_event_t")
        return false;
    if (keysRead(message) || judgeKey(message))
        return true;
    if (keyboardBack(message))
        return false;
    const quint32 window = clickedWindow(message);
    if (window == 0)
        return false;
    const QWidget* clicked = QWidget::find(WId(window));
    if (clicked && clicked->window() == m_screen->window() && m_screen->isVisible() && boxOpen())
        QTimer::singleShot(0, this, &SaleKeyboard::refuseClick);
    return false;
}

quint32 SaleKeyboard::clickedWindow(const void* windowSystemEvent) const
{
    const auto* event = static_cast<const xcb_generic_event_t*>(windowSystemEvent);
    // Buttons 4 to 7 are the wheel's turns, not clicks. Qt reads the mouse
    // through the X Input extension where the server has it.
    const auto isClick = [](uint32_t button) { return button >= 1 && button <= 3; };
    const uint8_t type = event->response_type & ~0x80;
    if (type == XCB_BUTTON_PRESS) {
        const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event);
        return isClick(press->detail) ? press->event : 0;
    }
    const auto* extended = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
    if (type != XCB_GE_GENERIC || m_inputExtension == 0 || extended->extension != m_inputExtension
        || extended->event_type != XCB_INPUT_BUTTON_PRESS)
        return 0;
    const auto* press = reinterpret_cast<const xcb_input_button_press_event_t*>(event);
    return isClick(press->detail) ? press->event : 0;
}

bool SaleKeyboard::judgeKey(const void* windowSystemEvent)
{
    const auto* event = static_cast<const xcb_generic_event_t*>(windowSystemEvent);
    const uint8_t type = event->response_type & ~0x80;
    if (type == XCB_MAPPING_NOTIFY)
        m_keysyms.clear();
    // The release of a key taken here: no widget saw its press.
    if (type == XCB_KEY_RELEASE)
        return m_takenKeys.remove(reinterpret_cast<const xcb_key_release_event_t*>(event)->detail);
    if (type != XCB_KEY_PRESS || !m_scanner || !m_screen->isVisible())
        return false;
    const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
    const quint32 keysym = keysymOf(press->detail, press->state);
    // A scanner presses Shift for a capital, within its burst.
    if (isModifierKeysym(keysym))
        return false;
    const QString text = scannerText(keysym, press->state);
    const qint64 now = m_clock.elapsed();
    emit keyArrived(press->time);
    QWidget* sentTo = QWidget::find(WId(press->event));
    bool taken = true;
    if (!text.isEmpty() && text != QLatin1String("\r")) {
        // Held until its burst tells whose it is.
        if (!m_timing.character(now, press->time))
            releaseHeld();
        const Qt::KeyboardModifiers shift = (press->state & XCB_MOD_MASK_SHIFT) ? Qt::ShiftModifier : Qt::NoModifier;
        m_held << HeldKey{nullptr, qtKeyOf(keysym), shift, text, sentTo, true};
        m_heldAt = now;
        m_releaseTimer.start(m_timing.nextKeyWait());
    } else if (!text.isEmpty() && m_timing.enter(now, press->time) && !m_held.isEmpty()) {
        m_releaseTimer.stop();
        const QString code = takeBackFirstKeys(m_timing.firstKeysApart()) + heldText();
        m_held.clear();
        takeWindowSystemScan(code);
    } else {
        // A person's key: what they typed before it goes first.
        m_timing.interrupt();
        releaseHeld();
        taken = forwardToBox(sentTo, keysym, press->state, text);
    }
    if (taken)
        m_takenKeys.insert(press->detail);
    return taken;
}

void SaleKeyboard::askWhetherKeysFollow()
{
    // The held keys' wait is over by this program's clock, which runs late
    // while it is busy: the scanner's next keys may already wait unread. The
    // window system delivers a key press this program sends itself after
    // every key it sent before, so once it is back (keysRead) every key typed
    // within the wait has been judged. A key press, not a message: while the
    // program serves its events without the user's input (a busy box being
    // painted), a message would be read before the keys waiting in the queue.
    xcb_connection_t* connection = QX11Info::connection();
    xcb_key_press_event_t probe = {};
    probe.response_type = XCB_KEY_PRESS;
    probe.detail = PROBE_KEYCODE;
    probe.event = xcb_window_t(m_screen->window()->winId());
    probe.root = xcb_window_t(QX11Info::appRootWindow());
    probe.same_screen = 1;
    probe.time = ++m_keysReadAsked;
    xcb_send_event(connection, false, probe.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&probe));
    xcb_flush(connection);
}

bool SaleKeyboard::keysRead(const void* windowSystemEvent)
{
    const auto* event = static_cast<const xcb_generic_event_t*>(windowSystemEvent);
    // Sent by a program (the send-event bit), on a keycode no keyboard has.
    if (event->response_type != (XCB_KEY_PRESS | 0x80))
        return false;
    const auto* probe = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (probe->detail != PROBE_KEYCODE)
        return false;
    // A key that came meanwhile started the wait again, or ended a scan.
    if (probe->time == m_keysReadAsked && !m_releaseTimer.isActive())
        releaseHeld();
    return true;
}

bool SaleKeyboard::forwardToBox(const QWidget* sentTo, quint32 keysym, quint16 state, const QString& text)
{
    // The box is open but the window manager has not given it the keyboard
    // yet: the window system still sends the keys to a window under it, whose
    // keys Qt drops while the box blocks it.
    QWidget* box = boxOpen() ? QApplication::activeModalWidget() : nullptr;
    if (!box || !sentTo || sentTo->window() == box || QApplication::activePopupWidget())
        return false;
    const int key = qtKeyOf(keysym);
    if (key == 0)
        return false;
    Qt::KeyboardModifiers modifiers;
    if (state & XCB_MOD_MASK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (state & XCB_MOD_MASK_CONTROL)
        modifiers |= Qt::ControlModifier;
    if (state & XCB_MOD_MASK_1)
        modifiers |= Qt::AltModifier;
    QKeyEvent forwarded(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &forwarded);
    return true;
}

QWidget* SaleKeyboard::keyboardOwner(QWidget* sentTo) const
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    QWidget* window = boxOpen() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    // A busy box takes no typing: the cashier types on where they were, under it.
    if (qobject_cast<Progress*>(window))
        window = m_screen->window();
    if (!window)
        window = sentTo ? sentTo->window() : m_screen->window();
    return window->focusWidget() ? window->focusWidget() : window;
}

quint32 SaleKeyboard::keysymOf(quint8 keycode, quint16 state)
{
    xcb_connection_t* connection = QX11Info::connection();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (m_keysyms.isEmpty()) {
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(count)), nullptr);
        if (!reply)
            return 0;
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply);
        m_keysymsPerKeycode = reply->keysyms_per_keycode;
        m_keysyms = QVector<quint32>(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(reply));
        free(reply);
    }
    const int at = (keycode - setup->min_keycode) * m_keysymsPerKeycode;
    if (keycode < setup->min_keycode || at + 1 >= m_keysyms.size())
        return 0;
    const bool shifted = (state & XCB_MOD_MASK_SHIFT) != 0;
    const quint32 keysym = shifted && m_keysyms.at(at + 1) != 0 ? m_keysyms.at(at + 1) : m_keysyms.at(at);
    const bool capsLock = (state & XCB_MOD_MASK_LOCK) != 0;
    return capsLock && !shifted && keysym >= 'a' && keysym <= 'z' ? keysym - 'a' + 'A' : keysym;
}

bool SaleKeyboard::isModifierKeysym(quint32 keysym)
{
    const quint32 SHIFT_L = 0xffe1, HYPER_R = 0xffee, LEVEL3_SHIFT = 0xfe03, MODE_SWITCH = 0xff7e;
    return (keysym >= SHIFT_L && keysym <= HYPER_R) || keysym == LEVEL3_SHIFT || keysym == MODE_SWITCH;
}

QString SaleKeyboard::scannerText(quint32 keysym, quint16 state)
{
    if (state & (XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4))
        return QString();
    // What a scanner types: printable ASCII, whose keysyms are their codes,
    // the keypad's digits and Enter.
    if (keysym == RETURN_KEYSYM || keysym == KEYPAD_ENTER_KEYSYM)
        return QStringLiteral("\r");
    if (keysym >= KEYPAD_0_KEYSYM && keysym <= KEYPAD_0_KEYSYM + 9)
        return QString(QChar('0' + int(keysym - KEYPAD_0_KEYSYM)));
    if (keysym < 0x20 || keysym > 0x7e)
        return QString();
    return QString(QChar(keysym));
}

int SaleKeyboard::qtKeyOf(quint32 keysym)
{
    if (keysym >= 0x20 && keysym <= 0x7e)
        return QChar(keysym).toUpper().unicode();
    if (keysym >= KEYPAD_0_KEYSYM && keysym <= KEYPAD_0_KEYSYM + 9)
        return Qt::Key_0 + int(keysym - KEYPAD_0_KEYSYM);
    const quint32 F1 = 0xffbe, F12 = 0xffc9;
    if (keysym >= F1 && keysym <= F12)
        return Qt::Key_F1 + int(keysym - F1);
    static const QHash<quint32, int> named = {
        {RETURN_KEYSYM, Qt::Key_Return}, {KEYPAD_ENTER_KEYSYM, Qt::Key_Enter}, {0xff1b, Qt::Key_Escape},
        {0xff09, Qt::Key_Tab},           {0xff08, Qt::Key_Backspace},         {0xffff, Qt::Key_Delete},
        {0xff50, Qt::Key_Home},          {0xff57, Qt::Key_End},               {0xff51, Qt::Key_Left},
        {0xff52, Qt::Key_Up},            {0xff53, Qt::Key_Right},             {0xff54, Qt::Key_Down},
        {0xff55, Qt::Key_PageUp},        {0xff56, Qt::Key_PageDown},
    };
    return named.value(keysym, 0);
}

bool SaleKeyboard::keepInFront(QWidget* box) const
{
    QWidget* screenWindow = m_screen->window();
    const bool ownsWindow = box->windowType() == Qt::Dialog || box->windowType() == Qt::Tool;
    if (!box->isWindow() || !ownsWindow || box == screenWindow || !screenWindow->isVisible())
        return false;
    // The show event comes before the window is mapped, where the window
    // system reads whom it is transient for.
    QWindow* window = box->windowHandle();
    const QWindow* screen = screenWindow->windowHandle();
    if (!window || !screen)
        return false;
    for (const QWindow* over = window->transientParent(); over; over = over->transientParent()) {
        if (over == screen)
            return true;
    }
    window->setTransientParent(screenWindow->windowHandle());
    return true;
}

void SaleKeyboard::holdKeyboard()
{
    if (!m_windowSystemKeys || m_holdingKeyboard || QApplication::activePopupWidget())
        return;
    // Begun before the box is mapped: once it is, its closing can come at any time.
    xcb_connection_t* connection = QX11Info::connection();
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(
        connection,
        xcb_grab_keyboard(connection, true, xcb_window_t(m_screen->window()->winId()), XCB_CURRENT_TIME,
                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    m_holdingKeyboard = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    free(reply);
    if (m_holdingKeyboard)
        m_keyboardHeld.start();
}

bool SaleKeyboard::keyboardBack(const void* windowSystemEvent)
{
    const auto* event = static_cast<const xcb_generic_event_t*>(windowSystemEvent);
    if (!m_holdingKeyboard || (event->response_type & ~0x80) != XCB_FOCUS_IN)
        return false;
    // Given by the window manager, not moved by a grab nor to where the pointer is.
    const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
    const bool given = focus->mode == XCB_NOTIFY_MODE_NORMAL || focus->mode == XCB_NOTIFY_MODE_WHILE_GRABBED;
    const QWidget* window = QWidget::find(WId(focus->event));
    if (!given || focus->detail > XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL || !window
        || window->window() != m_screen->window() || boxOpen())
        return false;
    releaseKeyboard();
    return true;
}

void SaleKeyboard::checkKeyboardHeld()
{
    if (!boxOpen() || !m_screen->isVisible() || otherProgramActive())
        releaseKeyboard();
}

void SaleKeyboard::releaseKeyboard()
{
    m_keyboardHeld.stop();
    if (!m_holdingKeyboard)
        return;
    m_holdingKeyboard = false;
    // An open menu or completer holds the keyboard now, and lets it go when it closes.
    if (QApplication::activePopupWidget())
        return;
    xcb_ungrab_keyboard(QX11Info::connection(), XCB_CURRENT_TIME);
    xcb_flush(QX11Info::connection());
}

bool SaleKeyboard::otherProgramActive()
{
    xcb_connection_t* connection = QX11Info::connection();
    if (m_activeWindowAtom == 0)
        m_activeWindowAtom = atom("_NET_ACTIVE_WINDOW");
    if (m_activeWindowAtom == 0)
        return false;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, false, xcb_window_t(QX11Info::appRootWindow()), m_activeWindowAtom,
                         XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    xcb_window_t active = 0;
    if (reply && xcb_get_property_value_length(reply) >= int(sizeof(xcb_window_t)))
        active = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    free(reply);
    return active != 0 && !QWidget::find(WId(active));
}

void SaleKeyboard::refuseClick()
{
    QApplication::beep();
    emit clickRefused();
    if (QWidget* box = QApplication::activeModalWidget()) {
        box->raise();
        box->activateWindow();
    }
}

QWidget* SaleKeyboard::typedInto(QWidget* receiver)
{
    // The window system sends the keys to an open completer popup, which passes
    // them to the field it completes (its focus proxy).
    if (receiver->windowType() == Qt::Popup && receiver->focusProxy())
        return receiver->focusProxy();
    return receiver;
}

bool SaleKeyboard::editsText(const QObject* widget) const
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return !edit->isReadOnly() && !(edit == m_scanner && edit->text().isEmpty());
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        return !text->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

bool SaleKeyboard::isOwnKey(QWidget* receiver) const
{
    // A key the focused widget leaves passes on to its parents; met again
    // there, it is neither a table's key nor held, and passes once more.
    QWidget* window = receiver->window();
    return window == m_screen->window()
        || (m_screen->isVisible() && boxOpen() && window == QApplication::activeModalWidget());
}

bool SaleKeyboard::keyPressed(QWidget* receiver, QKeyEvent* event)
{
    if (isModifierKey(event->key()))
        return false;
    // Once per key: one the focused widget leaves passes on to its parents.
    if (receiver == QApplication::focusWidget() && (!m_windowSystemKeys || !event->spontaneous()))
        emit keyArrived(event->spontaneous() ? event->timestamp() : 0);
    // Keys the program sends (the number pad's, a person's held keys) are a
    // person's; the window system's were judged as they came (judgeKey).
    if (!event->spontaneous() || m_windowSystemKeys)
        return runScreenKey(receiver, event);
    const qint64 now = m_clock.elapsed();
    if (isCodeKey(event)) {
        const bool goesOn = m_timing.character(now, event->timestamp());
        if (!m_scanner || receiver == m_scanner)
            return runScreenKey(receiver, event);
        if (!goesOn)
            releaseHeld();
        hold(receiver, event);
        return true;
    }
    if (isEnter(event)) {
        const int burst = m_timing.length();
        const bool scan = m_timing.enter(now, event->timestamp());
        if (m_scanner && receiver == m_scanner) {
            if (m_boxesWaiting > 0 || boxOpen()) {
                takeScan(m_scanner->text());
                return true;
            }
            return runScreenKey(receiver, event);
        }
        if (m_scanner && scan) {
            m_releaseTimer.stop();
            // A scan begun in the scanner field before the focus left it ends here.
            const QString code = (burst > m_held.size() ? m_scanner->text() : QString()) + heldText();
            QWidget* typingIn = m_held.isEmpty() ? nullptr : m_held.first().receiver.data();
            m_held.clear();
            takeScan(code, typingIn);
            return true;
        }
    } else {
        m_timing.interrupt();
    }
    releaseHeld();
    return runScreenKey(receiver, event);
}

bool SaleKeyboard::runScreenKey(QWidget* receiver, const QKeyEvent* event)
{
    if (receiver->window() == m_screen->window())
        return runKey(m_keys, event);
    return receiver->isWindow() && refuseInBox(event);
}

bool SaleKeyboard::refuseInBox(const QKeyEvent* event)
{
    if (!isScreenKey(event))
        return false;
    QApplication::beep();
    emit keyRefused(sequenceOf(event));
    return true;
}

bool SaleKeyboard::isScreenKey(const QKeyEvent* event) const
{
    const QKeySequence keys = sequenceOf(event);
    return m_keys.contains(keys) || m_unclaimedKeys.contains(keys) || m_buttonKeys.contains(keys);
}

bool SaleKeyboard::runKey(const QHash<QKeySequence, std::function<void()>>& keys, const QKeyEvent* event)
{
    auto action = keys.constFind(sequenceOf(event));
    // Ctrl and + is Ctrl, Shift and = on many keyboards.
    if (action == keys.constEnd() && (event->modifiers() & Qt::ShiftModifier))
        action = keys.constFind(QKeySequence(int(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
                                             | event->key()));
    if (action == keys.constEnd())
        return false;
    (*action)();
    return true;
}

void SaleKeyboard::hold(QWidget* receiver, const QKeyEvent* event)
{
    m_held << HeldKey{receiver, event->key(), event->modifiers(), event->text(), nullptr, false};
    m_heldAt = m_clock.elapsed();
    m_releaseTimer.start(m_timing.nextKeyWait());
}

void SaleKeyboard::releaseWhenDue()
{
    if (!m_held.isEmpty() && m_held.first().fromWindowSystem) {
        askWhetherKeysFollow();
        return;
    }
    // Come late, the timer tells that the program was busy: the keys the
    // scanner typed meanwhile may wait behind it, stamped at the scanner's
    // pace. They get the pace's wait once more, counted from now.
    const qint64 now = m_clock.elapsed();
    if (now - m_heldAt > 2 * m_releaseTimer.interval()) {
        m_heldAt = now;
        m_releaseTimer.start();
        return;
    }
    releaseHeld();
}

void SaleKeyboard::releaseHeld()
{
    m_releaseTimer.stop();
    const QList<HeldKey> held = m_held;
    m_held.clear();
    m_replaying = true;
    for (const HeldKey& key : held) {
        // Held from the window system: typed where the keyboard is now.
        QWidget* receiver = key.fromWindowSystem ? keyboardOwner(key.sentTo) : key.receiver.data();
        if (!receiver)
            continue;
        auto* field = qobject_cast<QLineEdit*>(typedInto(receiver));
        const TypedState before(field);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key.key, key.modifiers, key.text);
            QCoreApplication::sendEvent(receiver, &event);
        }
        if (key.fromWindowSystem)
            m_released << ReleasedKey{typedInto(receiver), before, key.text, field ? field->text() : QString()};
    }
    m_replaying = false;
    while (m_released.size() > ScanTiming::LATE_FIRST_KEYS)
        m_released.removeFirst();
}

QString SaleKeyboard::heldText() const
{
    QString text;
    for (const HeldKey& key : m_held)
        text += key.text;
    return text;
}

QString SaleKeyboard::takeBackFirstKeys(int count)
{
    const QList<ReleasedKey> keys = m_released.mid(m_released.size() - count);
    m_released.clear();
    if (count == 0 || keys.size() < count)
        return QString();
    QString text;
    for (const ReleasedKey& key : keys) {
        if (key.receiver != keys.first().receiver)
            return QString();
        text += key.text;
    }
    QWidget* receiver = keys.first().receiver;
    if (auto* field = qobject_cast<QLineEdit*>(receiver)) {
        // Typed on since, by a person: the field keeps it.
        if (field->text() != keys.last().after)
            return QString();
        keys.first().before.putBack();
    } else if (receiver && editsText(receiver)) {
        return QString();
    }
    return text;
}

void SaleKeyboard::takeScan(const QString& code, QWidget* typingIn)
{
    m_scanner->clear();
    m_waitingScans << WaitingScan{code, typingIn};
    enterWaitingScans();
}

void SaleKeyboard::takeWindowSystemScan(const QString& code)
{
    // Entered once the keys before it (a box's key, Ctrl+Q) have done what
    // they do: Qt delivers those after the window system's filter returns.
    m_waitingScans << WaitingScan{code, nullptr, true};
    QTimer::singleShot(0, this, &SaleKeyboard::enterWaitingScans);
}

void SaleKeyboard::enterWaitingScans()
{
    // One at a time, in order: a scan taken while one is being entered (a
    // wait serves the events) waits for the loop below.
    if (!m_scanner || m_boxesWaiting > 0 || boxOpen() || m_entering)
        return;
    m_entering = true;
    while (!m_waitingScans.isEmpty() && !boxOpen()) {
        const WaitingScan scan = m_waitingScans.takeFirst();
        QWidget* typingIn = scan.whereFocusIs ? QApplication::focusWidget() : scan.typingIn.data();
        const TypedState typed(qobject_cast<QLineEdit*>(typingIn));
        m_scanner->setFocus();
        m_scanner->setText(scan.code);
        // The field's own Enter, so that the code is entered as any scan is.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(m_scanner, &enter);
        // Unless the entry asks for another field, the cashier goes on typing where the scan broke in.
        if (typingIn && typingIn != m_screen && typingIn != m_scanner && typingIn->isVisible()
            && typingIn->window() == m_screen->window() && !qobject_cast<QAbstractButton*>(typingIn)
            && QApplication::focusWidget() == m_scanner) {
            typingIn->setFocus();
            typed.restore();
        }
    }
    m_entering = false;
}

SaleKeyboard::TypedState::TypedState(QLineEdit* field)
    : m_field(field)
{
    if (!field)
        return;
    m_text = field->text();
    m_cursor = field->cursorPosition();
    m_selectionStart = field->selectionStart();
    m_selectionLength = field->selectedText().size();
}

void SaleKeyboard::TypedState::restore() const
{
    // The field lost its selection with the focus; what the entry changed stays.
    if (m_field && m_field->text() == m_text)
        putBack();
}

void SaleKeyboard::TypedState::putBack() const
{
    if (!m_field)
        return;
    if (m_field->text() != m_text)
        m_field->setText(m_text);
    m_field->setCursorPosition(m_cursor);
    if (m_selectionStart >= 0)
        m_field->setSelection(m_selectionStart, m_selectionLength);
}

void SaleKeyboard::activateScreen()
{
    QWidget* window = m_screen->window();
    if (!window->isVisible() || boxOpen() || QGuiApplication::focusWindow() == window->windowHandle())
        return;
    window->raise();
    window->activateWindow();
}

bool SaleKeyboard::boxOpen() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != m_screen->window();
}
