"""Running the programs that sound is made with."""

import subprocess


def run(*command, stdin=b""):
    """What the command writes; a failure is a ValueError."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise ValueError(f"{command[0]} is not installed; see scripts/packages.txt") from None
    if result.returncode:
        raise ValueError(f"{command[0]} failed: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result.stdout
