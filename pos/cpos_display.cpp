// Sale screen: starting the customer pole display.

#include "pos/cpos.h"

#include "foundation/logic/appcontext.h"
#include "foundation/progress.h"
#include "pos/logic/poledisplay.h"

#include <QDebug>
#include <QSettings>

// Reads the port settings, creates the driver for the configured command set, opens its port and
// shows the welcome message, all behind a busy dialog. If there is no driver or the port does not
// open, the display is switched off and the driver freed, so showLineOnDisplay returns early
// afterwards.
void CPOS::OnInitializePoleDisplay()
{
    Progress busy(this, tr("Initializing pole display..."));
    busy.show();
    processEventsWithoutInput(5);

    QSettings* settings = AppContext::instance()->settings;
    // Every setting is read as text, with the given default when the key is missing. The line and
    // character counts become 0 if the text is not a number.
    const auto text = [settings](const char* key, const char* defaultValue) {
        return settings->value(QLatin1String(key), QLatin1String(defaultValue)).toString();
    };
    poleWelcomeMessage = text("welcome_msg", "WELCOME");
    const QString port = text("pole_port", "NONE");
    const QString speed = text("pole_port_speed", "9600");
    const QString dataBits = text("pole_data_bits", "8");
    const QString parity = text("pole_parity", "NONE");
    const QString stopBits = text("pole_stop_bits", "1");
    const QString flowControl = text("pole_flow_control", "NONE");
    const int lineCount = text("pole_line_count", "2").toInt();
    const int charsPerLine = text("pole_char_count", "20").toInt();
    const int commandSet = settings->value(QStringLiteral("pole_command_set"), 0).toInt();
    processEventsWithoutInput(5);

    // A command set outside the four known ones runs the screen without a display.
    poleDisplay = createPoleDisplay(commandSet, this);
    if (!poleDisplay)
        qDebug() << "No pole display driver for command set" << commandSet;
    // Short-circuits, so openPort is never called without a driver.
    const bool opened = poleDisplay
        && poleDisplay->openPort(port, speed, dataBits, parity, stopBits, flowControl, lineCount, charsPerLine);
    if (poleDisplay) {
        poleDisplay->clearDisplay();
        poleDisplay->showWelcome(poleWelcomeMessage);
    }
    processEventsWithoutInput(5);
    busy.close();

    // A failed open leaves poleDisplay null and poleDisplayEnabled false.
    if (!opened) {
        poleDisplayEnabled = false;
        delete poleDisplay;
        poleDisplay = nullptr;
    }
}
