# Checks of the program as a whole: end-to-end play under Xvfb, the desktop
# files, and the installed tree.

# A test that a missing tool keeps out, for `make test` to name.
function(veltrano_not_registered tests why)
  foreach(test IN LISTS tests)
    set_property(GLOBAL APPEND PROPERTY VELTRANO_NOT_REGISTERED "${test} (${why})")
  endforeach()
endfunction()

find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
if(XVFB_RUN AND XDOTOOL)
  add_test(NAME endtoend
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/play.sh $<TARGET_FILE:veltrano>
            ${CMAKE_CURRENT_SOURCE_DIR}/data/e2e)
  set_tests_properties(endtoend PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
  add_test(NAME threetests
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/three-tests.sh $<TARGET_FILE:veltrano>
            ${CMAKE_CURRENT_SOURCE_DIR}/data/e2e)
  set_tests_properties(threetests PROPERTIES TIMEOUT 240 RUN_SERIAL TRUE)
  add_test(NAME practice
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/practice.sh $<TARGET_FILE:veltrano>)
  set_tests_properties(practice PROPERTIES TIMEOUT 240 RUN_SERIAL TRUE)
else()
  message(WARNING "xvfb-run or xdotool missing: the end-to-end test is not registered")
  veltrano_not_registered("endtoend;threetests;practice;install" "xvfb-run or xdotool missing")
endif()

# Paste on a real X display, whose clipboard and selection can have no
# owner; xclip plays the other program that owns them and goes away, and an
# X client of the test's own one that owns the clipboard and never answers.
find_program(XCLIP xclip)
find_library(XCB_LIBRARY xcb)
if(XVFB_RUN AND XCLIP AND XCB_LIBRARY)
  add_executable(tst_paste tst_paste.cpp support/Translations.cpp)
  target_link_libraries(tst_paste PRIVATE veltrano_app veltrano_testsupport Qt6::Test
    ${XCB_LIBRARY})
  add_test(NAME paste
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:tst_paste>)
  set_tests_properties(paste PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;LANG=C.UTF-8;LC_ALL=C.UTF-8;HOME=${CMAKE_CURRENT_BINARY_DIR}/home-paste"
    TIMEOUT 180 RUN_SERIAL TRUE)
else()
  message(WARNING "xvfb-run, xclip or libxcb missing: the paste test is not registered")
  veltrano_not_registered(paste "xvfb-run, xclip or libxcb missing")
endif()

# The desktop file and metainfo as the build fills them in: any warning,
# hint or note fails (the one pedantic note, on the upper-case letters of the
# reverse-DNS id, stays: the id is the program's desktop file name).
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE AND APPSTREAMCLI)
  add_test(NAME desktopfile
    COMMAND ${DESKTOP_FILE_VALIDATE} ${PROJECT_BINARY_DIR}/dist/org.veltrano.Veltrano.desktop)
  set_tests_properties(desktopfile PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning|hint")
  add_test(NAME metainfo
    COMMAND ${APPSTREAMCLI} validate --no-net --pedantic --strict
            ${PROJECT_BINARY_DIR}/dist/org.veltrano.Veltrano.metainfo.xml)
  set_tests_properties(metainfo PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)[EWI]: ")
else()
  veltrano_not_registered("desktopfile;metainfo" "desktop-file-validate or appstreamcli missing")
endif()

# --help, --version and wrong arguments, with no display to fall back on.
add_test(NAME commandline
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/commandline.sh $<TARGET_FILE:veltrano> ${PROJECT_VERSION})

# The Debian package as a distribution would check it.
find_program(LINTIAN lintian)
find_program(HARDENING_CHECK hardening-check)
if(LINTIAN AND HARDENING_CHECK)
  # Debug trees have no fortified calls, and AddressSanitizer guards the
  # stack its own way: there only the linker's hardening is checked.
  set(hardening full)
  if(VELTRANO_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(hardening linker)
  endif()
  add_test(NAME package
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package.sh ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR}
            ${hardening})
  set_tests_properties(package PROPERTIES TIMEOUT 600)
else()
  message(STATUS "lintian or hardening-check missing: the package test is not registered")
  veltrano_not_registered(package "lintian or hardening-check missing")
endif()

# The same sources make the same package, built elsewhere: in the optimised
# trees that are packaged, not in the Debug or sanitizer ones, whose debug
# information keeps the real paths. It builds the program a second time, so
# it starts first. It doubles the build, so it is asked for (`make
# reproducible`), not part of every run.
option(VELTRANO_CHECK_REPRODUCIBLE "Register the reproducible-package test" OFF)
find_program(GIT git)
if(VELTRANO_CHECK_REPRODUCIBLE AND GIT AND NOT VELTRANO_SANITIZE
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_test(NAME reproducible
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/reproducible.sh ${CMAKE_CPACK_COMMAND}
            ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  set_tests_properties(reproducible PROPERTIES TIMEOUT 1800 COST 10000 SKIP_RETURN_CODE 77)
endif()

if(XVFB_RUN AND XDOTOOL)
  add_test(NAME install
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/install.sh ${PROJECT_BINARY_DIR})
  set_tests_properties(install PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
endif()

# What a screen reader hears: a listener on a private session bus and
# accessibility bus, the windows on Xvfb.
if(XVFB_RUN)
  add_executable(tst_a11y tst_a11y.cpp support/Translations.cpp)
  target_link_libraries(tst_a11y PRIVATE veltrano_app veltrano_testsupport Qt6::Test)
  target_compile_definitions(tst_a11y PRIVATE
    VELTRANO_A11Y_LISTENER="${CMAKE_CURRENT_SOURCE_DIR}/a11y/listener.py")
  add_test(NAME a11y
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/a11y/with-buses.sh
            ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:tst_a11y>)
  set_tests_properties(a11y PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;LANG=C.UTF-8;LC_ALL=C.UTF-8;HOME=${CMAKE_CURRENT_BINARY_DIR}/home-a11y"
    TIMEOUT 180 RUN_SERIAL TRUE)

  # What Orca itself says: its speech log, with a window manager.
  add_executable(tst_orca tst_orca.cpp support/Translations.cpp)
  target_link_libraries(tst_orca PRIVATE veltrano_app veltrano_testsupport Qt6::Test)
  add_test(NAME orca
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/a11y/with-buses.sh
            ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
            ${CMAKE_CURRENT_SOURCE_DIR}/a11y/with-orca.sh $<TARGET_FILE:tst_orca>)
  set_tests_properties(orca PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;LANG=C.UTF-8;LC_ALL=C.UTF-8;HOME=${CMAKE_CURRENT_BINARY_DIR}/home-orca"
    TIMEOUT 180 RUN_SERIAL TRUE)
else()
  veltrano_not_registered(a11y "xvfb-run missing")
endif()
