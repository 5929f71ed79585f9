add_executable(analysis_bench ${CMAKE_CURRENT_LIST_DIR}/analysis_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/gui_bench_main.cpp)
target_link_libraries(analysis_bench PRIVATE brm_core brm_test_support richtext benchmark::benchmark)
target_include_directories(analysis_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/analysis
  ${CMAKE_SOURCE_DIR}/tests/documents/worksheet1)
