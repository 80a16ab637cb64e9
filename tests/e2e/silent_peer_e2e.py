"""End-to-end test of the client beside a desktop service that never answers: a notification
server that takes every call and answers none, with alerts piling up behind it. The commands
of other kinds must not wait for it.

    /usr/bin/python3 silent_peer_e2e.py <teamloft> <print_security_policy> <group>

Groups: notifications. Needs an X display with a window manager and a sound server
(scripts/with-test-services.sh).
"""

import json
import os
import sys
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from capture_e2e import open_call_page, red_window  # noqa: E402
from client_e2e import Folders, Setup, shown_main_window, window_manager_or_fail  # noqa: E402
from desktop_bus import DesktopBus  # noqa: E402
from desktop_e2e import activate, other_application  # noqa: E402
from support import expect, run_checks  # noqa: E402

MESSAGE_ALERTS = 40
RINGING_ALERTS = 8

# Raises the alerts from main without waiting for the rings' answers, which wait for the
# notification server; answers how many message alerts answered null.
RAISE_ALERTS = """
(async ({messages, rings}) => {
  let answered = 0;
  for (let i = 0; i < messages; i++) {
    answered += (await window.desktop.invoke("desktop_attention", {kind: "message"})) === null;
  }
  for (let i = 0; i < rings; i++) {
    window.desktop.invoke("direct_call_alert", {ringing: true, caller: `Caller ${i}`})
      .catch(() => {});
  }
  return answered;
})
"""

# One command's answer and how long it took, in milliseconds.
TIMED = """
(async (command, args) => {
  const started = performance.now();
  const answer = await window.desktop.invoke(command, args)
    .then((v) => ({reply: v}), (e) => ({rejected: e}));
  return {ms: performance.now() - started, ...answer};
})
"""

# Lists the sources under `picker`; answers the id of the window titled `title`.
SOURCE_OF = """
(async ({picker, title}) => {
  window.frameChannel = new window.desktop.Channel(() => {});
  const sources = await window.desktop.invoke("screen_capture_sources", {picker});
  const source = sources.find((s) => s.kind === "window" && s.name === title);
  return source ? source.id : null;
})
"""


def commands_behind_silent_alerts(setup, messages=MESSAGE_ALERTS, rings=RINGING_ALERTS):
    """With main unfocused and a notification server that never answers: raises the alerts,
    then starts a capture from a call window and reads the saved device names from main.
    Answers {"capture": timed answer, "device_names": timed answer, "calls_then": the calls the
    server had received once both had answered}."""
    title = f"silent-peer-{uuid.uuid4().hex[:8]}"
    with Folders(setup) as folders, DesktopBus(answer_notifications=False) as bus, \
            other_application() as other, red_window(title):
        session = folders.start(extra_env={"DBUS_SESSION_BUS_ADDRESS": bus.address})
        shown_main_window(session)
        call = open_call_page(session)
        picker = str(uuid.uuid4())
        source = call.evaluate(
            f"({SOURCE_OF})({json.dumps({'picker': picker, 'title': title})})", 20)
        expect(source is not None, True, f"the window {title!r} among the sources")
        activate(other)
        counts = json.dumps({"messages": messages, "rings": rings})
        answered = session.evaluate(f"({RAISE_ALERTS})({counts})", 60)
        expect(answered, messages, "message alerts answered")
        if messages or rings:
            cdp.wait_for("the first alert at the notification server",
                         lambda: bus.notification_calls(), 10)
        # Both at once, so that neither waits for the other.
        names = json.dumps({"userId": str(uuid.uuid4())})
        session.evaluate(f"window.namesAnswer = ({TIMED})('desktop_device_names', {names}); 0", 10)
        start = {"picker": picker, "source": source, "session": str(uuid.uuid4())}
        capture = call.evaluate(
            f"({TIMED})('screen_capture_start', Object.assign({json.dumps(start)}, "
            "{frames: window.frameChannel}))", 90)
        device_names = session.evaluate("window.namesAnswer", 90)
        return {"capture": capture, "device_names": device_names,
                "calls_then": bus.notification_calls()}


def commands_answer_before_any_alert_could_time_out(setup):
    window_manager_or_fail()
    outcome = commands_behind_silent_alerts(setup)
    print(f"     capture start {outcome['capture']['ms']:.0f} ms, device names "
          f"{outcome['device_names']['ms']:.0f} ms", flush=True)
    expect(outcome["capture"].get("reply", outcome["capture"]), None, "the capture start")
    expect(outcome["device_names"].get("rejected", outcome["device_names"]),
           "Sign in to load device settings.", "the device names")
    # The server never answers, and the alerts are asked one call at a time, so each call it has
    # received past the first stands for a call whose 3 s limit ran out. Both answers came before
    # a second limit could have: had they waited behind the alerts, the server would have seen
    # a call of each of them by then.
    calls = outcome["calls_then"]
    expect(len(calls) <= 2, True, f"calls at the notification server when both had answered "
           f"({calls})")


GROUPS = {
    "notifications": [commands_answer_before_any_alert_could_time_out],
}


def main():
    program, _, group = sys.argv[1:4]
    return 1 if run_checks(GROUPS[group], Setup(program, "")) else 0


if __name__ == "__main__":
    sys.exit(main())
