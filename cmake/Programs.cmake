# The programs of the suite, in the order the README lists them. The build, ./run,
# bench/run, the real-window check and the install check all read this one list; scripts
# read it with suite_programs (tools/lib.sh), which expects the line below as it stands.
set(SUITE_PROGRAMS deprecalc marginrate daycount strshift weekspin fmtgallery threebuttons greeter)
