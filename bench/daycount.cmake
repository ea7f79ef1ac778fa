# daycount: the cost of one tick in-process, and the program's CPU time while it runs
# against a bare Qt window that rewrites a label every 100 ms.
add_executable(bare_timer_window bare_timer_window.cpp)
target_link_libraries(bare_timer_window PRIVATE Qt6::Widgets)
add_executable(bench_daycount_cpu daycount_cpu.cpp)
if(TARGET daycount_form)
  add_executable(bench_daycount_tick daycount_tick.cpp)
  target_link_libraries(bench_daycount_tick PRIVATE benchmark::benchmark daycount_form)
endif()
