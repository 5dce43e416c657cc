#!/usr/bin/env bash
# Starts a private CUPS server with one CUPS-PDF queue, for the printing tests.
#   start-cups.sh DIR [QUEUE]
# Everything lives under DIR: configuration, spool, logs, and the PDFs that the queue
# writes (DIR/out). The server listens only on the unix socket DIR/cups.sock; point
# libcups at it with CUPS_SERVER=DIR/cups.sock. stop-cups.sh DIR ends it.
set -euo pipefail
dir=$(realpath -m "$1")
queue=${2:-glyphara-pdf}
mkdir -p "$dir"/{etc/ppd,spool/tmp,cache,state,log,out,pdf-spool}
# The server drops to user lp for filters: it must reach the spool and the output folder.
chmod 755 "$dir"
chmod 1777 "$dir/out" "$dir/pdf-spool"

cat >"$dir/etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
FileDevice No
Sandboxing Relaxed
CONF

# The CUPS-PDF backend reads /etc/cups/cups-pdf-<name>.conf (a fixed folder) for the
# device URI cups-pdf:/<name>. A name of this run's own sends its PDFs to DIR/out and
# leaves the system's CUPS-PDF set-up alone; stop-cups.sh removes the file.
instance="glyphara-test-$(basename "$dir")"
echo "$instance" >"$dir/cups-pdf-instance"
cat >"/etc/cups/cups-pdf-$instance.conf" <<CONF
Out $dir/out
AnonDirName $dir/out
Spool $dir/pdf-spool
Log $dir/log
UserUMask 0000
CONF

/usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
echo $! >"$dir/cupsd.pid.started"
for _ in $(seq 100); do
  [ -S "$dir/cups.sock" ] && break
  sleep 0.1
done
[ -S "$dir/cups.sock" ] || { echo "cupsd did not start; see $dir/log" >&2; exit 1; }

ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
/usr/sbin/lpadmin -h "$dir/cups.sock" -p "$queue" -E -v "cups-pdf:/$instance" -P "$ppd" 2>>"$dir/log/lpadmin.out"
/usr/sbin/lpadmin -h "$dir/cups.sock" -d "$queue" 2>>"$dir/log/lpadmin.out"
echo "$dir/cups.sock"
