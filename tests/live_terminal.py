"""Works pilecap's stack at `walkthrough --live` from a pseudo-terminal, as a learner at a
console would, and from a pipe: at the terminal the start and the prompt are shown before
anything is typed, each operation typed is drawn at once, u takes it back, a refused line says
why and changes nothing, and q ends the walk with its ending (the release of what is left) and
the exit status 0; from a pipe, the same commands write the same text, less the terminal's
echo of what was typed.

    python3 live_terminal.py PATH_TO_WALKTHROUGH
"""
import os
import pty
import subprocess
import sys

from step_terminal import read_until

PROMPT = "q: quit) >"
# What is typed, and what each line must show before the next is typed.
TYPED = [
    ("push 4", "top -> 4"),
    ("push 9", "top -> 9"),
    ("u", "Undone: push 9."),
    ("push x", "Refused, nothing changed:"),
    ("pop", "pop"),
]


def at_a_terminal(program):
    """Types TYPED at the live prompt of a pseudo-terminal; returns what the terminal showed."""
    pid, fd = pty.fork()
    if pid == 0:
        os.execv(program, [program, "--live", "pilecap", "-"])
    seen = read_until(fd, PROMPT)
    if "top -> null" not in seen:
        sys.exit(f"live_terminal: the empty stack is not shown before any input:\n{seen}")
    for line, wanted in TYPED:
        os.write(fd, f"{line}\r".encode())
        shown = read_until(fd, PROMPT)
        if wanted not in shown[shown.find(line):]:
            sys.exit(f"live_terminal: after {line!r}, {wanted!r} is not shown:\n{shown}")
        seen += shown
    os.write(fd, b"q\r")
    rest = read_until(fd, "releaseAll")
    _, status = os.waitpid(pid, 0)
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"live_terminal: the walk ended with status {status}:\n{rest}")
    return seen


def from_a_pipe(program):
    """Types TYPED into the live prompt through a pipe; returns what it wrote."""
    typed = "".join(f"{line}\n" for line, _ in TYPED) + "q\n"
    done = subprocess.run([program, "--live", "pilecap", "-"], input=typed, capture_output=True,
                          text=True, check=False)
    if done.returncode != 0 or done.stderr:
        sys.exit(f"live_terminal: from a pipe, status {done.returncode}:\n{done.stderr}")
    return done.stdout


def main():
    program = sys.argv[1]
    at_a_terminal(program)
    piped = from_a_pipe(program)
    for line, wanted in TYPED:
        if wanted not in piped:
            sys.exit(f"live_terminal: from a pipe, {wanted!r} is not written:\n{piped}")
    print("live_terminal: pilecap worked live at a terminal and from a pipe, status 0")


if __name__ == "__main__":
    main()
