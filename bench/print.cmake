add_executable(print_bench ${CMAKE_CURRENT_LIST_DIR}/print_bench.cpp)
# No Qt here: the processes it measures are rtf2pdf and LibreOffice.
target_link_libraries(print_bench PRIVATE brm_core brm_test_support benchmark::benchmark_main)
target_include_directories(print_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/documents/worksheet1)
target_compile_definitions(print_bench PRIVATE BRM_RTF2PDF="$<TARGET_FILE:rtf2pdf>")
add_dependencies(print_bench rtf2pdf)
