#!/usr/bin/env python3
"""The mutation sampler's bounds hold: a process it starts that allocates past the memory
bound fails at once, without taking the machine's memory, and one that outlives the time
bound is ended with its whole process group."""
import importlib.machinery
import importlib.util
import sys
import time
from pathlib import Path

path = Path(__file__).resolve().parent.parent / "mutate"
loader = importlib.machinery.SourceFileLoader("mutate", str(path))
definition = importlib.util.spec_from_loader("mutate", loader)
mutate = importlib.util.module_from_spec(definition)
loader.exec_module(mutate)

failures = 0


def check(name, ok):
    global failures
    print(("ok: " if ok else "FAIL: ") + name)
    failures += not ok


mutate.MEMORY_BOUND = 512 << 20
grow = "blocks = []\nwhile True:\n    blocks.append(bytearray(64 << 20))\n"
status, output = mutate.run([sys.executable, "-c", grow], cwd=path.parent, timeout=60)
check("a process growing without end fails at the memory bound", status not in (0, None) and "MemoryError" in output)
status, _ = mutate.run([sys.executable, "-c", "x = bytearray(64 << 20)"], cwd=path.parent, timeout=60)
check("a process within the bound runs", status == 0)
# A child of the process is bounded too, and ended with it at the time bound.
start = time.monotonic()
status, _ = mutate.run(["sh", "-c", "sleep 100 & sleep 100"], cwd=path.parent, timeout=1)
check("the time bound ends the process group", status is None and time.monotonic() - start < 30)
sys.exit(1 if failures else 0)
