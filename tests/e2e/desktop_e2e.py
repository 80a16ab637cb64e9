"""End-to-end tests of the desktop alerts and the mention notice on a real X desktop (Xvfb with
openbox), driven over the DevTools protocol.

    /usr/bin/python3 desktop_e2e.py <teamloft> <print_security_policy> <group>

Groups: alerts, notice_scale. Needs an X display with a window manager
(scripts/with-test-services.sh). Each scenario has its own session bus with a tray host and a
notification server on it (desktop_bus.py); notice_scale also runs its own X server and window
manager, for a work area whose size shows the rounding at fractional scales.
"""

import contextlib
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from client_e2e import (NOTICE, NOTICE_TITLE, Folders, Setup, invoke,  # noqa: E402
                        shown_main_window, window_manager_or_fail)
from desktop_bus import DesktopBus  # noqa: E402
from support import (event_window_id, expect, net_wm_state, process_windows,  # noqa: E402
                     run_checks, x_map_state, x_window_origin)

RUNNING = "Teamloft \u2014 Running"
INCOMING_CALL = "Teamloft \u2014 Incoming call"
NEW_MESSAGES = "Teamloft \u2014 New messages"


def active_window():
    """The window manager's active window, as a number (0 for none)."""
    text = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True,
                          text=True, timeout=10).stdout
    match = re.search(r"window id # (0x[0-9a-f]+)", text)
    return int(match.group(1), 16) if match else 0


def activate(window):
    subprocess.run(["xdotool", "windowactivate", "--sync", str(window)], check=True, timeout=10)
    cdp.wait_for(f"window {window:#x} active", lambda: active_window() == window, 10)


@contextlib.contextmanager
def other_application():
    """Another program's window on the display: the one that has the focus in these tests."""
    title = f"another-application-{os.getpid()}"
    program = subprocess.Popen(["xev", "-geometry", "300x200+1500+600", "-name", title],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        yield cdp.wait_for("the other application's window", lambda: event_window_id(title), 10)
    finally:
        program.terminate()
        program.wait(10)


def alert(session, kind):
    expect(invoke(session, "desktop_attention", json.dumps({"kind": kind})), None,
           f"desktop_attention {kind}")


def start_with_tray(folders, bus):
    session = folders.start(extra_env={"DBUS_SESSION_BUS_ADDRESS": bus.address})
    main = shown_main_window(session)
    cdp.wait_for("the running tooltip", lambda: bus.tray_tooltip() == RUNNING, 20)
    return session, main


def a_call_alert_restores_main_without_focusing_it(setup):
    window_manager_or_fail()
    with Folders(setup) as folders, DesktopBus() as bus, other_application() as other:
        session, main = start_with_tray(folders, bus)
        # Minimised, and hidden (closing main hides it): each is brought back in sight without
        # the focus.
        for away in ("plugin:window|minimize", "plugin:window|close", "plugin:window|minimize"):
            activate(main)
            expect(invoke(session, away), None, away)
            cdp.wait_for(f"main away after {away}", lambda: "_NET_WM_STATE_HIDDEN" in
                         net_wm_state(main) or x_map_state(main) != "IsViewable", 10)
            activate(other)
            alert(session, "call")
            cdp.wait_for("main back on screen", lambda: x_map_state(main) == "IsViewable" and
                         "_NET_WM_STATE_HIDDEN" not in net_wm_state(main), 10)
            expect(active_window(), other, f"the active window after the call alert ({away})")
            # A command more through the event loop: a focus event of main would have run by now.
            expect(invoke(session, "plugin:window|is_focused"), False, "main focused")
            expect(bus.tray_tooltip(), INCOMING_CALL, f"tray tooltip ({away})")
            expect(bus.tray_badged(), True, f"tray badge ({away})")
        cdp.wait_for("the call notifications", lambda: bus.notifications().count(
            ("Teamloft", "You have an incoming call.")) == 3, 10)


def a_message_alert_right_after_the_focus_left_is_shown_and_asks_for_attention(setup):
    window_manager_or_fail()
    with Folders(setup) as folders, DesktopBus() as bus, other_application() as other:
        session, main = start_with_tray(folders, bus)
        activate(main)
        cdp.wait_for("main focused as the program sees it",
                     lambda: invoke(session, "plugin:window|is_focused") is True, 10)
        expect(bus.tray_tooltip(), RUNNING, "tray tooltip while main has the focus")
        # The user switches to another program, and a message arrives at once: the page raises
        # the alert the moment the window manager has moved the focus, before Qt hears of it.
        session.evaluate("""window.alertOnFocusLoss = (async () => {
            const giveUp = Date.now() + 10000;
            const focused = () => window.desktop.invoke("plugin:window|is_focused");
            while (await focused() && Date.now() < giveUp) {}
            return window.desktop.invoke("desktop_attention", {kind: "message"});
        })(); true""")
        activate(other)
        expect(session.evaluate("window.alertOnFocusLoss"), None, "desktop_attention message")
        cdp.wait_for("the message notification", lambda: bus.notifications() == [
            ("Teamloft", "You have a new workspace message.")], 10)
        expect(bus.tray_tooltip(), NEW_MESSAGES, "tray tooltip")
        expect(bus.tray_badged(), True, "tray badge")
        # The window manager is asked for the user's attention on main, while Qt may still take
        # main for the active window; the focus stays where the user put it.
        cdp.wait_for("main demanding attention",
                     lambda: "_NET_WM_STATE_DEMANDS_ATTENTION" in net_wm_state(main), 10)
        expect(active_window(), other, "the active window after the message alert")
        # The window manager ends the request once the user comes back to main.
        activate(main)
        cdp.wait_for("the attention request ended",
                     lambda: "_NET_WM_STATE_DEMANDS_ATTENTION" not in net_wm_state(main), 10)


# --- the mention notice at fractional scales -------------------------------------------------

# A work area whose edges are not whole logical pixels at these scales.
SCREEN = (2200, 1300)


@contextlib.contextmanager
def own_display(width, height):
    """An X server with one screen of this size and openbox on it; yields its DISPLAY."""
    number = 500 + os.getpid() % 400
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    display = f":{number}"
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{width}x{height}x24", "-dpi",
                               "96", "-nolisten", "tcp", "-noreset"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=display)
    manager = None
    try:
        cdp.wait_for("the X server", lambda: subprocess.run(
            ["xdpyinfo"], env=env, capture_output=True, timeout=10).returncode == 0, 15)
        manager = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cdp.wait_for("the window manager", lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
            text=True, timeout=10).stdout, 15)
        yield display
    finally:
        for process in (manager, server):
            if process:
                process.terminate()
                process.wait(10)


