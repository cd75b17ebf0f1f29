"""How the browser tests start Debian's chromium: headless, with a profile
of their own and nothing that reaches for the network, which this machine's
closed network would refuse at every start."""
import os


def chromium_command(profile, *extra):
    command = ["chromium", "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               *extra, f"--user-data-dir={profile}"]
    if os.geteuid() == 0:
        command.append("--no-sandbox")  # chromium's sandbox refuses to run as root
    return command
