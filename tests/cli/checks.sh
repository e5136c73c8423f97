# Sourced by the command-line test scripts: a scratch folder removed on exit, `check` that
# counts what failed, and `finish` that reports and sets the exit status.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() { # description, then the command that must succeed
    local what=$1
    shift
    if ! "$@"; then
        echo "FAILED: $what" >&2
        failures=$((failures + 1))
    fi
}
finish() { # what was checked
    if [ $failures -eq 0 ]; then
        echo "$1: all checks passed"
        exit 0
    fi
    exit 1
}