def notice_position(scale, width, height):
    """Where the notice's top left corner goes, in physical pixels."""
    return width - int(396 * scale), height - int(192 * scale)


def the_notice_lands_on_the_exact_physical_pixel(setup):
    with own_display(*SCREEN) as display:
        previous = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = display
        try:
            for scale in ("1.1", "1.25", "1.5"):
                with Folders(setup) as folders:
                    session = folders.start(extra_env={"DISPLAY": display,
                                                       "QT_SCALE_FACTOR": scale})
                    # Scaled, main is larger in physical pixels than shown_main_window expects.
                    cdp.wait_for("main on screen", lambda: any(
                        x_map_state(w) == "IsViewable"
                        for w in process_windows(session.process.pid, "Teamloft")), 30)
                    reply = invoke(session, "show_mention_notice", json.dumps({"notice": NOTICE}))
                    expect(reply.get("notificationShown"), True, f"show reply at {scale}")
                    notice = cdp.wait_for("the notice on screen", lambda: next(
                        (w for w in process_windows(session.process.pid, NOTICE_TITLE)
                         if x_map_state(w) == "IsViewable"), None), 15)
                    wanted = notice_position(float(scale), *SCREEN)
                    cdp.wait_for(f"the notice at {wanted} at scale {scale}",
                                 lambda: x_window_origin(notice) == wanted, 10)
        finally:
            if previous is None:
                os.environ.pop("DISPLAY", None)
            else:
                os.environ["DISPLAY"] = previous


GROUPS = {
    "alerts": [a_call_alert_restores_main_without_focusing_it,
               a_message_alert_right_after_the_focus_left_is_shown_and_asks_for_attention],
    "notice_scale": [the_notice_lands_on_the_exact_physical_pixel],
}


def main():
    program, policy_printer, group = sys.argv[1:4]
    policy = subprocess.run([policy_printer], capture_output=True, text=True, check=True,
                            timeout=10).stdout
    return 1 if run_checks(GROUPS[group], Setup(program, policy)) else 0


if __name__ == "__main__":
    sys.exit(main())
