#!/usr/bin/env bash
# One step of the install test; BUILD, PREFIX, FIXTURES, VERSION and APPSTREAM_ID come from tests/install.
set -euo pipefail
step=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# Everything an installed program and its menu entry need, where the Filesystem Hierarchy Standard puts it.
expected_files() {
  echo bin/coinbrook bin/coinbrook-report
  echo share/coinbrook/data/cbk_static.dat share/coinbrook/data/cbk_lang_0.dat share/coinbrook/pics/coinbrook.gif
  echo share/coinbrook/help/Hilfe.html share/applications/coinbrook.desktop
  echo "share/metainfo/$APPSTREAM_ID.metainfo.xml" share/man/man1/coinbrook-report.1.gz
  echo share/icons/hicolor/scalable/apps/coinbrook.svg
  for size in 16 22 24 32 48 64 128 256; do echo "share/icons/hicolor/${size}x$size/apps/coinbrook.png"; done
}

install_tree() {
  rm -rf "$PREFIX"
  cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
  for file in $(expected_files); do [[ -s "$PREFIX/$file" ]] || fail "not installed: $file"; done
  [[ ! -e "$PREFIX/share/coinbrook/docs/screenshots" ]] || fail "the screenshots are for the web page, not the program"
}

report_args=(--type statistic --style text --today 2026-03-21 --locale en_GB --language 1)

# The installed programs answer --version and --help; the installed report writer finds the shipped catalogue in
# ../share/coinbrook and reports as the build tree's does from data/ beside it.
runs() {
  [[ "$("$PREFIX/bin/coinbrook" --version)" == "coinbrook $VERSION" ]] || fail "coinbrook --version"
  "$PREFIX/bin/coinbrook" --help | grep -q -- --version || fail "coinbrook --help"
  [[ "$("$PREFIX/bin/coinbrook-report" --version)" == "coinbrook-report $VERSION" ]] || fail "coinbrook-report --version"
  local fresh="$FIXTURES/collections/nothing_counted.dat" installed built
  installed=$("$PREFIX/bin/coinbrook-report" --collection "$fresh" "${report_args[@]}") || fail "installed coinbrook-report"
  built=$("$BUILD/coinbrook-report" --collection "$fresh" "${report_args[@]}")
  [[ "$installed" =~ "0  of "[1-9] ]] || fail "no coins of the shipped catalogue in: $installed"
  [[ "$installed" == "$built" ]] || fail "the installed report differs from the build tree's"
}

# The installed report writer in an installed layout of the report fixtures' catalogue writes the expected report.
reports_in_layout() {
  local layout
  layout=$(mktemp -d)
  trap 'rm -rf "$layout"' RETURN
  mkdir -p "$layout/bin" "$layout/share"
  cp "$PREFIX/bin/coinbrook-report" "$layout/bin/"
  ln -s "$FIXTURES/reportcatalogue" "$layout/share/coinbrook"
  "$layout/bin/coinbrook-report" --collection "$FIXTURES/reportcatalogue/collections/standard.dat" "${report_args[@]}" \
    --output "$layout/report.txt" || fail "coinbrook-report in the installed layout"
  cmp "$layout/report.txt" "$FIXTURES/reports/standard_statistic_text.txt" || fail "not the expected report"
}

# An executable with neither data/ beside it nor ../share/coinbrook names both places.
finds_no_data() {
  local lonely err status=0
  lonely=$(mktemp -d)
  trap 'rm -rf "$lonely"' RETURN
  mkdir "$lonely/bin"
  cp "$PREFIX/bin/coinbrook-report" "$lonely/bin/"
  err=$("$lonely/bin/coinbrook-report" --collection "$FIXTURES/collections/nothing_counted.dat" 2>&1 >/dev/null) || status=$?
  [[ $status -eq 2 ]] || fail "status $status, not 2"
  [[ "$err" == *"$lonely/bin "* && "$err" == *"$lonely/share/coinbrook"* ]] || fail "the error does not name both places: $err"
}

validates() {
  local ran=0
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$PREFIX/share/applications/coinbrook.desktop" || fail "desktop-file-validate"
    ran=1
  fi
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$PREFIX/share/metainfo/$APPSTREAM_ID.metainfo.xml" || fail "appstreamcli validate"
    ran=1
  fi
  if command -v man >/dev/null; then
    local warnings
    warnings=$(MANWIDTH=80 man --warnings -l "$PREFIX/share/man/man1/coinbrook-report.1.gz" 2>&1 >/dev/null)
    [[ -z "$warnings" ]] || fail "the manual page: $warnings"
    ran=1
  fi
  ((ran)) || exit 77
}

case "$step" in
  tree) install_tree ;;
  runs) runs ;;
  reports_in_layout) reports_in_layout ;;
  finds_no_data) finds_no_data ;;
  validates) validates ;;
  *) fail "unknown step $step" ;;
esac
