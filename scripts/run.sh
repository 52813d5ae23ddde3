#!/usr/bin/env bash
# Builds the programs, starts centrald with demo data and runs the client against it. Without a display the
# client runs under a virtual display, logs in as a demo company and a screenshot of its main window is saved.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/autogen-guard.sh build/run
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAMORU_TESTS=OFF >/dev/null
cmake --build build/run -j"${VAMORU_JOBS:-$(nproc)}"
root=${CENTRALD_ROOT:-$PWD/build/run/demo-root}
port=${CENTRALD_PORT:-8899}
shot=${VAMORU_SCREENSHOT:-$PWD/build/run/mainwindow.png}
client=build/run/app/vamoru
mkdir -p "$root/upgrade"
# The demo publishes the client's own version, so start-up and login find no upgrade.
if [ ! -f "$root/upgrade/version.ini" ]; then
  version=$(sed -n 's/^project(vamoru VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  printf '[vamoru]\r\nversion=%s\r\nfiles=vamoru\r\n' "$version" > "$root/upgrade/version.ini"
fi
if [ ! -x build/run/central/centrald ]; then
  echo "centrald is not built yet; nothing to run." >&2
  exit 0
fi
build/run/central/centrald --root "$root" --port "$port" --demo &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.2
done

cat <<EOF
centrald is running on 127.0.0.1:$port with demo data (root $root).
Demo logins (company code / operator / password):
  0      / 999   / admin888   head office
  1      / 999   / 123456     outside-warehouse administration
  WK01   / 999   / wk2026     outside warehouse    (WK01 / tsczy / 123456: its privileged operator)
  JXS01  / 999   / jxs1001    dealer
  JXS02  / 999   / jxs2002    sub-dealer           (JXS02 / 001 / abc with grants, JXS02 / 002 / abc without)
  CZXZ01 / 999   / 123456     company restricted to the system group
  DDJZ01, DDJZ02, DDJZ03 / 999 / 123456   no ordering, no implant ordering, no device ordering
  ZIVAR  / 999   / 123456     quality-record company
EOF

if [ ! -x "$client" ]; then
  echo "The client program is not built yet; press Ctrl+C to stop the server."
  wait $server
  exit 0
fi
# The client finds the server through the hosts of its settings.ini.
if [ "$port" != 8899 ] || [ ! -f build/run/app/settings.ini ]; then
  printf '[install]\r\nTelecomHost=127.0.0.1:%s\r\nMobileHost=127.0.0.1:%s\r\n' "$port" "$port" > build/run/app/settings.ini
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "$client" "$@"
  exit 0
fi
mkdir -p "$(dirname "$shot")"
login=${VAMORU_DEMO_LOGIN:-JXS01/999/jxs1001}
IFS=/ read -r company operator password <<<"$login"
echo "No display: running the client under a virtual display, logging in as $login for a screenshot of the main window."
# The virtual display has no window manager: the picture shows the main window as the client sizes it itself.
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  "$1" & app=$!
  sleep "${VAMORU_SCREENSHOT_DELAY:-5}"
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "${2%.png}-login.png"
  xdotool key --clearmodifiers ctrl+a type "$3"
  xdotool key Tab ctrl+a type "$4"
  xdotool key Tab type "$5"
  # Enter moves on from the password to 登录, which takes a press of space.
  xdotool key Return space
  sleep "${VAMORU_SCREENSHOT_DELAY:-5}"
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$2"
  kill $app 2>/dev/null || true
  wait $app 2>/dev/null || true
' _ "$client" "$shot" "$company" "$operator" "$password"
echo "Screenshots: the login window ${shot%.png}-login.png, the main window $shot"
