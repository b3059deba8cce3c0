#pragma once

#include <QtGlobal>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>

// While it lives, the window manager is paused, as a loaded till's answers late:
// a box shown meanwhile is neither mapped nor given the keyboard, and a box
// closed meanwhile leaves the keyboard where the window manager last put it.
class LateWindowManager
{
public:
    LateWindowManager()
        : m_pid(qEnvironmentVariableIntValue("TILLVANE_WINDOW_MANAGER_PID"))
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGSTOP);
    }
    ~LateWindowManager()
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGCONT);
    }
    LateWindowManager(const LateWindowManager&) = delete;
    LateWindowManager& operator=(const LateWindowManager&) = delete;
    bool paused() const { return m_pid > 0; }

private:
    const int m_pid;
};

// A window of another program on the display: a window manager parks the
// keyboard on such a window of its own between taking it from a closed box
// and giving it to the window under it.
class OtherProgramsWindow
{
public:
    OtherProgramsWindow()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        // Unmanaged, out of the way: no window manager moves or focuses it.
        const uint32_t overrideRedirect = 1;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_OVERRIDE_REDIRECT,
                          &overrideRedirect);
        xcb_map_window(m_connection, m_window);
        xcb_flush(m_connection);
    }
    ~OtherProgramsWindow()
    {
        if (m_window != 0)
            xcb_destroy_window(m_connection, m_window);
        xcb_disconnect(m_connection);
    }
    OtherProgramsWindow(const OtherProgramsWindow&) = delete;
    OtherProgramsWindow& operator=(const OtherProgramsWindow&) = delete;

    // The keyboard goes to this window, as the window system confirms.
    bool takeKeyboard()
    {
        if (m_window == 0)
            return false;
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        xcb_get_input_focus_reply_t* reply =
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
        const bool taken = reply && reply->focus == m_window;
        std::free(reply);
        return taken;
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_window = 0;
};
