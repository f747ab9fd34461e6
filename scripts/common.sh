# What ./run, ./test and ./bench share: packages, the build, and a private database server.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PATH=$PATH:/usr/sbin

# install_packages [PACKAGE...]: those named, or else those of packages.txt, unless they are there already.
install_packages() {
    local package missing=() as_root=() wanted=("$@")
    [ $# -gt 0 ] || mapfile -t wanted < <(grep -v -e '^#' -e '^$' "$root/scripts/packages.txt")
    for package in "${wanted[@]}"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]; leaves the preset's folder in $build_dir.
build() {
    local preset=$1
    shift
    build_dir=$root/build
    [ "$preset" = default ] || build_dir+=-$preset
    [ -f "$build_dir/build.ninja" ] || cmake -S "$root" --preset "$preset" >/dev/null
    cmake --build "$build_dir" --target "${@:-all}"
}

server_answers() {
    mariadb-admin --no-defaults --socket="$1/socket" --user=root ping &>/dev/null
}

# start_server FOLDER [OPTION...]: a server that keeps everything in FOLDER and has no network. Only the folder's owner
# can reach its socket, so its root account has no password.
start_server() {
    local folder=$1
    shift
    mkdir -p "$folder/tmp"
    chmod 700 "$folder"
    local options=(--no-defaults --datadir="$folder/data" --tmpdir="$folder/tmp" --user="$(id -un)" "$@")
    if [ ! -d "$folder/data/mysql" ]; then
        mariadb-install-db "${options[@]}" --auth-root-authentication-method=normal --skip-test-db \
            &>"$folder/server.log" || { cat "$folder/server.log" >&2; return 1; }
    fi
    # In a session of its own, so that Ctrl+C in this terminal does not pull it from under other programs.
    setsid mariadbd "${options[@]}" --skip-networking --socket="$folder/socket" --pid-file="$folder/pid" \
        </dev/null &>>"$folder/server.log" 8>&- 9>&- &
    local server=$!
    until server_answers "$folder"; do
        kill -0 "$server" 2>/dev/null || { tail -n 20 "$folder/server.log" >&2; return 1; }
        sleep 0.1
    done
}

stop_server() {
    local server
    server=$(cat "$1/pid" 2>/dev/null) || return 0
    kill "$server" 2>/dev/null || return 0
    while [ -e "$1/pid" ] && kill -0 "$server" 2>/dev/null; do sleep 0.1; done
}

# use_temporary_server PARENT [OPTION...]: a server that is gone, with its data, when the script ends.
use_temporary_server() {
    temporary_server=$(mktemp -d -p "$1" varnel.XXXXXX)
    shift
    trap 'stop_server "$temporary_server"; rm -rf "$temporary_server"' EXIT
    start_server "$temporary_server" "$@"
    export MYSQL_UNIX_PORT=$temporary_server/socket
}

# store_connection SETTINGS ACCOUNT PASSWORD DATABASE: makes it the last connection of the program's connection dialog,
# on "localhost", which is the server that MYSQL_UNIX_PORT leads to. The program scrambles the password as it starts.
store_connection() (
    umask 077
    mkdir -p "$(dirname "$1")"
    grep -qsx '\[TAConnection\]' "$1" || printf '\n[TAConnection]\n' >>"$1"
    sed -i -E -f - "$1" <<SED
/^\[TAConnection\]$/a EServer.Text=localhost\nEUser.Text=$2\nEName.Text=$4\nEPassword_Text=$3
/^\[TAConnection\]$/,/^\[/{/^(EServer\.Text|EUser\.Text|EName\.Text|EPassword_Text)=/d}
SED
)
