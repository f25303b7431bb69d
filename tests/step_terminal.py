"""Runs `walkthrough --step --quiz pilecap` at a pseudo-terminal, as a learner at a console would,
and checks that the first step, its status line and its prompt are shown before anything is
typed, that each typed command shows the step it asks for, and that q ends the walk with the
quiz's score and the exit status 0.

    python3 step_terminal.py PATH_TO_WALKTHROUGH
"""
import os
import pty
import re
import select
import subprocess
import sys
import time


def read_until(fd, wanted, seconds=20):
    """Reads the terminal's output until `wanted` appears; returns all of it. Fails on a timeout
    or when the program ends first."""
    seen = b""
    deadline = time.monotonic() + seconds
    while wanted.encode() not in seen:
        left = deadline - time.monotonic()
        if left <= 0:
            sys.exit(f"step_terminal: timed out waiting for {wanted!r}; the terminal shows:\n"
                     + seen.decode(errors="replace"))
        ready, _, _ = select.select([fd], [], [], left)
        if not ready:
            continue
        try:
            chunk = os.read(fd, 4096)
        except OSError:
            chunk = b""
        if not chunk:
            sys.exit(f"step_terminal: the program ended before {wanted!r}; it wrote:\n"
                     + seen.decode(errors="replace"))
        seen += chunk
    return seen.decode(errors="replace")


def numbering(program):
    """Returns the number of steps of pilecap's walk and the numbers of its landmarks among them,
    read from what --every-step writes of it."""
    every = subprocess.run([program, "--every-step", "pilecap"], capture_output=True, text=True,
                           check=True).stdout
    heads = re.findall(r"^Step (\d+) of (\d+)( \(landmark)?", every, re.MULTILINE)
    if not heads:
        sys.exit("step_terminal: --every-step pilecap wrote no step")
    landmarks = [int(number) for number, _, landmark in heads if landmark]
    if len(landmarks) < 3:
        sys.exit(f"step_terminal: pilecap's walk has {len(landmarks)} landmarks, fewer than 3")
    return int(heads[0][1]), landmarks


def status_line(landmarks, k, total):
    """The status line --step writes at landmark k (from 1) of `landmarks` alone."""
    return f"landmark {k} of {len(landmarks)}, step {landmarks[k - 1]} of {total}"


def main():
    program = sys.argv[1]
    total, landmarks = numbering(program)
    pid, fd = pty.fork()
    if pid == 0:
        os.execv(program, [program, "--step", "--quiz", "pilecap"])
    # Nothing typed yet: the first step, its status line and the prompt are on the screen.
    first = read_until(fd, "q: quit >")
    shown = f"Landmark 1 of {len(landmarks)}, step {landmarks[0]} of {total}."
    for part in (shown, status_line(landmarks, 1, total)):
        if part not in first:
            sys.exit(f"step_terminal: {part!r} is not shown before any input:\n{first}")
    # A number (the third landmark's, among all steps) jumps, b goes back; a terminal sends a
    # carriage return for Enter.
    os.write(fd, f"{landmarks[2]}\r".encode())
    read_until(fd, status_line(landmarks, 3, total))
    os.write(fd, b"b\r")
    read_until(fd, status_line(landmarks, 2, total))
    os.write(fd, b"q\r")
    rest = read_until(fd, " right")
    _, status = os.waitpid(pid, 0)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"step_terminal: the walk ended with status {status}:\n{rest}")
    print("step_terminal: the walk stepped at a terminal and quit with status 0")


if __name__ == "__main__":
    main()
