# shellcheck shell=bash
# Sourced by scripts/run and scripts/test: installs the Debian packages a
# script needs. As root apt-get runs directly, for another user through
# sudo, after saying what is installed and why; where this user may not use
# sudo, the missing packages and the command that installs them are printed
# and the script stops.

# install_packages <purpose> <package>...: installs the packages named; the
# purpose ("to build tavrelon") says what they are needed for. The variable
# is handed over by env, so that it reaches apt-get through sudo as well.
install_packages() {
  local purpose=$1
  shift
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update
    env DEBIAN_FRONTEND=noninteractive apt-get install -y "$@"
    return
  fi
  if command -v sudo > /dev/null; then
    # Said before "sudo -v", which is what may ask for the password.
    {
      echo "These Debian packages are needed $purpose: $*"
      echo "Installing them with sudo apt-get; sudo may ask for your password."
    } >&2
    if sudo -v; then
      sudo apt-get update
      sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "$@"
      return
    fi
  fi
  {
    echo "Missing Debian packages: $*"
    echo "This user is not root and cannot use sudo. As root, install them with"
    echo "    apt-get update && apt-get install -y $*"
    echo "and start $0 again."
  } >&2
  exit 1
}
