# A module the program opens at run time from its own folder in a build
# tree, and from the private library folder once installed.
include(GNUInstallDirs)

function(veltrano_private_module target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  # The compiler links only the libraries a module calls, and a module may
  # call nothing of the C library itself; Debian expects every shared object
  # to name it all the same. By file name, as the libc.so script is dropped.
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_link_libraries(${target} PRIVATE "-Wl,--push-state,--no-as-needed,-l:libc.so.6,--pop-state")
  endif()
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/veltrano)
endfunction()
