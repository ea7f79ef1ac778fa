# Sourced by bench/run and bench/instructions: the programs as they are installed, measured
# rather than the build tree's: `cmake --install build/default --prefix /usr --strip` into
# a staging folder, as the package installs them, stripped.
# suite_stage_programs SCRATCH installs into SCRATCH/stage and prints its folder of programs
# (each there as formsuite-NAME); fails, with the install's own message, on anything unbuilt.
suite_stage_programs() {
  local stage=$1/stage log=$1/install.log
  if ! DESTDIR=$stage cmake --install build/default --prefix /usr --strip --component programs >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "bench: cannot install build/default (build the programs: cmake --build --preset default --target programs)" >&2
    return 1
  fi
  echo "$stage/usr/bin"
}
