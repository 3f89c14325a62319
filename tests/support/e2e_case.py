"""The end-to-end case writer shared by the case makers (tests/PROGRAM/make_e2e_cases.py).

A case is a folder tests/cases/PROGRAM/CASE/ that tests/e2e/run_cases.py runs:
input/ (the files the program finds), stdin.bin (the keys), args (one argument
a line), input_older (inputs dated a day before the others), and expected/
(stdout.bin, status, every file left in the folder under files/, and
stderr_holds, lines its standard error must hold; unchecked, files whose bytes
are not compared).

    completed, files = run_in_folder(exe, inputs, stdin, args, older)
    write_case(root, name, inputs, stdin, completed.stdout, completed.returncode, files, ...)
"""
import os
import shutil
import subprocess
import tempfile

# The inputs' time stamp, as tests/e2e/run_cases.py dates them; inputs in
# input_older a day earlier.
INPUT_TIME = 1767225600  # 2026-01-01 00:00 UTC
DAY = 86400


def place_inputs(folder, inputs, older=()):
    """Writes the inputs into a folder, dated as the case runner dates them."""
    for name, data in inputs.items():
        path = os.path.join(folder, name)
        with open(path, "wb") as out:
            out.write(data)
        stamp = INPUT_TIME - (DAY if name in older else 0)
        os.utime(path, (stamp, stamp))


def run_in_folder(exe, inputs, stdin=b"\n", args=(), older=()):
    """Runs a program in a scratch folder holding the inputs; its completed
    process and every file left in the folder (name -> bytes)."""
    folder = tempfile.mkdtemp(prefix="e2e-case-")
    try:
        place_inputs(folder, inputs, older)
        completed = subprocess.run([exe, *args], cwd=folder, input=stdin, capture_output=True)
        files = {}
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), "rb") as f:
                files[name] = f.read()
        return completed, files
    finally:
        shutil.rmtree(folder)


def write_case(root, name, inputs, stdin, stdout, status, files, args=(), older=(), stderr_holds=(),
               unchecked=(), encoding="cp1252"):
    """Writes the case folder root/name anew (no stdin.bin when stdin is None)."""
    folder = os.path.join(root, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "expected", "files"))
    if inputs:
        os.makedirs(os.path.join(folder, "input"))
        for file_name, data in inputs.items():
            _write(os.path.join(folder, "input", file_name), data)
    if stdin is not None:
        _write(os.path.join(folder, "stdin.bin"), stdin)
    if args:
        _write(os.path.join(folder, "args"), "".join(a + "\n" for a in args).encode(encoding))
    if older:
        _write(os.path.join(folder, "input_older"), "".join(n + "\n" for n in older).encode(encoding))
    _write(os.path.join(folder, "expected", "stdout.bin"), stdout)
    _write(os.path.join(folder, "expected", "status"), b"%d\n" % status)
    for file_name, data in files.items():
        _write(os.path.join(folder, "expected", "files", file_name), data)
    if stderr_holds:
        _write(os.path.join(folder, "expected", "stderr_holds"),
               "".join(line + "\n" for line in stderr_holds).encode(encoding))
    if unchecked:
        _write(os.path.join(folder, "expected", "unchecked"), "".join(n + "\n" for n in unchecked).encode(encoding))


def _write(path, data):
    with open(path, "wb") as out:
        out.write(data)
