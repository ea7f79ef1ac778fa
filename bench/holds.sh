# Sourced by bench/run and bench/instructions (the program list is tools/lib.sh's): what each
# program shows at its first paint, as the arguments of bench/bare_window that make Qt alone
# show the same: the form's own widgets, sizes, places, captions and printed lines in a
# window of its client size (--form, from bench/formplaces.h, which a test checks against the
# forms), or the box it shows first; and the program's window icon. Prints them one a line.
suite_holds() {
  printf '%s\n' --icon-of "$1"
  case $1 in
    deprecalc | marginrate | strshift | weekspin | daycount | fmtgallery) printf '%s\n' --form "$1" ;;
    threebuttons) printf '%s\n' --box ;;
    greeter) printf '%s\n' --input ;;
    *) printf '%s\n' --text ;;
  esac
}
