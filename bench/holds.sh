# Sourced by bench/run and bench/instructions (the program list is tools/lib.sh's): what each
# program's form holds before its first paint, as the arguments of bench/bare_window that make
# Qt alone hold the same (the standard widgets that stand for its controls, the lines it
# prints, a month calendar and a clock face, or the box it shows first), with the captions its
# form shows, and the program's window icon. Prints them one a line.
suite_holds() {
  printf '%s\n' --icon-of "$1"
  case $1 in
    deprecalc) printf '%s\n' --hold label:6+edit:6+radio:3+button:2+group:1+updown:1 --captions deprecalc ;;
    marginrate) printf '%s\n' --hold label:6+edit:6+button:2 --captions marginrate ;;
    strshift) printf '%s\n' --hold label:2+edit:2+button:3 --captions strshift --places strshift ;;
    weekspin) printf '%s\n' --hold label:1+updown:1 --captions weekspin ;;
    fmtgallery) printf '%s\n' --hold lines:16 ;;
    daycount) printf '%s\n' --calendar --clock --hold boxed:1 --captions daycount ;;
    threebuttons) printf '%s\n' --box ;;
    greeter) printf '%s\n' --input ;;
    *) printf '%s\n' --text ;;
  esac
}
