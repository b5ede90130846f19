#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer it must not depend on."""
import pathlib
import re
import sys

# What each layer may include, besides itself and Qt or the standard library.
ALLOWED = {
    "platform/sys": {"platform/sys", "platform/data", "platform/wire"},
    "platform/data": {"platform/sys", "platform/data", "platform/wire"},
    "platform/wire": {"platform/sys", "platform/data", "platform/wire"},
    "platform/ui": {"platform"},
    "platform/grid": {"platform"},
    "protocol": {"protocol", "platform/sys", "platform/data", "platform/wire"},
    "client": {"client", "protocol", "platform"},
    "appserver": {"appserver", "protocol", "platform/sys", "platform/data", "platform/wire"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path: str):
    for layer in sorted(ALLOWED, key=len, reverse=True):
        if path == layer or path.startswith(layer + "/"):
            return layer
    return None


def main() -> int:
    root = pathlib.Path(sys.argv[1])
    faults = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in {".h", ".cpp"} or "build" in source.relative_to(root).parts[:1]:
            continue
        relative = source.relative_to(root).as_posix()
        layer = layer_of(relative)
        if layer is None:
            continue
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or "/" not in match.group(1):
                continue
            target = match.group(1)
            if not any(target == a or target.startswith(a + "/") for a in ALLOWED[layer]):
                faults.append(f"{relative}:{number}: {layer} must not include {target}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
