add_executable(richtext_bench ${CMAKE_CURRENT_LIST_DIR}/richtext_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/gui_bench_main.cpp)
target_link_libraries(richtext_bench PRIVATE richtext benchmark::benchmark)
