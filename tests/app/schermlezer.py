#!/usr/bin/python3
"""The pupil's window through the real accessibility stack: D-Bus, the AT-SPI bus and pyatspi,
as a screen reader sees it. Run under dbus-run-session; it starts an X server of its own (Xvfb on
a free display, ended and waited for at the end, so a run right after finds no server going):

    schermlezer.py PROGRAM

It starts the program as a pupil does, answers the name box through AT-SPI, and checks that the
Tab key reaches the icon bar, that the first answer box carries the question, that the
calculator's keys are words, and that an icon's action returns at once (the message box it opens
comes after). Every wait has a limit; the test's own TIMEOUT is the last guard.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

ICONEN = ["Over TALVEN", "MUZIEK", "ACHTERGRONDMUZIEK", "HELP", "INSTELLINGEN", "PROCENTEN",
          "AFSLUITEN"]
TOETSEN = {"plus", "min", "maal", "gedeeld door", "is", "komma", "wissen"}


def fout(tekst):
    print("schermlezer: " + tekst, file=sys.stderr)
    sys.exit(1)


def wacht(seconden, vind, wat):
    """Polls `vind` until it gives something, for at most `seconden`."""
    einde = time.monotonic() + seconden
    while time.monotonic() < einde:
        try:
            gevonden = vind()
        except Exception:  # an object that went away while it was read
            gevonden = None
        if gevonden:
            return gevonden
        time.sleep(0.2)
    fout("geen " + wat + " binnen " + str(seconden) + " s")


def alle(obj, diepte=0):
    """The object and everything under it (windows are small: a few hundred objects)."""
    yield obj
    if diepte > 30:
        return
    for i in range(obj.childCount):
        kind = obj.getChildAtIndex(i)
        if kind is not None:
            yield from alle(kind, diepte + 1)


def programma():
    bureau = pyatspi.Registry.getDesktop(0)
    for i in range(bureau.childCount):
        app = bureau.getChildAtIndex(i)
        if app is not None and app.name == "Prijslab":
            return app
    return None


def zoek(app, rol, naam=lambda n: True):
    return [o for o in alle(app) if o.getRole() == rol and naam(o.name or "")]


def met_focus(app):
    for o in alle(app):
        if o.getState().contains(pyatspi.STATE_FOCUSED):
            return o
    return None


def druk(obj):
    obj.queryAction().doAction(0)


def toets(naam):
    subprocess.run(["xdotool", "key", naam], check=True)


def x_server():
    """Xvfb on a display it chooses itself; DISPLAY is set for what this test starts."""
    lees, schrijf = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(schrijf), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=[schrijf],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(schrijf)
    with os.fdopen(lees) as uit:
        nummer = uit.readline().strip()
    if not nummer:
        fout("Xvfb startte niet")
    os.environ["DISPLAY"] = ":" + nummer
    return server


def main():
    if len(sys.argv) != 2:
        fout("gebruik: schermlezer.py PROGRAMMA")
    server = x_server()
    try:
        test(os.path.abspath(sys.argv[1]))
    finally:
        server.terminate()
        server.wait()


def test(pad):
    thuis = tempfile.mkdtemp(prefix="prijslab-schermlezer-")
    omgeving = dict(os.environ, HOME=thuis, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                    QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy")
    omgeving.pop("XDG_DATA_HOME", None)
    proces = subprocess.Popen(["./" + os.path.basename(pad), "--map", "."],
                              cwd=os.path.dirname(pad), env=omgeving)
    try:
        app = wacht(60, lambda: programma() or (proces.poll() is not None and fout(
            "het programma stopte met " + str(proces.returncode))), "programma op de AT-SPI-bus")

        # The name box: its text field filled in and OK pressed, as a screen reader user does.
        dialoog = wacht(60, lambda: [d for d in zoek(app, pyatspi.ROLE_DIALOG)
                                     if zoek(d, pyatspi.ROLE_TEXT)], "naamvak")[0]
        tekst = zoek(dialoog, pyatspi.ROLE_TEXT)[0]
        tekst.queryEditableText().setTextContents("Sam")
        druk(zoek(dialoog, pyatspi.ROLE_PUSH_BUTTON, lambda n: n.replace("&", "") == "OK")[0])

        hoofd = wacht(30, lambda: [app.getChildAtIndex(i) for i in range(app.childCount)
                                   if app.getChildAtIndex(i).name == "Prijslab"
                                   and not zoek(app.getChildAtIndex(i), pyatspi.ROLE_DIALOG)],
                      "hoofdvenster met de naam Prijslab")[0]

        # The first answer box carries the whole question.
        vak1 = wacht(20, lambda: zoek(hoofd, pyatspi.ROLE_TEXT,
                                      lambda n: n.startswith("De korting is")), "antwoordvak 1")[0]
        vraag = vak1.description or ""
        if "normaal" not in vraag or "kortingsbon" not in vraag:
            fout("antwoordvak 1 draagt de vraag niet: " + repr(vraag))
        if "euro" not in vak1.name:
            fout("antwoordvak 1 noemt geen euro: " + repr(vak1.name))

        # The calculator's keys are words.
        knoppen = {o.name for o in zoek(hoofd, pyatspi.ROLE_PUSH_BUTTON)}
        if not TOETSEN <= knoppen:
            fout("toetsen zonder woord: " + ", ".join(sorted(TOETSEN - knoppen)))
        if knoppen & {"x", ":"}:
            fout("toetsen heten nog x of :")
        display = zoek(hoofd, pyatspi.ROLE_LABEL, lambda n: n.startswith("Uitkomst"))
        if not display:
            fout("het venster van de rekenmachine heet niet Uitkomst")

        # The Tab key goes round the window and reaches every icon.
        # Without a window manager the window gets the keyboard only when it is given it.
        venster = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proces.pid)],
                                 capture_output=True, text=True).stdout.split()
        if not venster:
            fout("geen zichtbaar venster van het programma")
        subprocess.run(["xdotool", "windowfocus", "--sync", venster[0]], check=True)
        wacht(10, lambda: met_focus(hoofd) == vak1, "focus in antwoordvak 1")
        bezocht = []
        for _ in range(60):
            toets("Tab")
            time.sleep(0.15)
            o = met_focus(hoofd)
            bezocht.append(o.name if o is not None else "")
        ontbreekt = [i for i in ICONEN if not any(n.startswith(i) for n in bezocht)]
        if ontbreekt:
            fout("Tab bereikt deze iconen niet: " + ", ".join(ontbreekt)
                 + "; bezocht: " + " | ".join(bezocht))

        # An icon's action returns at once; the message box it opens comes after. A click run
        # inside the action would hold this call until the D-Bus time-out.
        procent = zoek(hoofd, pyatspi.ROLE_PUSH_BUTTON, lambda n: n.startswith("PROCENTEN"))[0]
        druk(procent)
        melding = wacht(20, lambda: [o for o in alle(app) if o.getRole() in (
            pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and o.getState().contains(
                pyatspi.STATE_SHOWING)], "melding van het procenticoon")[0]
        druk(zoek(melding, pyatspi.ROLE_PUSH_BUTTON)[0])
        print("schermlezer: Tab bereikt de iconen; vak 1 draagt de vraag; de toetsen zijn woorden;"
              " de actie van een icoon keert meteen terug")
    finally:
        proces.kill()
        proces.wait()


if __name__ == "__main__":
    main()
