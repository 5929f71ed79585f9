add_executable(preview_bench ${CMAKE_CURRENT_LIST_DIR}/preview_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/gui_bench_main.cpp)
target_link_libraries(preview_bench PRIVATE brm_core brm_test_support richtext benchmark::benchmark)
