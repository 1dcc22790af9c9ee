# shellcheck shell=bash
# Sourced by scripts/run and scripts/test: installs the Debian packages a
# script needs. As root apt-get runs directly, for another user through
# sudo; where this user may not use sudo, the missing packages and the
# command that installs them are printed and the script stops.

# Installs the packages named. The variable is handed over by env, so that
# it reaches apt-get through sudo as well.
install_packages() {
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update
    env DEBIAN_FRONTEND=noninteractive apt-get install -y "$@"
  elif command -v sudo > /dev/null && sudo -v; then
    sudo apt-get update
    sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "$@"
  else
    {
      echo "Missing Debian packages: $*"
      echo "This user is not root and cannot use sudo. As root, install them with"
      echo "    apt-get update && apt-get install -y $*"
      echo "and start $0 again."
    } >&2
    exit 1
  fi
}

