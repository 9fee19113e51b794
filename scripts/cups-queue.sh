#!/usr/bin/env bash
# A private CUPS scheduler with one queue whose device is a file, for the
# printing tests. Nothing of the system's own CUPS is touched: the scheduler
# keeps its configuration, spool, logs and socket in the folder given.
#
#   cups-queue.sh start DIR   starts cupsd in DIR (created when missing), adds
#                             the queue and prints the environment to use
#   cups-queue.sh stop DIR    ends the scheduler started in DIR by its PID
#   cups-queue.sh run -- CMD  starts one in a temporary folder (in /tmp when
#                             $TMPDIR is under /dev/), runs CMD with
#                             VELTRANO_CUPS_SERVER (the socket), _QUEUE and
#                             _OUTPUT (the file the queue writes) set, stops
#                             it, and exits with CMD's status
# Only the printing tests point the CUPS library at it (CUPS_SERVER), so the
# other tests keep seeing the machine as it is.
set -euo pipefail

queue=veltrano-file

start() {
    local dir="$1"
    mkdir -p "$dir"/{spool,tmp,cache,state,log,out,ppd}
    dir="$(cd "$dir" && pwd -P)"
    # The scheduler opens a file device under /dev/ as a device node, which
    # it never creates, and stops every job: the queue's file goes elsewhere.
    if under_dev "$dir"; then
        echo "the scheduler's folder $dir is under /dev/, where the queue's file device cannot write" >&2
        return 1
    fi
    # The filters run as the scheduler's user, not as root: they read the
    # spool and the printer description and write their temporary files.
    chmod 0755 "$dir" "$dir/ppd" "$dir/cache" "$dir/state"
    chmod 0777 "$dir/out"
    chmod 1777 "$dir/tmp"
    chgrp lp "$dir/spool" 2>/dev/null && chmod 0770 "$dir/spool" || chmod 0777 "$dir/spool"
    cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel ${VELTRANO_CUPS_LOGLEVEL:-warn}
WebInterface No
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
    cat >"$dir/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $dir
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF
    /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" \
        >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"
    for _ in $(seq 1 100); do
        [[ -S "$dir/cups.sock" ]] && break
        sleep 0.1
    done
    if [[ ! -S "$dir/cups.sock" ]]; then
        echo "cupsd did not start; see $dir/log" >&2
        stop "$dir"
        return 1
    fi
    # A PDF printer: the job goes through the scheduler's PDF filter and the
    # file device writes the PDF the printer would have received.
    cat >"$dir/veltrano-file.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "VELTFILE.PPD"
*Manufacturer: "Veltrano"
*Product: "(Veltrano test file printer)"
*ModelName: "Veltrano test file printer"
*ShortNickName: "Veltrano test file printer"
*NickName: "Veltrano test file printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "18 18 594 774"
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
PPD
    CUPS_SERVER="$dir/cups.sock" /usr/sbin/lpadmin -p "$queue" -E -P "$dir/veltrano-file.ppd" \
        -v "file://$dir/out/page.pdf" 2>"$dir/log/lpadmin.err" || {
        cat "$dir/log/lpadmin.err" >&2
        stop "$dir"
        return 1
    }
    CUPS_SERVER="$dir/cups.sock" /usr/sbin/lpadmin -d "$queue" 2>>"$dir/log/lpadmin.err" || true
    echo "VELTRANO_CUPS_SERVER=$dir/cups.sock"
    echo "VELTRANO_CUPS_QUEUE=$queue"
    echo "VELTRANO_CUPS_OUTPUT=$dir/out/page.pdf"
}

under_dev() {
    [[ "$1" == /dev || "$1" == /dev/* ]]
}

stop() {
    local dir="$1" pid
    [[ -f "$dir/cupsd.pid" ]] || return 0
    pid="$(cat "$dir/cupsd.pid")"
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 1 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    rm -f "$dir/cupsd.pid"
}

case "${1:-}" in
start) start "$2" ;;
stop) stop "$2" ;;
run)
    shift
    [[ "${1:-}" == "--" ]] && shift
    parent="$(cd "${TMPDIR:-/tmp}" && pwd -P)"
    under_dev "$parent" && parent=/tmp
    dir="$(mktemp -d "$parent/veltrano-cups.XXXXXX")"
    trap 'stop "$dir"; rm -rf "$dir"' EXIT
    while IFS= read -r line; do export "${line?}"; done < <(start "$dir")
    if [[ -z "${VELTRANO_CUPS_SERVER:-}" ]]; then
        echo "the private CUPS scheduler did not start" >&2
        exit 1
    fi
    set +e
    "$@"
    status=$?
    set -e
    exit $status
    ;;
*)
    echo "usage: $0 start DIR | stop DIR | run -- COMMAND..." >&2
    exit 2
    ;;
esac
