/*
 * On-screen number pad whose buttons never take the focus. Each click becomes a key press and
 * release sent to whatever object holds the application focus, so the digits land in the field
 * being edited. Closing the pad emits numPadClosed before the normal close handling.
 */
#include "pos/numberpad.h"

#include "ui_numberpad.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QScroller>

namespace {

// A press and a release of the key, sent to the focused object as it is at
// each event; nothing when no object has the focus.
void sendKey(int key)
{
    // The key's portable text becomes the event's text, so the digit, comma and dot keys insert
    // their characters.
    const QString text = QKeySequence(key).toString(QKeySequence::PortableText);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    if (QObject* target = QGuiApplication::focusObject())
        QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), false, 1);
    // The focus object is looked up again for the release, because handling the press may have
    // moved the focus.
    if (QObject* target = QGuiApplication::focusObject())
        QCoreApplication::sendEvent(target, &release);
}

} // namespace

NumberPad::NumberPad(QWidget* parent) : QDialog(parent), ui(new Ui::NumberPad)
{
    ui->setupUi(this);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    // Every key button is made focusless, so a click leaves the focus in the field being typed
    // into.
    for (QPushButton* key : findChildren<QPushButton*>())
        key->setFocusPolicy(Qt::NoFocus);
}

NumberPad::~NumberPad()
{
    delete ui;
}

void NumberPad::closeEvent(QCloseEvent* event)
{
    emit numPadClosed();
    QDialog::closeEvent(event);
}

void NumberPad::on_push0_clicked() { sendKey(Qt::Key_0); }
void NumberPad::on_push1_clicked() { sendKey(Qt::Key_1); }
void NumberPad::on_push2_clicked() { sendKey(Qt::Key_2); }
void NumberPad::on_push3_clicked() { sendKey(Qt::Key_3); }
void NumberPad::on_push4_clicked() { sendKey(Qt::Key_4); }
void NumberPad::on_push5_clicked() { sendKey(Qt::Key_5); }
void NumberPad::on_push6_clicked() { sendKey(Qt::Key_6); }
void NumberPad::on_push7_clicked() { sendKey(Qt::Key_7); }
void NumberPad::on_push8_clicked() { sendKey(Qt::Key_8); }
void NumberPad::on_push9_clicked() { sendKey(Qt::Key_9); }
void NumberPad::on_pushComma_clicked() { sendKey(Qt::Key_Comma); }
void NumberPad::on_pushDot_clicked() { sendKey(Qt::Key_Period); }
void NumberPad::on_pushBack_clicked() { sendKey(Qt::Key_Backspace); }
void NumberPad::on_pushEnter_clicked() { sendKey(Qt::Key_Enter); }
