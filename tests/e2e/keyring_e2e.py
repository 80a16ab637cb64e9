"""End-to-end tests of the client beside a keyring that stops answering: a Secret Service daemon
of the test's own frozen with SIGSTOP after sign-in and selection, or a bus name that never
answers from the start. Only the steps that need the keyring may wait for it, and no longer than
its bound; everything else answers in its usual time, and a termination signal still ends the
process at once.

    /usr/bin/python3 keyring_e2e.py <teamloft> <print_security_policy> <group>

Groups: frozen_leave, frozen_selection, silent. Needs an X display with a window manager
(scripts/with-test-services.sh); the keyrings are the test's own (keyring_peers.py), so the shared
test keyring is never touched.
"""

import json
import os
import signal
import statistics
import sys
import time
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from client_e2e import Folders, run_group  # noqa: E402
from collaboration_e2e import (ACCOUNT, ORG, fake_service,  # noqa: E402
                               install_browser_double)
from keyring_peers import PrivateKeyring, SilentKeyring  # noqa: E402
from support import QUIT_BOUND_S, expect  # noqa: E402

# The keyring's bound in the client (platform/system/credential_lane.h), and the slack a loaded
# machine is given on top of it.
KEYRING_BOUND_S = 5
SLACK_S = 2.5
# What a command that needs no keyring may take while one hangs, and what DevTools may.
QUICK_MS = 1000
# How soon a SIGTERM ends the process. Under the sanitizers the exit itself takes seconds, for
# the leak check: there the bound of the other quit tests applies. Either is far below the 25 s a
# wait for the keyring would add.
SIGNAL_EXIT_S = QUIT_BOUND_S if "ASAN_OPTIONS" in os.environ else 3
OTHER_ORG = "{7C9E6679-7425-40DE-944B-E07FC1F90AE7}"

COULD_NOT_READ = "Windows could not read the remembered sign-in."
COULD_NOT_REMEMBER = "Windows could not securely remember this sign-in."
COULD_NOT_FORGET = "Windows could not forget the remembered sign-in."

# A command's answer and how long it took in the page, in milliseconds.
TIMED = """
(name, args) => {
  const started = performance.now();
  return window.desktop.invoke(name, args).then(
    (v) => ({ms: performance.now() - started, reply: v}),
    (e) => ({ms: performance.now() - started, rejected: e}));
}
"""

# Starts `command`, then asks for the program's version every 100 ms for `seconds`; answers the
# command's timed answer and the time of each version call.
WITH_TRIVIAL_COMMANDS = """
(async ({command, args, seconds}) => {
  const timed = (%s);
  const stalled = timed(command, args);
  const trivial = [];
  const end = performance.now() + seconds * 1000;
  while (performance.now() < end) {
    trivial.push((await timed("plugin:app|version", {})).ms);
    await new Promise((r) => setTimeout(r, 100));
  }
  return {stalled: await stalled, trivial};
})
""" % TIMED

# The commands that need no keyring, all at once: their timed answers.
UNRELATED = """
(async (userId) => {
  const timed = (%s);
  return Promise.all([
    timed("desktop_device_names", {userId}), timed("get_update_channel", {}),
    timed("shared_request", {method: "GET", path: "/me"}),
    timed("shared_request", {method: "GET", path: "/me"}),
    timed("plugin:app|version", {})]);
})
""" % TIMED

# A selection, then 300 ms later the commands that need no keyring, then a restore.
SELECTION_THEN_OTHERS = """
(async ({org, userId}) => {
  const timed = (%s);
  const selection = timed("shared_select_organization", {org});
  await new Promise((r) => setTimeout(r, 300));
  const unrelated = await (%s)(userId);
  const restore = await timed("shared_restore", {});
  return {selection: await selection, unrelated, restore};
})
""" % (TIMED, UNRELATED)


def timed(session, command, args=None, deadline_s=90):
    return session.evaluate(f"({TIMED})({json.dumps(command)}, {json.dumps(args or {})})",
                            deadline_s)


def figures(values):
    return (f"median {statistics.median(values):.0f} ms, max {max(values):.0f} ms "
            f"({len(values)} calls)")


def expect_answer(answer, rejected, within_s, what):
    expect(answer.get("rejected", answer), rejected, what)
    if answer["ms"] > within_s * 1000:
        raise AssertionError(f"{what} took {answer['ms']:.0f} ms, over {within_s} s")


def expect_quick(values, what, limit_ms=QUICK_MS):
    slow = [round(v) for v in values if v > limit_ms]
    if slow:
        raise AssertionError(f"{what}: {len(slow)} of {len(values)} took over {limit_ms} ms: "
                             f"{slow[:10]}")


def signed_in_and_selected(folders, service, keyring):
    session = folders.start(extra_env=keyring.client_env())
    reply = timed(session, "shared_google_auth", {"baseUrl": service.base, "timeZone": "UTC"})
    expect(reply.get("reply", reply), {"user": ACCOUNT}, "sign-in")
    reply = timed(session, "shared_select_organization", {"org": ORG})
    expect(reply.get("reply", reply), None, "selection before the keyring stops")
    return session


def devtools_while(session, report, seconds):
    """DevTools round trips (Runtime.evaluate) for `seconds`, while the page's `report` promise
    runs; answers their times in ms and the report."""
    times = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        started = time.monotonic()
        session.evaluate("1", 60)
        times.append((time.monotonic() - started) * 1000)
        time.sleep(0.1)
    return times, session.evaluate(report, 90)


