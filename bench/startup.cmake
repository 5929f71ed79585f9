# The start-up against a bare Qt window on an X display (bench/startup_bench.cpp); it listens
# to the display through xcb.
pkg_check_modules(XCB IMPORTED_TARGET xcb)
if(XCB_FOUND)
  add_executable(bare_qt_window ${CMAKE_CURRENT_LIST_DIR}/bare_qt_window.cpp)
  target_link_libraries(bare_qt_window PRIVATE Qt6::Widgets)
  add_executable(text_qt_window ${CMAKE_CURRENT_LIST_DIR}/text_qt_window.cpp)
  target_link_libraries(text_qt_window PRIVATE Qt6::Widgets)
  add_executable(startup_bench ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
  target_link_libraries(startup_bench PRIVATE PkgConfig::XCB)
  target_compile_definitions(startup_bench PRIVATE BRM_BUILD_TYPE="${CMAKE_BUILD_TYPE}")
  add_dependencies(startup_bench brindlemark bare_qt_window text_qt_window)
endif()
