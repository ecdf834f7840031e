# Writes BuildSettings.h from the project version and the address settings.
# The settings become C++ string literals, so a quote, a backslash or a line
# break in one is escaped rather than ending the literal or changing the text.
function(veltrano_write_build_settings template output)
  foreach(setting PROJECT_VERSION VELTRANO_LONG_VERSION VELTRANO_UPDATE_URL
                  VELTRANO_DOWNLOAD_URL VELTRANO_ORDER_URL VELTRANO_WEB_SITE
                  VELTRANO_AUTHOR_EMAIL VELTRANO_DEVELOPER_NAME VELTRANO_BETA_TESTER_NAME)
    set(value "${${setting}}")
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(REPLACE "\n" "\\n" value "${value}")
    string(REPLACE "\r" "\\r" value "${value}")
    # "??=" and the like would read as trigraphs (and warn).
    string(REPLACE "?" "\\?" value "${value}")
    set(${setting}_LITERAL "${value}")
  endforeach()
  configure_file(${template} ${output} @ONLY)
endfunction()