def ends_with_0_soon_after_sigterm(session, what):
    sent = time.monotonic()
    session.process.send_signal(signal.SIGTERM)
    code = session.process.wait(60)
    took = time.monotonic() - sent
    print(f"     SIGTERM {what}: exit {code} after {took * 1000:.0f} ms", flush=True)
    expect(code, 0, f"exit code after SIGTERM {what}")
    if took > SIGNAL_EXIT_S:
        raise AssertionError(f"SIGTERM {what}: the process ended after {took:.1f} s")


def a_leave_waiting_for_a_frozen_keyring_holds_up_nothing_else(setup):
    with PrivateKeyring() as keyring, Folders(setup) as folders, \
            fake_service(install_browser_double(folders)) as service:
        session = signed_in_and_selected(folders, service, keyring)
        keyring.freeze()
        args = json.dumps({"command": "shared_leave_organization", "args": {},
                           "seconds": KEYRING_BOUND_S + 1.5})
        session.evaluate(f"window.report = ({WITH_TRIVIAL_COMMANDS})({args}); 0", 60)
        devtools, report = devtools_while(session, "window.report", KEYRING_BOUND_S + 1)
        print(f"     leave {report['stalled']['ms']:.0f} ms; version during it: "
              f"{figures(report['trivial'])}; DevTools: {figures(devtools)}", flush=True)
        expect_quick(report["trivial"], "version calls during the stalled leave")
        expect_quick(devtools, "DevTools evaluations during the stalled leave")
        expect_answer(report["stalled"], COULD_NOT_REMEMBER, KEYRING_BOUND_S + SLACK_S,
                      "the leave")
        # The stream stopped and the selection is gone, whatever the keyring did.
        reply = timed(session, "shared_request", {"method": "GET", "path": "/me"})
        expect(reply.get("reply", reply), ACCOUNT, "the session after the failed leave")
        ends_with_0_soon_after_sigterm(session, "beside the frozen keyring")


def a_selection_waiting_for_a_frozen_keyring_holds_up_nothing_else(setup):
    with PrivateKeyring() as keyring, Folders(setup) as folders, \
            fake_service(install_browser_double(folders)) as service:
        session = signed_in_and_selected(folders, service, keyring)
        user = str(uuid.uuid4())
        usual = session.evaluate(f"({UNRELATED})({json.dumps(user)})", 30)
        keyring.freeze()
        args = json.dumps({"org": OTHER_ORG, "userId": user})
        outcome = session.evaluate(f"({SELECTION_THEN_OTHERS})({args})", 120)
        names = ["device names", "update channel", "request", "request", "version"]
        print("     usual: " + ", ".join(f"{n} {a['ms']:.0f}" for n, a in zip(names, usual))
              + " ms; during the stalled selection: "
              + ", ".join(f"{n} {a['ms']:.0f}" for n, a in zip(names, outcome["unrelated"]))
              + f" ms; selection {outcome['selection']['ms']:.0f} ms, "
              f"restore {outcome['restore']['ms']:.0f} ms", flush=True)
        for name, answer in zip(names, outcome["unrelated"]):
            if "rejected" in answer:
                raise AssertionError(f"{name} during the stalled selection: {answer}")
        expect_quick([a["ms"] for a in outcome["unrelated"]],
                     "commands without the keyring during the stalled selection")
        expect_answer(outcome["selection"], COULD_NOT_REMEMBER, KEYRING_BOUND_S + SLACK_S,
                      "the selection")
        expect_answer(outcome["restore"], COULD_NOT_READ, KEYRING_BOUND_S + SLACK_S,
                      "the restore")
        ends_with_0_soon_after_sigterm(session, "beside the frozen keyring")


def a_keyring_that_never_answers_ends_each_step_within_its_bound(setup):
    with SilentKeyring() as keyring, Folders(setup) as folders, \
            fake_service(install_browser_double(folders)) as service:
        session = folders.start(extra_env=keyring.client_env())
        args = json.dumps({"command": "shared_restore", "args": {},
                           "seconds": KEYRING_BOUND_S + 1.5})
        session.evaluate(f"window.report = ({WITH_TRIVIAL_COMMANDS})({args}); 0", 60)
        devtools, report = devtools_while(session, "window.report", KEYRING_BOUND_S + 1)
        sign_in = timed(session, "shared_google_auth",
                        {"baseUrl": service.base, "timeZone": "UTC"})
        sign_out = timed(session, "shared_disconnect")
        print(f"     restore {report['stalled']['ms']:.0f} ms, sign-in {sign_in['ms']:.0f} ms, "
              f"sign-out {sign_out['ms']:.0f} ms; version during the restore: "
              f"{figures(report['trivial'])}; DevTools: {figures(devtools)}; "
              f"calls the keyring left unanswered: {keyring.calls()}", flush=True)
        expect(keyring.calls() > 0, True, "the keyring was asked")
        expect_quick(report["trivial"], "version calls during the unanswered restore")
        expect_quick(devtools, "DevTools evaluations during the unanswered restore")
        expect_answer(report["stalled"], COULD_NOT_READ, KEYRING_BOUND_S + SLACK_S,
                      "the restore")
        # The sign-in polls once (1 s) before it saves.
        expect_answer(sign_in, COULD_NOT_REMEMBER, 1 + KEYRING_BOUND_S + SLACK_S, "the sign-in")
        expect_answer(sign_out, COULD_NOT_FORGET, KEYRING_BOUND_S + SLACK_S, "the sign-out")
        ends_with_0_soon_after_sigterm(session, "beside the silent keyring")


GROUPS = {
    "frozen_leave": [a_leave_waiting_for_a_frozen_keyring_holds_up_nothing_else],
    "frozen_selection": [a_selection_waiting_for_a_frozen_keyring_holds_up_nothing_else],
    "silent": [a_keyring_that_never_answers_ends_each_step_within_its_bound],
}


if __name__ == "__main__":
    sys.exit(run_group(GROUPS))
