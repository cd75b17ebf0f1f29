"""The stand-in for a missing emulator, as the Python test scripts meet it.

A cross build whose wine or qemu is missing runs its programs through
cmake/no-emulator.sh, which only prints the one line "skipped: <reason>";
a test that would run the build's programs prints that line and ends, which
marks it as skipped, as tests/e2e/common.sh does for the shell scripts.
"""

import os
import subprocess
import sys


def standing_in(emulator):
    """Prints the stand-in's line and gives True where `emulator` (its words) is the stand-in."""
    if len(emulator) >= 2 and os.path.basename(emulator[1]) == "no-emulator.sh":
        sys.stdout.flush()
        subprocess.run(emulator, check=False)
        return True
    return False
