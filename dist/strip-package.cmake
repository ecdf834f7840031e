# Run by CPack on the staged files before it packs them: strips the program
# and the sound module as Debian's dh_strip does, dropping the compiler's
# .comment and .note sections too; a module keeps the symbols it exports.
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS files)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46") # ELF
    continue()
  endif()
  set(how --remove-section=.comment --remove-section=.note)
  if(file MATCHES "\\.so(\\.[0-9]+)*$")
    list(APPEND how --strip-unneeded)
  endif()
  execute_process(COMMAND "${CPACK_VELTRANO_STRIP}" ${how} "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not strip ${file}")
  endif()
endforeach()
