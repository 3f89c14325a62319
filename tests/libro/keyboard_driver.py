"""Types at a program as a person would: each reply only once the screen shows
what it answers.

A reply is sent only when the screen, past what earlier replies answered,
shows the text it waits for, so a check can follow the dialogue step by step
and knows which question a reply answered. (The programs take no key beyond
the line they ask for, so keys given all at once work too: libro_walk.py
checks that on its own.)

    session = KeyboardSession(["wine", "libro.exe"], cwd=folder)
    session.answer("OPCIÓN ??", "1")   # libro's menu prompt, in Windows-1252
    status, screen, errors = session.finish()
"""
import os
import signal
import subprocess
import threading
import time


class KeyboardSession:
    def __init__(self, command, cwd, timeout=120, own_group=False):
        """own_group: the program and what it starts form a process group of their own, as in a
        console window, so that interrupt() reaches them all as Ctrl-C would."""
        self.timeout = timeout
        self.process = subprocess.Popen(command, cwd=cwd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, start_new_session=own_group)
        self.screen = bytearray()
        self.errors = bytearray()
        self.seen = 0  # the screen up to here is answered
        self.changed = threading.Condition()
        self.readers = [threading.Thread(target=self._keep, args=(self.process.stdout, self.screen), daemon=True),
                        threading.Thread(target=self._keep, args=(self.process.stderr, self.errors), daemon=True)]
        for reader in self.readers:
            reader.start()

    def _keep(self, stream, into):
        while True:
            chunk = os.read(stream.fileno(), 65536)
            with self.changed:
                if not chunk:
                    self.changed.notify_all()
                    return
                into.extend(chunk)
                self.changed.notify_all()

    def wait_for(self, text):
        """Waits until `text` shows past the answered part of the screen; that part then ends after it."""
        wanted = text.encode("cp1252") if isinstance(text, str) else text
        deadline = time.monotonic() + self.timeout
        with self.changed:
            while True:
                found = self.screen.find(wanted, self.seen)
                if found >= 0:
                    self.seen = found + len(wanted)
                    return
                left = deadline - time.monotonic()
                if left <= 0 or (self.process.poll() is not None and not any(r.is_alive() for r in self.readers)):
                    raise AssertionError("the screen never showed %r; its end:\n%s"
                                         % (text, bytes(self.screen[-1500:]).decode("cp1252", "replace")))
                self.changed.wait(min(left, 0.5))

    def interrupt(self):
        """Ctrl-C at the console: SIGINT to every process of the group (own_group=True)."""
        os.killpg(self.process.pid, signal.SIGINT)

    def type_line(self, line):
        self.process.stdin.write(line.encode("cp1252") + b"\n")
        self.process.stdin.flush()

    def answer(self, text, line):
        self.wait_for(text)
        self.type_line(line)

    def finish(self):
        """Ends the keyboard input and returns (status, screen, errors) once the program has ended."""
        self.process.stdin.close()
        try:
            status = self.process.wait(self.timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise AssertionError("the program did not end when the keyboard input ended")
        for reader in self.readers:
            reader.join(self.timeout)
        return status, bytes(self.screen), bytes(self.errors)
