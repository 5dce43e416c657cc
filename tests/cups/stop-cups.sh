#!/usr/bin/env bash
# Ends the private CUPS server that start-cups.sh DIR started, by its process id, and
# removes the CUPS-PDF settings file of its queue.
set -euo pipefail
dir=$(realpath -m "$1")
pidfile="$dir/cupsd.pid.started"
if [ -f "$pidfile" ]; then
  pid=$(cat "$pidfile")
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  rm -f "$pidfile"
fi
if [ -f "$dir/cups-pdf-instance" ]; then
  rm -f "/etc/cups/cups-pdf-$(cat "$dir/cups-pdf-instance").conf"
fi
