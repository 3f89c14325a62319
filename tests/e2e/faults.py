"""The end of a check script: each fault on a line of its own, the count, and
exit status 1 when there was any."""
import sys


def finish(faults):
    for fault in faults:
        print("FAIL " + fault)
    print("%d faults" % len(faults))
    sys.exit(1 if faults else 0)
