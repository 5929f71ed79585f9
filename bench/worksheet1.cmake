add_executable(worksheet1_bench ${CMAKE_CURRENT_LIST_DIR}/worksheet1_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/gui_bench_main.cpp)
target_link_libraries(worksheet1_bench PRIVATE brm_core brm_test_support richtext benchmark::benchmark)
target_include_directories(worksheet1_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/documents/worksheet1)
