add_executable(casefile_bench ${CMAKE_CURRENT_LIST_DIR}/casefile_bench.cpp)
target_link_libraries(casefile_bench PRIVATE brm_core brm_test_support benchmark::benchmark_main)
