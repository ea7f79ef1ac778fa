# Sourced by bench/instructions and bench/labelfit: the font set-ups that both sides of a
# measurement see, each a fontconfig file of the run's own over the system's rules (conf.d)
# and caches with the font folders of the set-up alone:
#   common  DejaVu with the font packages common on desktops (fonts-liberation2,
#           fonts-paratype, fonts-urw-base35), as tools/deps.sh installs them
#   dejavu  DejaVu alone
# suite_font_setup SETUP SCRATCH prints the file; SCRATCH holds a cache where the system's
# lacks one. Fails, with a message, on a folder missing.
suite_font_setup() {
  local dejavu=/usr/share/fonts/truetype/dejavu folders folder
  case $1 in
    common) folders=("$dejavu" /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/paratype
      /usr/share/fonts/opentype/urw-base35 /usr/share/fonts/type1/urw-base35) ;;
    dejavu) folders=("$dejavu") ;;
    *) echo "no font set-up $1" >&2; return 1 ;;
  esac
  echo '<?xml version="1.0"?>'
  echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
  echo '<fontconfig>'
  for folder in "${folders[@]}"; do
    [ -d "$folder" ] || { echo "no $folder (tools/deps.sh installs the fonts)" >&2; return 1; }
    echo "  <dir>$folder</dir>"
  done
  echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
  echo '  <cachedir>/var/cache/fontconfig</cachedir>'
  echo "  <cachedir>$2/fontconfig</cachedir>"
  echo '</fontconfig>'
}

# The set-up's name in the table.
suite_font_setup_name() {
  case $1 in
    common) echo "common fonts" ;;
    dejavu) echo "DejaVu alone" ;;
  esac
}
