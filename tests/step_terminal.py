"""Runs `walkthrough --step --quiz pilecap` at a pseudo-terminal, as a learner at a console would,
and checks that the first step, its status line and its prompt are shown before anything is
typed, that each typed command shows the step it asks for, and that q ends the walk with the
quiz's score and the exit status 0.

    python3 step_terminal.py PATH_TO_WALKTHROUGH
"""
import os
import pty
import select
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


def main():
    program = sys.argv[1]
    pid, fd = pty.fork()
    if pid == 0:
        os.execv(program, [program, "--step", "--quiz", "pilecap"])
    # Nothing typed yet: the first step, its status line and the prompt are on the screen.
    first = read_until(fd, "q: quit >")
    for part in ("Step 1 of 7 (landmark)", "step 1 of 7"):
        if part not in first:
            sys.exit(f"step_terminal: {part!r} is not shown before any input:\n{first}")
    # A number jumps, b goes back; a terminal sends a carriage return for Enter.
    os.write(fd, b"3\r")
    read_until(fd, "step 3 of 7")
    os.write(fd, b"b\r")
    read_until(fd, "step 2 of 7")
    os.write(fd, b"q\r")
    rest = read_until(fd, " right")
    _, status = os.waitpid(pid, 0)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"step_terminal: the walk ended with status {status}:\n{rest}")
    print("step_terminal: the walk stepped at a terminal and quit with status 0")


if __name__ == "__main__":
    main()
